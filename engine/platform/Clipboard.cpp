/*
 * Passes clipboard text to and from SDL while its video subsystem is up, and otherwise keeps it in
 * a process-wide string, choosing afresh on each call.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

namespace engine {

namespace {
std::string& ownClipboard() {
    static std::string text;
    return text;
}
bool systemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

std::string clipboardText() {
    if (!systemClipboard()) return ownClipboard();
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocated this text, so SDL must free it.
    SDL_free(text);
    return out;
}

void setClipboardText(const std::string& text) {
    if (!systemClipboard()) {
        ownClipboard() = text;
        return;
    }
    SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
