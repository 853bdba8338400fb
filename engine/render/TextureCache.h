#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// Decoded pictures by asset name, shared by every sprite that shows them.
class TextureCache {
public:
    static TextureCache& instance();

    // Null (and a message) when the file is missing or cannot be decoded.
    Texture* addImage(const std::string& name);
    void clear() { textures_.clear(); }

private:
    std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
