#pragma once

// The game's three typefaces.
namespace Fonts {
inline constexpr const char* ui = "fonts/03SmartFontUI.otf";
inline constexpr const char* explanation = "fonts/RiiTN_R.otf";
inline constexpr const char* answer = "fonts/font_1_honokamin.ttf";
}  // namespace Fonts
