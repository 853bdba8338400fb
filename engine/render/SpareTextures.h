#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// What a window keeps spare: a full-frame picture of a phone-sized frame and
// a few smaller ones.
constexpr size_t kWindowSpareTextureBytes = size_t(16) << 20;

// Renderer textures kept for a while after their picture went, to be filled
// with the next picture of the same format and size. Making a texture costs
// far more than filling one: Mesa's software OpenGL clears every new texture
// in freshly mapped memory (about 7 ms for a full frame, against under 1 ms
// to fill one), and the screen coming in mostly needs the sizes the screen
// going out had. Off (no budget) unless set.
class SpareTextures {
public:
    static SpareTextures& instance();

    void setBudget(size_t bytes);
    size_t bytes() const { return bytes_; }
    size_t count() const { return spares_.size(); }

    // A spare made by `renderer` of exactly this format and size, taken out;
    // null when there is none.
    SDL_Texture* take(SDL_Renderer* renderer, uint32_t format, int width, int height);
    // Keeps a texture nothing draws any more, dropping the oldest spares
    // beyond the budget (or the texture itself, should it not fit).
    void giveBack(SDL_Renderer* renderer, SDL_Texture* texture);
    // Destroys every spare; before a renderer is destroyed.
    void clear();

private:
    struct Spare {
        SDL_Renderer* renderer;
        SDL_Texture* texture;
        uint32_t format;
        int width, height;
        size_t bytes;
    };
    void dropOldestBeyond(size_t budget);

    std::deque<Spare> spares_;  // oldest first
    size_t bytes_ = 0;
    size_t budget_ = 0;
};

}  // namespace engine
