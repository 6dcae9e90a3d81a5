#include "engine/scene/Resources.h"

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
    return &it->second;
}

void Resources::Store(std::type_index type, std::string path, std::shared_ptr<void> asset) {
    Current().stores_[type].assets[std::move(path)] = Entry{std::move(asset)};
}

void Resources::MarkUse(Entry& e) {
    e.lastUse = ++useClock_;
    if (e.lastScene != sceneClock_) {
        e.lastScene = sceneClock_;
        ++e.scenes;
    }
}

std::shared_ptr<void> Resources::Fetch(std::type_index type, std::string_view path, bool logMissing) {
    Resources& self = Current();
    TypeStore& store = self.stores_[type];
    std::string key(path);
    auto it = store.assets.find(key);
    if (it != store.assets.end() && it->second.asset) {
        self.MarkUse(it->second);
        return it->second.asset;
    }
    if (store.loader) {
        if (auto asset = store.loader(key)) {
            if (it == store.assets.end()) it = store.assets.emplace(key, Entry{}).first;
            it->second.asset = asset;
            it->second.bytes = store.weight ? store.weight(asset.get()) : 0;
            self.MarkUse(it->second);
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
    ++sceneClock_;
    const size_t total = LoadedBytes();
    if (total <= budgetBytes) return 0;
    std::vector<Entry*> unused;
    for (auto& [type, store] : stores_) {
        for (auto& [path, entry] : store.assets) {
            if (entry.bytes > 0 && entry.asset.use_count() == 1) unused.push_back(&entry);
        }
    }
    std::sort(unused.begin(), unused.end(), [](const Entry* a, const Entry* b) {
        return a->scenes != b->scenes ? a->scenes < b->scenes : a->lastUse < b->lastUse;
    });
    size_t released = 0;
    for (Entry* e : unused) {
        if (total - released <= budgetBytes) break;
        released += e->bytes;
        e->asset.reset();
        e->bytes = 0;
    }
    return released;
}

void Resources::Clear() {
    templates_.clear();
    stores_.clear();
}

}  // namespace eng
