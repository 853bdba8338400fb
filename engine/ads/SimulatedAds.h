#pragma once

#include <map>
#include <string>

#include "engine/ads/AdService.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"

namespace engine {

class Label;
class Node;

// Stands in for a real ad network: a banner at the bottom of the screen,
// and full-screen interstitial and rewarded-video overlays above every scene
// with a countdown and a close control top-right. The interstitial can be
// closed after 3 s; the video runs 5 s, grants its reward, then can be
// closed. While an overlay is up it takes every input, as a real full-screen
// ad does: no touch and no key reaches the game (the back key closes the
// overlay once it can be closed), no other ad is available, and the music
// is held silent (AudioService::setSuspended). Ads load in about a second,
// at init and again after being shown; which ads can load at all is a
// setting.
class SimulatedAds : public AdService {
public:
    static constexpr float kLoadSeconds = 1.0f;
    static constexpr float kInterstitialLockSeconds = 3.0f;
    static constexpr float kVideoSeconds = 5.0f;

    enum class Kind { Banner, Interstitial, Video };

    SimulatedAds();
    ~SimulatedAds() override;

    // The ad units, as a real plug-in's configuration would name them.
    void defineUnit(const std::string& name, Kind kind) { kinds_[name] = kind; }
    bool knows(const std::string& name) const { return kinds_.count(name) != 0; }
    // Font for the overlays' texts; without one they show shapes only.
    void setFont(const std::string& fontFile) { font_ = fontFile; }

    void init() override;
    bool isAvailable(const std::string& name) override;
    void show(const std::string& name) override;
    bool isShowing(const std::string& name) const override;
    void hide(const std::string& name) override;
    void cache(const std::string& name) override;

    // Whether ads of that name can load (true for every ad by default).
    void setFillable(const std::string& name, bool fillable);
    bool isFillable(const std::string& name) const;
    bool isOverlayShown() const { return overlay_.get() != nullptr; }
    bool isBannerShown() const { return banner_.get() != nullptr; }
    // Presses the overlay's close control; false while it cannot be closed.
    bool closeOverlay();

private:
    struct State {
        bool loaded = false;
        bool loading = false;
    };
    Kind kindOf(const std::string& name) const { return kinds_.at(name); }
    void finishLoading(const std::string& name);
    void openOverlay(const std::string& name);
    void tickOverlay(float dt);
    void closeNow();
    Label* makeLabel(const std::string& text, float size, const Color3B& color);

    std::map<std::string, State> states_;
    std::map<std::string, bool> fillable_;
    std::map<std::string, Kind> kinds_;
    std::string font_;
    RefPtr<Node> banner_;
    RefPtr<Node> overlay_;
    RefPtr<EventListenerTouchOneByOne> blocker_;
    RefPtr<EventListenerKeyboard> keyBlocker_;
    Label* countdown_ = nullptr;
    Node* closeButton_ = nullptr;
    Rect closeArea_;
    std::string overlayName_;
    float overlayTime_ = 0;
    bool rewarded_ = false;
};

}  // namespace engine
