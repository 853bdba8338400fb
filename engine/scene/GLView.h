#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

enum class ResolutionPolicy {
    ExactFit,
    // Scale both axes by the larger factor: the design area covers the whole
    // frame and is cropped on the other axis.
    NoBorder,
    ShowAll,
};

// The drawing surface: the device frame in pixels and how the design
// resolution maps onto it. The platform decides the frame size before launch.
class GLView : public Ref {
public:
    static GLView* create(const std::string& title);
    static void setDefaultFrameSize(const Size& pixels) { defaultFrameSize() = pixels; }
    static Size& defaultFrameSize();

    const std::string& getTitle() const { return title_; }
    const Size& getFrameSize() const { return frameSize_; }
    void setFrameSize(const Size& pixels);
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    // Frame pixels per engine unit.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // The engine point under a frame pixel (y down from the top-left).
    Vec2 pixelToEngine(const Vec2& pixel) const;

private:
    GLView() = default;
    void update();

    std::string title_;
    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::NoBorder;
    float scaleX_ = 1;
    float scaleY_ = 1;
};

}  // namespace engine
