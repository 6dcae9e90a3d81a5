/*
 * Keeps assets in one store per type, each mapping paths to assets with an optional loader and
 * weight function, and templates in a map of their own. Fetch looks in the store, then asks the
 * loader and keeps what it returns. Fetch also stamps entries from a shared use clock, and
 * ReleaseUnused follows those stamps to drop the longest unused first. The static functions act on
 * the current Engine's Resources.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

Resources& Resources::Current() { return Engine::Current().resources(); }

void Resources::RegisterTemplate(std::string path, ObjectTemplate fn) {
    Current().templates_[std::move(path)] = std::move(fn);
}

const ObjectTemplate* Resources::LoadTemplate(std::string_view path) {
    auto& t = Current().templates_;
    auto it = t.find(std::string(path));
    if (it == t.end()) {
        Log::Error("Resources: no template at path \"" + std::string(path) + "\"");
        return nullptr;
    }
    // The pointer survives later registrations, as unordered_map does not move its elements, but
    // not Clear.
    return &it->second;
}

void Resources::Store(std::type_index type, std::string path, std::shared_ptr<void> asset) {
    Current().stores_[type].assets[std::move(path)] = Entry{std::move(asset)};
}

std::shared_ptr<void> Resources::Fetch(std::type_index type, std::string_view path, bool logMissing) {
    Resources& self = Current();
    TypeStore& store = self.stores_[type];
    std::string key(path);
    if (auto it = store.assets.find(key); it != store.assets.end()) {
        it->second.lastUse = ++self.useClock_;
        return it->second.asset;
    }
    if (store.loader) {
        // A null result is not stored, so the loader is asked again next time.
        if (auto asset = store.loader(key)) {
            // Without a weight function the entry counts as 0 bytes, and ReleaseUnused then leaves
            // it alone.
            const size_t bytes = store.weight ? store.weight(asset.get()) : 0;
            store.assets.emplace(key, Entry{asset, bytes, ++self.useClock_});
            return asset;
        }
    }
    if (logMissing) Log::Error("Resources: nothing at path \"" + key + "\"");
    return nullptr;
}

void Resources::SetLoaderErased(std::type_index type, ErasedLoader loader, ErasedWeight weight) {
    TypeStore& store = Current().stores_[type];
    store.loader = std::move(loader);
    store.weight = std::move(weight);
}

size_t Resources::LoadedBytes() const {
    size_t total = 0;
    for (const auto& [type, store] : stores_) {
        for (const auto& [path, entry] : store.assets) total += entry.bytes;
    }
    return total;
}

size_t Resources::ReleaseUnused(size_t budgetBytes) {
    const size_t total = LoadedBytes();
    if (total <= budgetBytes) return 0;
    struct Candidate {
        std::unordered_map<std::string, Entry>* assets;
        std::unordered_map<std::string, Entry>::iterator it;
    };
    std::vector<Candidate> unused;
    for (auto& [type, store] : stores_) {
        for (auto it = store.assets.begin(); it != store.assets.end(); ++it) {
            // A use count of 1 means the store is the only owner, so dropping the entry really
            // frees the asset.
            if (it->second.bytes > 0 && it->second.asset.use_count() == 1) unused.push_back({&store.assets, it});
        }
    }
    std::sort(unused.begin(), unused.end(),
              [](const Candidate& a, const Candidate& b) { return a.it->second.lastUse < b.it->second.lastUse; });
    size_t released = 0;
    for (const Candidate& c : unused) {
        // With 100 bytes loaded, a budget of 60 and unused assets of 30 and 20, both go: 70 is
        // still over, 50 is not.
        if (total - released <= budgetBytes) break;
        released += c.it->second.bytes;
        // Erasing from an unordered_map invalidates only the erased iterator, so the remaining
        // candidates stay usable.
        c.assets->erase(c.it);
    }
    return released;
}

void Resources::Clear() {
    templates_.clear();
    // Loaders go as well and must be set again. Assets still held elsewhere live on.
    stores_.clear();
}

}  // namespace eng
