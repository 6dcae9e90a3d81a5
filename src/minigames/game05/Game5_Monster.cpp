#include "minigames/game05/Game5_Monster.h"

#include <string>

#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "kit/ActionFeedback.h"
#include "minigames/game05/Game5_GameMgr.h"
#include "minigames/game05/Game5_Player_Bullet.h"
#include "services/SoundMgr.h"

namespace {
// Where the first three good apples sit in the basket, and their draw order: the third lies
// on the first two, in front. x is a world position (the scene stands the monster at x = 0),
// y is from the monster's height.
struct PilePlace {
    eng::Vec2 offset;
    int sortingOrder;
};
constexpr PilePlace kPile[Game5_Monster::kPileSize] = {{{-0.7f, 0.85f}, 0}, {{0.7f, 0.85f}, 0}, {{0, 1.05f}, 2}};

}  // namespace

void Game5_Monster::GameBalance() {
    m_nCount = kAppleCount.Current();
    ShowAppleCount();
}

void Game5_Monster::Start() {
    GameBalance();
    m_nAppleScore = m_nCount;
}

bool Game5_Monster::SetTimer(bool bTime) {
    if (!m_tTimer->m_bTimering) return true;
    m_tTimer->m_bTimering = bTime;
    return false;
}

void Game5_Monster::OnTriggerEnter2D(eng::Collider2D& other) {
    const eng::Vec3 caughtAt = other.transform().position();
    const Game5_Player_Bullet* apple = Game5_Player_Bullet::TakeBack(other);
    if (apple == nullptr) return;
    if (m_tTimer->m_bTimering) ActionFeedback::AtWorld(caughtAt, apple->m_bDie ? Verdict::Wrong : Verdict::Right);
    if (apple->m_bDie) {
        if (m_tTimer->m_bTimering) m_sGameMgr->Lose();
    } else {
        AddToPile();
        --m_nCount;
        ++m_nAppleCount;
        ShowAppleCount();
    }
    if (m_nCount > m_nMinCount) return;
    m_nMinCount = kCleared;
    if (m_tTimer->m_bTimering) m_sGameMgr->Clear(m_nAppleScore * kPointsPerApple);
}

// The fourth and later good apples still count, but the basket is full.
void Game5_Monster::AddToPile() {
    if (m_nAppleCount >= kPileSize || !gApple) return;
    const PilePlace& place = kPile[m_nAppleCount];
    const float y = transform().localPosition().y;
    eng::SceneObject* copy = eng::Instantiate(gApple, {place.offset.x, y + place.offset.y, 0}, eng::Quat::Identity());
    if (auto* renderer = copy->GetComponent<eng::SpriteRenderer>()) renderer->SetSortingOrder(place.sortingOrder);
}

void Game5_Monster::ShowAppleCount() {
    if (m_tAppleCount != nullptr) m_tAppleCount->SetText(std::to_string(m_nCount));
}
