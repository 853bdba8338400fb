#pragma once

// Sets the plug-in's ad units up and initialises it; called first at launch.
void initialiseAds();
