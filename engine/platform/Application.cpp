#include "engine/platform/Application.h"

#include "engine/platform/OpenLink.h"

namespace engine {

Application::Application() {
    // One application object: a new one replaces the old.
    instance_ = this;
}

Application::~Application() {
    if (instance_ == this) instance_ = nullptr;
}

bool Application::openURL(const std::string& url) { return openLink(url); }

}  // namespace engine
