/*
 * Maps requests for a screen to that screen's createScene, so this is where a new story chapter
 * has to be added. Nothing is kept between calls, and showing the scene is left to the caller.
 */
#include "frame/SceneMoves.h"

#include "memo_board/SelectScene.h"
#include "story/Story05Scene.h"
#include "story/StoryListScene.h"
#include "story/chapters/Story00Scene.h"
#include "story/chapters/Story01Scene.h"
#include "story/chapters/Story02Scene.h"
#include "story/chapters/Story03Scene.h"
#include "story/chapters/Story04Scene.h"

namespace SceneMoves {

engine::Scene* selectScene() { return SelectScene::createScene(); }

engine::Scene* storyListScene() { return StoryListScene::createScene(); }

engine::Scene* storySceneForUnlockNum(int unlock) {
    switch (unlock) {
        case 0: return Story00Scene::createScene();
        case 1: return Story01Scene::createScene();
        case 2: return Story02Scene::createScene();
        case 3: return Story03Scene::createScene();
        case 4: return Story04Scene::createScene();
        case 5: return Story05Scene::createScene();
        // Null tells the caller to stay on the current scene.
        default: return nullptr;
    }
}

}  // namespace SceneMoves
