#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// Scale then translate: the only transforms the scene graph uses.
struct Transform {
    float scaleX = 1;
    float scaleY = 1;
    float tx = 0;
    float ty = 0;

    Vec2 apply(const Vec2& p) const { return {p.x * scaleX + tx, p.y * scaleY + ty}; }
    Vec2 applyInverse(const Vec2& p) const {
        return {scaleX != 0 ? (p.x - tx) / scaleX : 0, scaleY != 0 ? (p.y - ty) / scaleY : 0};
    }
    Rect apply(const Rect& r) const {
        Vec2 a = apply(r.origin);
        return Rect(a.x, a.y, r.size.width * scaleX, r.size.height * scaleY);
    }
    // this ∘ inner: first inner, then this.
    Transform operator*(const Transform& inner) const {
        return {scaleX * inner.scaleX, scaleY * inner.scaleY, scaleX * inner.tx + tx, scaleY * inner.ty + ty};
    }
};

}  // namespace engine
