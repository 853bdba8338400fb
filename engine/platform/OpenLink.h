#pragma once

#include <string>

namespace engine {

// How links open: the desktop's browser, or only a record (headless, tests).
enum class LinkMode { Browser, RecordOnly };
void setLinkMode(LinkMode mode);

// Opens http(s) links with xdg-open, started without a shell and with the
// link as its one argument. Anything else is refused. True when started.
bool openLink(const std::string& url);

}  // namespace engine
