#pragma once

#include <string>

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/store/SettingsStore.h"
#include "story/StoryBaseScene.h"
#include "support/GameFixture.h"

// A story screen with its protected parts in reach; Story is a concrete
// scene (Story00Scene ...) or BareStage.
template <class Story>
class Probe : public Story {
public:
    static Probe* create() { return engine::createWith<Probe>(); }
    using BaseScene::aoiRoomImage;
    using BaseScene::catchMemo01Image;
    using BaseScene::memoOrderImage;
    using BaseScene::nextBgmName;
    using BaseScene::visibleSize;
    using StoryBaseScene::passGate;
};

// A stage with the text window and a handler that only counts its calls.
class BareStage : public StoryBaseScene {
public:
    bool init() override {
        if (!StoryBaseScene::init()) return false;
        prepareStory();
        insertSkipLabel();
        insertSkipButton();
        return true;
    }
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        ++handlerCalls;
        return true;
    }
    int handlerCalls = 0;
};

// The game fixture with made-up story lines: every chapter step k has the
// line "Line k." (whatever the step does), and the opening has its keys.
class StoryFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        loadMadeUpLines();
    }
    static void loadMadeUpLines();
    static std::string madeUpLine(int step) { return "Line " + std::to_string(step) + "."; }

    template <class Story>
    Probe<Story>* play() {
        auto* story = Probe<Story>::create();
        show(story);
        return story;
    }
    void setUnlock(int unlock) { engine::SettingsStore::getInstance()->setIntegerForKey("unlockBlockNum", unlock); }
    static std::string runningScene() { return engine::sceneName(engine::Director::getInstance()->getRunningScene()); }
    static bool shows(engine::Node* node, const char* picture) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getTexture() == engine::TextureCache::instance().addImage(picture);
    }
    // The width a node is drawn at, in layout units.
    static float unitsWide(engine::Node* node) {
        const float u = engine::Director::getInstance()->getVisibleSize().width / 640;
        return node->getContentSize().width * node->getScaleX() / u;
    }
    // A touch in the middle of the stage, away from the SKIP control.
    void touchStage() { tap(at(320, 700)); }
    void touchSkip() { tap(at(570, 50)); }
};
