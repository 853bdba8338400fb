#include "engine/render/Texture.h"

#include <SDL.h>

#include <set>

#include "engine/base/Log.h"
#include "engine/render/PictureFile.h"

namespace engine {

namespace {
// Never destroyed: textures held by other statics may die after it would.
std::set<Texture*>& liveTextures() {
    static auto* textures = new std::set<Texture*>();
    return *textures;
}
}  // namespace

bool& Texture::decodeAhead() {
    static bool on = false;
    return on;
}

void Texture::releaseRendererTextures() {
    for (Texture* texture : liveTextures()) {
        if (texture->texture_) SDL_DestroyTexture(texture->texture_);
        texture->texture_ = nullptr;
        texture->owner_ = nullptr;
    }
}

size_t Texture::liveCount() { return liveTextures().size(); }

size_t Texture::liveBytes() {
    size_t bytes = 0;
    for (const Texture* texture : liveTextures()) {
        const size_t pixels = static_cast<size_t>(texture->width_) * texture->height_ * 4;
        if (texture->surface_) bytes += pixels;
        if (texture->texture_) bytes += pixels;
    }
    return bytes;
}

Texture* Texture::createFromFile(const std::string& path) {
    int width = 0, height = 0;
    if (!readPictureSize(path, width, height)) {
        // Not a picture we can measure: decode it to know.
        DecodedPicture picture = decodePicture(path);
        if (!picture.surface) return nullptr;
        Texture* texture = createFromSurface(picture.surface);
        texture->opaque_ = picture.opaque;
        texture->path_ = path;
        return texture;
    }
    auto* texture = new Texture();
    texture->path_ = path;
    texture->width_ = width;
    texture->height_ = height;
    if (decodeAhead()) texture->decode_ = PictureDecode::start(path);
    liveTextures().insert(texture);
    texture->autorelease();
    return texture;
}

Texture* Texture::createFromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    auto* texture = new Texture();
    texture->surface_ = surface;
    texture->width_ = surface->w;
    texture->height_ = surface->h;
    liveTextures().insert(texture);
    texture->autorelease();
    return texture;
}

Texture::~Texture() {
    liveTextures().erase(this);
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture::takeDecoded() {
    if (surface_ || failed_) return;
    DecodedPicture picture = decode_ ? decode_->take() : decodePicture(path_);
    decode_.reset();
    if (!picture.surface) {
        failed_ = true;
        return;
    }
    surface_ = picture.surface;
    opaque_ = picture.opaque;
}

bool Texture::load() {
    if (texture_) return true;
    takeDecoded();
    return surface_ != nullptr;
}

SDL_Texture* Texture::textureFor(SDL_Renderer* renderer, bool wait) {
    if (texture_ && owner_ == renderer) return texture_;
    if (!wait && decode_ && !decode_->isDone()) return nullptr;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    owner_ = renderer;
    takeDecoded();
    if (!surface_) return nullptr;
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        sharp_ = false;
        // The file can be read again should another renderer need it.
        if (!path_.empty()) {
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
        }
    }
    return texture_;
}

bool Texture::isReady() const { return !decode_ || decode_->isDone(); }

void Texture::setSharp(SDL_Renderer* renderer, bool sharp) {
    if (!texture_ || sharp == sharp_) return;
    // The setting applies at once, so quads queued with the old one go first.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture_, sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    sharp_ = sharp;
}

void Texture::updated(const SDL_Rect& area) {
    if (!texture_ || !surface_) return;
    const auto* pixels = static_cast<const Uint8*>(surface_->pixels) + area.y * surface_->pitch + area.x * 4;
    SDL_UpdateTexture(texture_, &area, pixels, surface_->pitch);
}

}  // namespace engine
