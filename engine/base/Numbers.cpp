/*
 * Reads numbers in two steps: a scan by hand accepts or rejects the form, then strtoll or strtod
 * converts, since those alone would let leading spaces, '+' or trailing text through.
 */
#include "engine/base/Numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips a run of digits from `at`; false when there is none.
bool digits(const std::string& text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    return at > start;
}
}  // namespace

bool parseWholeNumber(const std::string& text, long long& out) {
    size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    if (!digits(text, at) || at != text.size()) return false;
    // strtoll reports overflow through errno, so an older value must be cleared first; on overflow
    // out holds the clamped limit and the result is false.
    errno = 0;
    out = std::strtoll(text.c_str(), nullptr, 10);
    return errno == 0;
}

bool parseDecimal(const std::string& text, double& out) {
    size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    if (!digits(text, at)) return false;
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!digits(text, at)) return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!digits(text, at)) return false;
    }
    if (at != text.size()) return false;
    out = std::strtod(text.c_str(), nullptr);
    // "1e999" passes the scan but converts to infinity, which is refused here.
    return std::isfinite(out);
}

}  // namespace engine
