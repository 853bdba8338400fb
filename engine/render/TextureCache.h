#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// Pictures by asset name, shared by every sprite that shows them while any
// does: a screen's pictures go when the screen goes.
class TextureCache {
public:
    static TextureCache& instance();

    // Null (and a message) when the file is missing or cannot be decoded.
    Texture* addImage(const std::string& name);
    // Drops the pictures nothing but the cache holds.
    void removeUnusedTextures();
    void clear() { textures_.clear(); }
    size_t size() const { return textures_.size(); }

private:
    std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
