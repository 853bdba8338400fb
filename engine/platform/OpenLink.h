#pragma once

#include <functional>
#include <string>

namespace engine {

// How links open: the desktop's browser, or only a record (headless, tests).
enum class LinkMode { Browser, RecordOnly };
void setLinkMode(LinkMode mode);

// Opens http(s) links with xdg-open, started without a shell and with the
// link as its one argument. Anything else is refused. True when started.
bool openLink(const std::string& url);
// Replaces xdg-open as the way a checked link is opened (the browser build
// opens a new tab). True when the link was opened.
void setLinkOpener(std::function<bool(const std::string&)> opener);

}  // namespace engine
