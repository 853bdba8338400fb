#pragma once

namespace engine {
class Scene;
}

// The screens the frame moves between, made on demand; kept apart so the
// frame does not depend on every screen's header.
namespace SceneMoves {
engine::Scene* selectScene();
engine::Scene* storyListScene();
// Story00Scene for 0 up to Story04Scene for 4, Story05Scene for 5; null otherwise.
engine::Scene* storySceneForUnlockNum(int unlock);
}  // namespace SceneMoves
