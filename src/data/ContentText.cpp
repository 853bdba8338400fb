#include "data/ContentText.h"

bool unescapeContentText(const std::string& raw, std::string& out) {
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        if (++i >= raw.size()) return false;
        if (raw[i] == 'n')
            out += '\n';
        else if (raw[i] == '\\')
            out += '\\';
        else
            return false;
    }
    return true;
}
