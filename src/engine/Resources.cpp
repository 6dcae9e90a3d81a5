#include "engine/Resources.h"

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
    Current().stores_[type].assets[std::move(path)] = std::move(asset);
}

std::shared_ptr<void> Resources::Fetch(std::type_index type, std::string_view path, bool logMissing) {
    TypeStore& store = Current().stores_[type];
    std::string key(path);
    if (auto it = store.assets.find(key); it != store.assets.end()) return it->second;
    if (store.loader) {
        if (auto asset = store.loader(key)) {
            store.assets.emplace(key, asset);
            return asset;
        }
    }
    if (logMissing) Log::Error("Resources: nothing at path \"" + key + "\"");
    return nullptr;
}

void Resources::SetLoaderErased(std::type_index type, ErasedLoader loader) {
    Current().stores_[type].loader = std::move(loader);
}

void Resources::Clear() {
    templates_.clear();
    stores_.clear();
}

}  // namespace eng
