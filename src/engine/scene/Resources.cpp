/*
 * Caches assets by type and path, loads missing ones on demand and releases loaded ones down to a
 * byte budget. Fetch serves an asset from its type's store or asks the loader, and marks the use;
 * Release orders what it drops by those marks. Before a scene change, Prepare queues art and
 * PrepareStep fetches it in slices into prepared_, whose extra reference keeps it from being
 * released. ReleaseUnused advances sceneClock_, so NoteSceneArt must run first to see the art of
 * the scene being left.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/AssetPaths.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Sprite.h"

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
    // Points into templates_: adding other templates leaves it valid, Clear does not.
    return &it->second;
}

void Resources::Store(std::type_index type, std::string path, std::shared_ptr<void> asset) {
    Current().stores_[type].assets[std::move(path)] = Entry{std::move(asset)};
}

// Three fetches within one scene raise useClock_ by 3 but the entry's scenes by 1. lastScene
// starts at 0 and sceneClock_ at 1, so a first use is counted.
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
            // A released entry is filled again and keeps its use counts. A failed load adds no
            // entry, so the next call asks the loader again.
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
    // Advanced before the release, so that what the new scene's build fetches counts as a further
    // scene.
    ++sceneClock_;
    return Release(budgetBytes);
}

size_t Resources::Release(size_t budgetBytes) {
    const size_t total = LoadedBytes();
    if (total <= budgetBytes) return 0;
    std::vector<Entry*> unused;
    for (auto& [type, store] : stores_) {
        for (auto& [path, entry] : store.assets) {
            // Zero bytes marks registered, unweighed and already released assets. A use count of 1
            // is the cache's own reference; a copy in prepared_ makes it 2.
            if (entry.bytes > 0 && entry.asset.use_count() == 1) unused.push_back(&entry);
        }
    }
    std::sort(unused.begin(), unused.end(), [](const Entry* a, const Entry* b) {
        return a->scenes != b->scenes ? a->scenes < b->scenes : a->lastUse < b->lastUse;
    });
    size_t released = 0;
    for (Entry* e : unused) {
        // With 10 bytes loaded, a budget of 6 and unused assets of 3, 3 and 2, the first two go
        // (10, 7, 4) and the third stays.
        if (total - released <= budgetBytes) break;
        released += e->bytes;
        e->asset.reset();
        e->bytes = 0;
    }
    return released;
}

void Resources::NoteSceneArt(const std::string& scene) {
    std::vector<AssetKey>& art = sceneArt_[scene];
    // The list describes the latest visit only; earlier ones are not merged in.
    art.clear();
    for (const auto& [type, store] : stores_) {
        for (const auto& [path, entry] : store.assets) {
            if (entry.bytes > 0 && entry.lastScene == sceneClock_) art.emplace_back(type, path);
        }
    }
}

void Resources::Prepare(std::string_view scene, std::string_view artFolder) {
    prepareQueue_.clear();
    preparedBytes_ = 0;
    QueueScenePreparation(scene, artFolder);
    aheadBegun_ = false;
    if (ahead_.drop) ahead_.drop();
}

void Resources::BeginAhead() {
    aheadBegun_ = true;
    // What nothing holds goes before the next scene's art is decoded beside the current
    // scene's (what of it is still decoded held first): the pictures of an ad that has just
    // closed, the leftovers of scenes before. The next scene is the one coming back.
    for (const AssetKey& key : prepareQueue_) {
        const TypeStore& store = stores_[key.first];
        if (auto it = store.assets.find(key.second); it != store.assets.end() && it->second.asset) {
            prepared_.push_back(it->second.asset);
        }
    }
    // A budget of 0 drops every weighed asset nobody else holds, which would include the next
    // scene's art without the loop above. Release leaves sceneClock_ alone, so the current scene's
    // uses still count as one scene.
    Release(0);
    if (!ahead_.begin) return;
    std::vector<AssetKey> missing;
    // Walked backwards because PrepareStep takes from the back of the queue.
    for (auto it = prepareQueue_.rbegin(); it != prepareQueue_.rend(); ++it) {
        const TypeStore& store = stores_[it->first];
        const auto found = store.assets.find(it->second);
        if (store.loader && (found == store.assets.end() || !found->second.asset)) missing.push_back(*it);
    }
    ahead_.begin(missing, kPreparedArtBudgetBytes);
}

void Resources::QueueScenePreparation(std::string_view scene, std::string_view artFolder) {
    if (auto it = sceneArt_.find(std::string(scene)); it != sceneArt_.end()) {
        prepareQueue_ = it->second;
        return;
    }
    if (artFolder.empty()) return;
    namespace fs = std::filesystem;
    const fs::path root = AssetFile("art/" + std::string(artFolder));
    std::error_code ec;
    // With the error code, a missing folder queues nothing instead of throwing, and an error
    // midway ends the walk with what was found so far.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        if (file.extension() != ".pix") continue;
        fs::path relative = file.lexically_relative(root);
        // For the folder Game5, the file a/b.pix below it becomes the key Game5/a/b.
        relative.replace_extension();
        prepareQueue_.emplace_back(typeid(Sprite), std::string(artFolder) + "/" + relative.generic_string());
    }
}

void Resources::PrepareStep(std::chrono::steady_clock::duration limit) {
    // A cover held by a paused game (a full-screen ad, the first-run card) does not move on:
    // its scene's art would only sit beside the ad's pictures until it does.
    if (prepareQueue_.empty() || Time::timeScale() == 0) return;
    if (!aheadBegun_) BeginAhead();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    while (!prepareQueue_.empty()) {
        const AssetKey key = std::move(prepareQueue_.back());
        prepareQueue_.pop_back();
        TypeStore& store = stores_[key.first];
        Entry& e = store.assets[key.second];
        if (!e.asset && store.loader) {
            const AheadState ahead = ahead_.state ? ahead_.state(key) : AheadState::Ready;
            if (ahead == AheadState::Pending) {
                // Put back where it was taken from, so the next step asks for the same asset
                // first.
                prepareQueue_.push_back(key);
                break;
            }
            // Tested before loading, so the last asset may overshoot: at 3 MiB a picture of 2 MiB
            // is still fetched, and the next one not yet loaded ends the preparation at 5 MiB.
            if (preparedBytes_ >= kPreparedArtBudgetBytes || ahead == AheadState::Skipped) {
                prepareQueue_.clear();
                break;
            }
            e.asset = store.loader(key.second);
            e.bytes = e.asset && store.weight ? store.weight(e.asset.get()) : 0;
            preparedBytes_ += e.bytes;
        }
        if (e.asset) prepared_.push_back(e.asset);
        if (Clock::now() - start >= limit) break;
    }
}

// Gives up the extra references; assets nothing else holds can then be released.
void Resources::DropPrepared() {
    prepareQueue_.clear();
    prepared_.clear();
    if (ahead_.drop) ahead_.drop();
}

void Resources::Clear() {
    templates_.clear();
    // Loaders live in the type stores and go with them, so a type needs SetLoader again before it
    // can load.
    stores_.clear();
    sceneArt_.clear();
    DropPrepared();
}

}  // namespace eng
