/*
 * Holds the one ad service of the process in a function-local static and makes a SimulatedAds on
 * first use unless setInstance() has already filled it.
 */
#include "engine/ads/AdService.h"

#include "engine/ads/SimulatedAds.h"

namespace engine {

namespace {
std::unique_ptr<AdService>& theService() {
    static std::unique_ptr<AdService> service;
    return service;
}
}  // namespace

AdService* AdService::getInstance() {
    auto& service = theService();
    if (!service) service.reset(new SimulatedAds());
    return service.get();
}

void AdService::setInstance(std::unique_ptr<AdService> service) { theService() = std::move(service); }

}  // namespace engine
