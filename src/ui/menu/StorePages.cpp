/*
 * Shows one page of m_lPages at a time and wraps round at both ends.
 */
#include "ui/menu/StorePages.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "services/SoundMgr.h"
#include "ui/settings/UiKit.h"

void StorePages::Awake() { Show(0); }

void StorePages::Turn(int step) {
    const int count = static_cast<int>(m_lPages.size());
    if (count < 2) return;
    PlayEffect("Btn_Sound_Swtich");
    // With four pages, -1 from page 0 gives -1, then 3: adding count keeps the index from going
    // negative.
    Show(((m_nPage + step) % count + count) % count);
}

void StorePages::Show(int page) {
    m_nPage = page;
    for (int i = 0; i < static_cast<int>(m_lPages.size()); ++i) m_lPages[i]->SetActive(i == page);
    if (m_tPageNumber != nullptr) {
        m_tPageNumber->SetText(std::to_string(page + 1) + " / " + std::to_string(m_lPages.size()));
    }
}
