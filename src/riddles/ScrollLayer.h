#pragma once

#include "engine/scene/Layer.h"

// The content of a scrolling screen area: a plain layer that holds what scrolls.
class ScrollLayer : public engine::Layer {
public:
    static ScrollLayer* create() { return engine::createWith<ScrollLayer>(); }
    bool init() override;
};
