#pragma once

#include <string>

#include "frame/BaseScene.h"

// A placeholder for a screen still to be written: its caption on the room
// background; a tap (or the back key) returns to the memo board.
class StandInScreen : public BaseScene {
public:
    // The scene goes by `name` in traces.
    static engine::Scene* createScene(const std::string& name, const std::string& caption);
    bool init(const std::string& caption);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
};
