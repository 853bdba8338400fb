/*
 * Checks a link, then merely records it, hands it to a custom opener or starts xdg-open, in that
 * order of choice. Each request is traced first, even one that is then refused.
 */
#include "engine/platform/OpenLink.h"

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#endif

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace engine {

namespace {
LinkMode gMode = LinkMode::RecordOnly;
std::function<bool(const std::string&)> gOpener;

bool isWebLink(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    // unsigned keeps UTF-8 bytes above 0x7F from turning negative and being refused as control
    // characters.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}
}  // namespace

void setLinkMode(LinkMode mode) { gMode = mode; }

void setLinkOpener(std::function<bool(const std::string&)> opener) { gOpener = std::move(opener); }

bool openLink(const std::string& url) {
    Trace::event("link", url);
    if (!isWebLink(url)) {
        logError("refusing to open link '" + url + "'");
        return false;
    }
    if (gMode == LinkMode::RecordOnly) return true;
    if (gOpener) return gOpener(url);
#ifdef __EMSCRIPTEN__
    return false;  // the browser backend sets the opener
#else
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        logError("cannot start xdg-open for " + url);
        return false;
    }
    // xdg-open hands the link to the browser and exits; reap whatever
    // earlier calls left behind without waiting for this one.
    int status = 0;
    // WNOHANG gives 0 while children still run and -1 when none are left; both end the loop.
    while (waitpid(-1, &status, WNOHANG) > 0) {
    }
    return true;
#endif
}

}  // namespace engine
