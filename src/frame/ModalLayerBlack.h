#pragma once

#include "engine/scene/Layer.h"

// The black wall: a dimmed layer that takes every touch that reaches it.
// Popups are built on it; removing it closes the popup in one step.
class ModalLayerBlack : public engine::LayerColor {
public:
    static ModalLayerBlack* create() { return engine::createWith<ModalLayerBlack>(); }
    bool init() override;
};
