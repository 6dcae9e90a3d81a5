#pragma once
// Object templates and assets registered under resource paths ("Prefabs/Enemy/Game7/Game7_Enemy",
// "Game/Game5/Game5_Player/apple01"). An asset type may have a loader that is asked for a
// path not registered yet (sprites load from the baked PNGs that way). An unknown path logs
// one error line and yields nothing.
// Assets a loader made may be released again (ReleaseUnused) once nothing else holds them;
// the next Load asks the loader again. Registered assets stay. What was used in more scene
// loads goes last: the art every stage shows (the game-over scene, the timer bar, the
// hearts) stays decoded while each mini-game's own art comes and goes, with no list of
// which art is whose.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

// What a scene change may decode ahead of its load: the old scene's art is still held then, so
// each byte ahead is a byte on top of it (the update-only run's peak: 46 MiB unbounded, 40.5
// MiB at 4 MiB, 38.9 MiB without decoding ahead).
inline constexpr size_t kPreparedArtBudgetBytes = size_t{4} << 20;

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
    // `bytes` tells what a loaded asset weighs against the budget of ReleaseUnused; without
    // it the type's loaded assets weigh nothing and are never released.
    template <typename T>
    static void SetLoader(std::function<std::shared_ptr<T>(const std::string&)> loader,
                          std::function<size_t(const T&)> bytes = {}) {
        ErasedWeight weight;
        if (bytes) weight = [bytes = std::move(bytes)](const void* a) { return bytes(*static_cast<const T*>(a)); };
        SetLoaderErased(
            typeid(T),
            [loader = std::move(loader)](const std::string& p) { return std::static_pointer_cast<void>(loader(p)); },
            std::move(weight));
    }

    // Called at each scene load, before the scene is built. While the loaded assets weigh
    // more than `budgetBytes`, releases those only the cache holds: those used in the fewest
    // scene loads first, and of those the least recently loaded or fetched. Returns the bytes
    // released.
    size_t ReleaseUnused(size_t budgetBytes);
    // What the loaded assets weigh now.
    size_t LoadedBytes() const;

    // A scene's art, learned when it is left: the loaded assets used since it was entered.
    // Called at each scene load, before ReleaseUnused, with the name of the scene being left.
    void NoteSceneArt(const std::string& scene);
    // Queues the art `scene` used when it was last shown, to be fetched ahead by
    // PrepareStep; for a scene not shown before in this process, every sprite whose baked
    // file lies below art/<artFolder> (none when the folder is empty or missing). The
    // prepared assets are held until DropPrepared, so the scene load's release keeps them.
    void Prepare(std::string_view scene, std::string_view artFolder);
    // Fetches queued assets while less than `limit` has been spent in this call (so at
    // least one), until what was decoded ahead weighs kPreparedArtBudgetBytes; the rest is
    // decoded in the load. Fetching ahead counts no use: the scene's build does. Nothing is
    // fetched while the time scale is 0 (a paused game's cover does not move on).
    void PrepareStep(std::chrono::steady_clock::duration limit);
    void DropPrepared();

    // Decoding ahead off the main thread, where the platform has a thread for it (the art's
    // decoder, engine/internal/ArtDecoder.h): `begin` gets the prepared assets not loaded yet,
    // in the order they are fetched, and kPreparedArtBudgetBytes; `state` tells of one of them
    // whether its loader would find it decoded (or it is not decoded ahead: Ready), it is still
    // on its way (Pending: fetched in a later frame) or it was left for the load (Skipped, the
    // budget reached); `drop` gives up what was not fetched. PrepareStep then only takes
    // what is ready: no frame decodes a picture ahead.
    using AssetKey = std::pair<std::type_index, std::string>;
    enum class AheadState { Ready, Pending, Skipped };
    struct AheadDecoding {
        std::function<void(const std::vector<AssetKey>&, size_t)> begin;
        std::function<AheadState(const AssetKey&)> state;
        std::function<void()> drop;
    };
    void SetAheadDecoding(AheadDecoding ahead) { ahead_ = std::move(ahead); }

    void Clear();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    using ErasedWeight = std::function<size_t(const void*)>;
    static Resources& Current();
    static void Store(std::type_index type, std::string path, std::shared_ptr<void> asset);
    static std::shared_ptr<void> Fetch(std::type_index type, std::string_view path, bool logMissing);
    static void SetLoaderErased(std::type_index type, ErasedLoader loader, ErasedWeight weight);

    struct Entry {
        std::shared_ptr<void> asset;  // null once released; the entry keeps its use counts
        size_t bytes = 0;             // loaded assets only; registered ones weigh nothing
        uint64_t lastUse = 0;
        uint64_t lastScene = 0;  // the scene load it was last used in
        uint32_t scenes = 0;     // how many scene loads used it
    };
    void MarkUse(Entry& e);
    void QueueScenePreparation(std::string_view scene, std::string_view artFolder);
    void BeginAhead();
    size_t Release(size_t budgetBytes);
    struct TypeStore {
        std::unordered_map<std::string, Entry> assets;
        ErasedLoader loader;
        ErasedWeight weight;
    };
    std::unordered_map<std::string, std::vector<AssetKey>> sceneArt_;
    AheadDecoding ahead_;
    std::vector<AssetKey> prepareQueue_;  // fetched from the back
    std::vector<std::shared_ptr<void>> prepared_;
    size_t preparedBytes_ = 0;  // decoded ahead since the last Prepare
    bool aheadBegun_ = false;   // the queue handed to ahead_ (at the first step game time runs)
    uint64_t useClock_ = 0;
    uint64_t sceneClock_ = 1;
    std::unordered_map<std::string, ObjectTemplate> templates_;
    std::unordered_map<std::type_index, TypeStore> stores_;
};

}  // namespace eng
