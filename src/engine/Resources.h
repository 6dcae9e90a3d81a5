#pragma once
// Object templates and assets registered under resource paths ("Prefabs/Enemy/Game7/Game7_Enemy",
// "Game/Game5/Game5_Player/apple01"). An asset type may have a loader that is asked for a
// path not registered yet (sprites load from the baked PNGs that way). An unknown path logs
// one error line and yields nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace eng {

class SceneObject;

// A template builds a fresh object tree and returns its root (see Instantiate).
using ObjectTemplate = std::function<SceneObject*()>;

class Resources {
public:
    static void RegisterTemplate(std::string path, ObjectTemplate fn);
    static const ObjectTemplate* LoadTemplate(std::string_view path);

    template <typename T>
    static void Register(std::string path, std::shared_ptr<T> asset) {
        Store(typeid(T), std::move(path), std::static_pointer_cast<void>(std::move(asset)));
    }
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Fetch(typeid(T), path, true));
    }
    // Like Load, without the error line when the path is unknown.
    template <typename T>
    static std::shared_ptr<T> TryLoad(std::string_view path) {
        return std::static_pointer_cast<T>(Fetch(typeid(T), path, false));
    }
    template <typename T>
    static void SetLoader(std::function<std::shared_ptr<T>(const std::string&)> loader) {
        SetLoaderErased(typeid(T), [loader = std::move(loader)](const std::string& p) {
            return std::static_pointer_cast<void>(loader(p));
        });
    }

    void Clear();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static Resources& Current();
    static void Store(std::type_index type, std::string path, std::shared_ptr<void> asset);
    static std::shared_ptr<void> Fetch(std::type_index type, std::string_view path, bool logMissing);
    static void SetLoaderErased(std::type_index type, ErasedLoader loader);

    struct TypeStore {
        std::unordered_map<std::string, std::shared_ptr<void>> assets;
        ErasedLoader loader;
    };
    std::unordered_map<std::string, ObjectTemplate> templates_;
    std::unordered_map<std::type_index, TypeStore> stores_;
};

}  // namespace eng
