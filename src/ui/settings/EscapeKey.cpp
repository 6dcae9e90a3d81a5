/*
 * Gives the platform one static handler that looks up the current key at each press, so it holds
 * no component pointer.
 */
#include "ui/settings/EscapeKey.h"

#include "engine/Engine.h"
#include "engine/backend/SdlPlatform.h"

void EscapeKey::Press() {
    EscapeKey* key = eng::FindObjectOfType<EscapeKey>();
    if (key != nullptr && key->m_onEscape) key->m_onEscape();
}

void EscapeKey::Awake() {
    if (auto* platform = eng::Engine::Current().GetSystem<eng::SdlPlatform>())
        platform->SetEscapeHandler(&EscapeKey::Press);
}
