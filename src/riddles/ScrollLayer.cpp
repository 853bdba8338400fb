/*
 * Gives the scrolled content the plain engine layer set-up and passes on its result.
 */
#include "riddles/ScrollLayer.h"

bool ScrollLayer::init() { return engine::Layer::init(); }
