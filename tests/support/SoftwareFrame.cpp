/*
 * Draws the director's scene into a memory surface, so tests can count draw calls and read pixels.
 */
#include "support/SoftwareFrame.h"

#include "engine/render/Texture.h"

using namespace engine;

SoftwareFrame::~SoftwareFrame() {
    // Textures go before the renderer they belong to.
    Texture::releaseRendererTextures();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
}

Renderer SoftwareFrame::renderer() const {
    GLView* view = Director::getInstance()->getOpenGLView();
    return Renderer(sdl_, surface_->w, surface_->h, view->getScaleX(), view->getVisibleOrigin());
}

int SoftwareFrame::render() {
    Renderer frame = renderer();
    Director::getInstance()->render(frame);
    return frame.drawCalls();
}

Uint32 SoftwareFrame::pixel(int x, int y) const {
    // The pitch is in bytes, so a quarter of it is the row length in pixels; the mask drops alpha.
    return static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x] & 0xFFFFFF;
}
