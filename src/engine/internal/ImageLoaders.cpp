#include "engine/internal/ImageLoaders.h"

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/AssetPaths.h"
#include "engine/Engine.h"
#include "engine/internal/ArtDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace eng {
namespace {

#if !defined(__EMSCRIPTEN__)
bool IsArt(std::type_index type) { return type == typeid(Sprite) || type == typeid(Texture); }

// A scene change's art is decoded on the decoder's thread, each load taking its result.
void DecodeAheadOn(const std::shared_ptr<ArtDecoder>& decoder) {
    Resources::AheadDecoding ahead;
    ahead.begin = [decoder](const std::vector<Resources::AssetKey>& keys, size_t budgetBytes) {
        std::vector<std::string> files;
        for (const auto& [type, path] : keys) {
            if (IsArt(type)) files.push_back(ArtFile(path));
        }
        decoder->Queue(std::move(files), budgetBytes);
    };
    ahead.state = [decoder](const Resources::AssetKey& key) {
        if (!IsArt(key.first)) return Resources::AheadState::Ready;
        switch (decoder->StateOf(ArtFile(key.second))) {
            case ArtDecoder::State::Pending:
                return Resources::AheadState::Pending;
            case ArtDecoder::State::Skipped:
                return Resources::AheadState::Skipped;
            default:
                return Resources::AheadState::Ready;
        }
    };
    ahead.drop = [decoder] { decoder->Drop(); };
    Engine::Current().resources().SetAheadDecoding(std::move(ahead));
}
#endif

}  // namespace

void RegisterImageLoaders(AheadDecoding ahead) {
    auto decoder = std::make_shared<ArtDecoder>();
    auto texture = [decoder](const std::string& path) {
        const std::string file = ArtFile(path);
        if (std::optional<DecodedArt> art = decoder->Take(file)) return Texture::FromDecoded(file, std::move(*art));
        return Texture::LoadBaked(file);
    };
    Resources::SetLoader<Sprite>([texture](const std::string& path) { return Sprite::Create(texture(path)); },
                                 [](const Sprite& s) { return s.texture()->byteSize(); });
    Resources::SetLoader<Texture>(texture, [](const Texture& t) { return t.byteSize(); });
    Engine::Current().resources().SetAheadDecoding({});
#if !defined(__EMSCRIPTEN__)
    if (ahead == AheadDecoding::OnThread) DecodeAheadOn(decoder);
#else
    (void)ahead;
#endif
}

}  // namespace eng
