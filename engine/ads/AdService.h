#pragma once

#include <memory>
#include <string>

namespace engine {

// Events of the ad plug-in; each names the ad.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void onAdLoaded(const std::string& /*name*/) {}
    virtual void onAdFailedToLoad(const std::string& /*name*/, const std::string& /*message*/) {}
    virtual void onAdWillAppear(const std::string& /*name*/) {}     // a full-screen ad is about to show
    virtual void onAdWillDisappear(const std::string& /*name*/) {}  // it is about to close
    virtual void onAdClosed(const std::string& /*name*/) {}
    virtual void onAdLeftApplication(const std::string& /*name*/) {}
    virtual void onAdRewarded(const std::string& /*name*/, const std::string& /*currency*/, double /*amount*/) {}
    virtual void onAdFailedToPresent(const std::string& /*name*/) {}
};

// The ad plug-in: ads by name, one listener at a time.
class AdService {
public:
    static AdService* getInstance();
    static void setInstance(std::unique_ptr<AdService> service);

    virtual ~AdService() = default;
    virtual void init() = 0;
    // True only when an ad of that name is loaded and can be shown at once.
    virtual bool isAvailable(const std::string& name) = 0;
    virtual void show(const std::string& name) = 0;
    // Whether an ad of that name is on the screen now (a banner that failed
    // to present is not).
    virtual bool isShowing(const std::string& name) const = 0;
    virtual void hide(const std::string& name) = 0;
    // Starts loading in the background.
    virtual void cache(const std::string& name) = 0;
    void setListener(AdListener* listener) { listener_ = listener; }
    void removeListener() { listener_ = nullptr; }
    AdListener* listener() const { return listener_; }

private:
    AdListener* listener_ = nullptr;
};

}  // namespace engine
