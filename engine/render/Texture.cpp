#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <set>

#include "engine/base/FileRead.h"
#include "engine/base/Log.h"
#include "engine/render/LoadFailure.h"
#include "engine/render/PictureCheck.h"

namespace engine {

namespace {
// Never destroyed: textures held by other statics may die after it would.
std::set<Texture*>& liveTextures() {
    static auto* textures = new std::set<Texture*>();
    return *textures;
}
}  // namespace

void Texture::releaseRendererTextures() {
    for (Texture* texture : liveTextures()) {
        if (texture->texture_) SDL_DestroyTexture(texture->texture_);
        texture->texture_ = nullptr;
        texture->owner_ = nullptr;
    }
}

Texture* Texture::createFromFile(const std::string& path) {
    // The bytes are checked, then decoded from memory: a file cut short or
    // claiming a huge size never reaches the decoder.
    const FileRead file = readRegularFile(path, size_t(64) << 20);
    const PictureCheck check = file.ok ? checkPicture(file.bytes) : PictureCheck{};
    if (!check.ok) {
        reportLoadFailure("cannot load picture " + path + ": " + (file.ok ? check.error : file.error));
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1);
    if (!loaded) {
        reportLoadFailure("cannot load picture " + path + ": " + IMG_GetError());
        return nullptr;
    }
    // One pixel format for every picture: the renderers' own, so drawing
    // never converts on the fly.
    const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) && !loaded->format->palette;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!surface) {
        reportLoadFailure("cannot convert picture " + path + ": " + SDL_GetError());
        return nullptr;
    }
    Texture* texture = createFromSurface(surface);
    texture->opaque_ = opaque;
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

SDL_Texture* Texture::textureFor(SDL_Renderer* renderer) {
    if (texture_ && owner_ == renderer) return texture_;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    owner_ = renderer;
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }
    return texture_;
}

}  // namespace engine
