/*
 * Creates nodes that show one picture, either whole or cut into nine pieces. Both kinds get their
 * texture from the shared TextureCache, hold it in a RefPtr and take their first content size from
 * its pixels. Drawing uses the content size current at that moment and maps it through the world
 * transform, so resizing the node later stretches the picture.
 */
#include "engine/scene/Sprite.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Pixels to points: a 200 x 100 pixel texture at scale factor 2 gives a size of 100 x 50.
Size pointsOf(const Texture* texture) {
    const float scale = Director::getInstance()->getContentScaleFactor();
    return Size(texture->pixelWidth() / scale, texture->pixelHeight() / scale);
}
}  // namespace

bool Sprite::init(const std::string& file) { return init(TextureCache::instance().addImage(file)); }

bool Sprite::init(Texture* texture) {
    if (!texture) return false;
    setTexture(texture);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    // Setting the texture already held asks for no redraw.
    if (texture != texture_.get()) requestRedraw();
    texture_.reset(texture);
    // A null texture leaves the old content size in place.
    if (texture) setContentSize(pointsOf(texture));
}

void Sprite::draw(Renderer& renderer, const Transform& world, uint8_t opacity, const Color3B& color) {
    const Size& size = getContentSize();
    renderer.drawTexture(texture_.get(), world.apply(Rect(0, 0, size.width, size.height)), color, opacity);
}

bool Scale9Sprite::init(const std::string& file, int inset) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) return false;
    texture_.reset(texture);
    // Held between 0 and half of each side, so opposite corners never overlap in the source: an
    // inset of 20 on a 30 x 50 picture becomes 15.
    inset_ = std::max(0, std::min({inset, texture->pixelWidth() / 2, texture->pixelHeight() / 2}));
    setContentSize(pointsOf(texture));
    return true;
}

// Needs the texture, so init() must have succeeded first.
void Scale9Sprite::draw(Renderer& renderer, const Transform& world, uint8_t opacity, const Color3B& color) {
    const int w = texture_->pixelWidth();
    const int h = texture_->pixelHeight();
    const int i = inset_;
    const Size& size = getContentSize();
    // Corner size on screen: the inset in points, but never more than half the box.
    const float scale = Director::getInstance()->getContentScaleFactor();
    const float cx = std::min(i / scale, size.width / 2);
    const float cy = std::min(i / scale, size.height / 2);
    const int srcX[4] = {0, i, w - i, w};
    const int srcY[4] = {0, i, h - i, h};  // from the top
    const float dstX[4] = {0, cx, size.width - cx, size.width};
    // Source rows count down from the top while local y points up, so row 0 runs from size.height
    // down to size.height - cy.
    const float dstY[4] = {size.height, size.height - cy, cy, 0};  // y up
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect source{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            // With an inset of 0 only the middle cell has any source pixels, and the picture is
            // stretched whole.
            if (source.w <= 0 || source.h <= 0) continue;
            Rect local(dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]);
            if (local.size.width <= 0 || local.size.height <= 0) continue;
            renderer.drawTextureRegion(texture_.get(), source, world.apply(local), color, opacity);
        }
    }
}

}  // namespace engine
