#include "engine/render/TextureCache.h"

#include "engine/render/FileUtils.h"
#include "engine/render/LoadFailure.h"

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
        reportLoadFailure("missing picture " + name);
        return nullptr;
    }
    Texture* texture = Texture::createFromFile(path);
    if (texture) textures_[name] = texture;
    return texture;
}

}  // namespace engine
