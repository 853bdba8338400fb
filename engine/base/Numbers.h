#pragma once

#include <string>

namespace engine {

// Numbers as people and files write them, read strictly: the whole text and
// nothing else (no white space, no '+', no hexadecimal, no inf or nan).
// Whole numbers: an optional '-' and digits. Decimals: the same, then an
// optional fraction and an optional exponent ("-12", "0.25", "1e+20").
bool parseWholeNumber(const std::string& text, long long& out);
bool parseDecimal(const std::string& text, double& out);

}  // namespace engine
