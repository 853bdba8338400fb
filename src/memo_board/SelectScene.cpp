#include "memo_board/SelectScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "frame/Fonts.h"
#include "frame/Length.h"

engine::Scene* SelectScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    SelectScene* layer = SelectScene::create();
    if (!layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

bool SelectScene::init() {
    if (!Layer::init()) return false;
    const float u = Length::unit();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    if (auto* label = engine::Label::createWithTTF("Memo board", Fonts::ui, 40 * u)) {
        label->setPosition(origin.x + visible.width / 2, visible.height / 2);
        addChild(label);
    }
    return true;
}
