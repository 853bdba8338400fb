#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// Pictures by asset name, shared by every sprite that shows them while any
// does. Those nothing shows any more stay within a byte budget, most recently
// shown first; the rest go.
class TextureCache {
public:
    static TextureCache& instance();

    // Null (and a message) when the file is missing or cannot be decoded.
    Texture* addImage(const std::string& name);
    // Once a frame: of the pictures nothing shows any more, keeps the most
    // recently shown while they fit in the budget, so one shown again soon
    // is not decoded again.
    void trimUnusedTextures();
    void setUnusedBudget(size_t bytes) { unusedBudget_ = bytes; }
    void clear() { textures_.clear(); }
    size_t size() const { return textures_.size(); }

private:
    struct Entry {
        RefPtr<Texture> texture;
        unsigned long lastUsed = 0;  // the trim count when something last held it
    };
    std::map<std::string, Entry> textures_;
    unsigned long trims_ = 0;
    size_t unusedBudget_ = 16 << 20;
};

}  // namespace engine
