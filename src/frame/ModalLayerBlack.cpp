/*
 * Dims the screen with a half-transparent black child and blocks input through a touch listener
 * bound to this layer.
 */
#include "frame/ModalLayerBlack.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

using namespace engine;

bool ModalLayerBlack::init() {
    if (!LayerColor::init()) return false;
    addChild(LayerColor::create(Color4B(0, 0, 0, 127), Director::getInstance()->getVisibleSize().width,
                                Director::getInstance()->getVisibleSize().height));
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, which together with swallowing keeps it from listeners
    // further down.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}
