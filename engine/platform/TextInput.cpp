/*
 * Switches SDL's text input on and off, doing nothing while the video subsystem is not running,
 * and tells the input method where the edited box lies.
 */
#include "engine/platform/TextInput.h"

#include <SDL.h>

namespace engine {

void startTextInput(const Rect& framePixels) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Window* window = SDL_GetKeyboardFocus();
    // Without a focused window or its renderer there is nothing to map the box with, so text input
    // starts with the area unchanged.
    if (SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr) {
        // The frame is letterboxed in the window: the input method wants window points.
        int left = 0, top = 0, right = 0, bottom = 0;
        SDL_RenderLogicalToWindow(renderer, framePixels.minX(), framePixels.minY(), &left, &top);
        SDL_RenderLogicalToWindow(renderer, framePixels.maxX(), framePixels.maxY(), &right, &bottom);
        SDL_Rect area{left, top, right - left, bottom - top};
        SDL_SetTextInputRect(&area);
    }
    SDL_StartTextInput();
}

void stopTextInput() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

}  // namespace engine
