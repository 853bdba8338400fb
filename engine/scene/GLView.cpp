/*
 * Maps the design resolution onto the device frame through two scale factors, which update()
 * recomputes whenever frame, design size or policy changes and by which the queries divide.
 */
#include "engine/scene/GLView.h"

#include <algorithm>

namespace engine {

Size& GLView::defaultFrameSize() {
    static Size size(1080, 1920);
    return size;
}

GLView* GLView::create(const std::string& title) {
    auto* view = new GLView();
    view->title_ = title;
    view->frameSize_ = defaultFrameSize();
    view->designSize_ = view->frameSize_;
    view->update();
    view->autorelease();
    return view;
}

void GLView::setFrameSize(const Size& pixels) {
    frameSize_ = pixels;
    update();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    designSize_ = Size(width, height);
    policy_ = policy;
    update();
}

void GLView::update() {
    // Avoids dividing by zero; the previous scales stay in force.
    if (designSize_.width <= 0 || designSize_.height <= 0) return;
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    if (policy_ == ResolutionPolicy::NoBorder) scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
    if (policy_ == ResolutionPolicy::ShowAll) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NoBorder) return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return designSize_;
}

Vec2 GLView::getVisibleOrigin() const {
    // A 640 x 960 design on a 1080 x 1920 frame has factors 1.6875 and 2. NoBorder takes 2, so 540
    // units of width are visible, starting at x = 50.
    if (policy_ == ResolutionPolicy::NoBorder)
        return Vec2((designSize_.width * scaleX_ - frameSize_.width) / 2 / scaleX_,
                    (designSize_.height * scaleY_ - frameSize_.height) / 2 / scaleY_);
    return Vec2();
}

Vec2 GLView::pixelToEngine(const Vec2& pixel) const {
    const Vec2 origin = getVisibleOrigin();
    // Pixel y grows downwards and engine y upwards, hence the subtraction from the frame height.
    return Vec2(origin.x + pixel.x / scaleX_, origin.y + (frameSize_.height - pixel.y) / scaleY_);
}

}  // namespace engine
