#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/render/FileUtils.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& name) {
    auto found = textures_.find(name);
    if (found != textures_.end()) return found->second.get();
    const std::string path = FileUtils::instance().fullPathFor(name);
    if (path.empty()) {
        logError("missing picture " + name);
        return nullptr;
    }
    Texture* texture = Texture::createFromFile(path);
    if (texture) textures_[name] = texture;
    return texture;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->referenceCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine
