#pragma once

// The ad units the game asks the plug-in for.
namespace AdNames {
inline constexpr const char* footer = "footer";      // banner at the bottom
inline constexpr const char* inst = "inst";          // full-screen interstitial
inline constexpr const char* rewarded = "rewarded";  // rewarded video
}  // namespace AdNames
