#pragma once

#include <string>

namespace engine {

// The system clipboard's text where a window runs; without one (headless,
// tests) a clipboard of the program's own.
std::string clipboardText();
void setClipboardText(const std::string& text);

}  // namespace engine
