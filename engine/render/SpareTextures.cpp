/*
 * Keeps unused renderer textures in a queue and hands them out again on an exact match. bytes_
 * tracks the total size of the queue, and both a new budget and a returned texture push out the
 * oldest entries to stay within it.
 */
#include "engine/render/SpareTextures.h"

#include <SDL.h>

namespace engine {

SpareTextures& SpareTextures::instance() {
    // Never destroyed: pictures held by other statics may give theirs back late.
    static auto* spares = new SpareTextures();
    return *spares;
}

void SpareTextures::setBudget(size_t bytes) {
    budget_ = bytes;
    dropOldestBeyond(budget_);
}

// The caller becomes the owner and must overwrite the old pixels still in the texture.
SDL_Texture* SpareTextures::take(SDL_Renderer* renderer, uint32_t format, int width, int height) {
    for (auto it = spares_.begin(); it != spares_.end(); ++it) {
        if (it->renderer != renderer || it->format != format || it->width != width || it->height != height) continue;
        SDL_Texture* texture = it->texture;
        bytes_ -= it->bytes;
        spares_.erase(it);
        return texture;
    }
    return nullptr;
}

void SpareTextures::giveBack(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!texture) return;
    Uint32 format = 0;
    int access = 0, width = 0, height = 0;
    SDL_QueryTexture(texture, &format, &access, &width, &height);
    const size_t bytes = static_cast<size_t>(width) * height * SDL_BYTESPERPIXEL(format);
    // Refusing oversized textures here also keeps the subtraction below from wrapping around.
    if (access != SDL_TEXTUREACCESS_STATIC || bytes > budget_) {
        SDL_DestroyTexture(texture);
        return;
    }
    // Room is made before adding: with a budget of 16 and 6 coming in, the queue is first cut to
    // 10.
    dropOldestBeyond(budget_ - bytes);
    spares_.push_back(Spare{renderer, texture, format, width, height, bytes});
    bytes_ += bytes;
}

void SpareTextures::clear() { dropOldestBeyond(0); }

void SpareTextures::dropOldestBeyond(size_t budget) {
    while (!spares_.empty() && bytes_ > budget) {
        SDL_DestroyTexture(spares_.front().texture);
        bytes_ -= spares_.front().bytes;
        spares_.pop_front();
    }
}

}  // namespace engine
