#include "ads/AdsSetup.h"

#include "ads/AdNames.h"
#include "engine/ads/AdService.h"
#include "engine/ads/SimulatedAds.h"
#include "frame/Fonts.h"

void initialiseAds() {
    engine::AdService* ads = engine::AdService::getInstance();
    // The desktop build runs on the simulated plug-in; its configuration is
    // what a real plug-in's ad-unit file would hold.
    if (auto* simulated = dynamic_cast<engine::SimulatedAds*>(ads)) {
        simulated->defineUnit(AdNames::footer, engine::SimulatedAds::Kind::Banner);
        simulated->defineUnit(AdNames::inst, engine::SimulatedAds::Kind::Interstitial);
        simulated->defineUnit(AdNames::rewarded, engine::SimulatedAds::Kind::Video);
        simulated->setFont(Fonts::ui);
    }
    ads->init();
}
