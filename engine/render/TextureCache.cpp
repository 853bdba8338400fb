/*
 * Hands out one shared picture per asset name and, once a frame, evicts pictures that only the
 * cache still holds. New entries are stamped with the current trim count; each trim advances it,
 * restamps pictures with another owner and drops the longest unused until the rest fit the budget.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <vector>

#include "engine/render/FileUtils.h"
#include "engine/render/LoadFailure.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& name) {
    auto found = textures_.find(name);
    if (found != textures_.end()) return found->second.texture.get();
    const std::string path = FileUtils::instance().fullPathFor(name);
    if (path.empty()) {
        reportLoadFailure("missing picture " + name);
        return nullptr;
    }
    Texture* texture = Texture::createFromFile(path);
    // A failed load is not stored, so the next call for that name tries again.
    if (texture) textures_[name] = Entry{texture, trims_};
    return texture;
}

namespace {
// A picture not decoded yet takes almost nothing, but still counts, so that a
// budget of nothing keeps nothing.
size_t cost(const Texture& texture) { return std::max<size_t>(texture.bytes(), 1); }
}  // namespace

void TextureCache::trimUnusedTextures() {
    ++trims_;
    std::vector<std::map<std::string, Entry>::iterator> unused;
    size_t bytes = 0;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.texture->referenceCount() > 1) {
            it->second.lastUsed = trims_;
        } else {
            unused.push_back(it);
            bytes += cost(*it->second.texture.get());
        }
    }
    if (bytes <= unusedBudget_) return;
    std::sort(unused.begin(), unused.end(),
              [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
    // With a budget of 10 and unused costs of 6, 5 and 4, oldest first, the total of 15 falls to 9
    // after one eviction and the loop stops.
    for (auto it : unused) {
        if (bytes <= unusedBudget_) break;
        bytes -= cost(*it->second.texture.get());
        textures_.erase(it);
    }
}

}  // namespace engine
