/*
 * Makes the character glide after the finger. TouchStep turns the latest touch into a target point
 * on the play plane, and MoveStep closes part of the distance each frame and keeps the picture
 * inside the play area. m_bIsTouch links the two: it stays set while there is a target to reach.
 * Neither runs until GameStart opens the input after its delay.
 */
#include "minigames/game01/Game1_Touch_Move.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "services/CameraExtents.h"

void Game1_Touch_Move::Awake() { Expose("GameStart", &Game1_Touch_Move::GameStart); }

void Game1_Touch_Move::Start() {
    m_vParentCenter = MainCameraHalfExtents();
    m_fTopBar = TopBarWorldDepth();
    FitMarginsToPicture();
    Invoke(&Game1_Touch_Move::GameStart, kInputDelay);
}

void Game1_Touch_Move::FitMarginsToPicture() {
    const auto* picture = GetComponent<eng::SpriteRenderer>();
    if (picture == nullptr) return;
    const eng::Rect box = picture->bounds();
    const eng::Vec3 at = transform().position();
    // Each margin is the distance from the position to that edge of the picture, but no less than
    // its constant, so an off-centre picture still stays in view on all sides.
    m_fLeftMargin = std::max(kSideMargin, at.x - box.x);
    m_fRightMargin = std::max(kSideMargin, box.x + box.width - at.x);
    m_fBottomMargin = std::max(kBottomMargin, at.y - box.y);
    m_fTopMargin = std::max(kTopMargin, box.y + box.height - at.y);
}

void Game1_Touch_Move::GameStart() { m_bUITouchCheck = true; }

void Game1_Touch_Move::Update() {
    if (!m_bUITouchCheck) return;
    TouchStep();
    MoveStep();
}

void Game1_Touch_Move::TouchStep() {
    const int count = eng::Input::touchCount();
    if (count == 0) return;
    m_Touchs = eng::Input::GetTouch(count - 1);
    const bool moved = m_Touchs.phase == eng::TouchPhase::Moved;
    if (eng::EventSystem::IsPointerOverGameObject(m_Touchs.fingerId)) {
        // Over the UI, a touch that isn't moving cancels the glide. A moving one is ignored until
        // CheckUI's wait has passed, then steers as usual.
        if (!moved) {
            m_bIsTouch = false;
            return;
        }
        if (!m_bIsUIMove) {
            // The flag keeps a drag from starting another wait each frame.
            if (!m_bIsCheckUIOnOff) {
                m_bIsCheckUIOnOff = true;
                StartRoutine(CheckUI());
            }
            return;
        }
        m_bIsTouch = true;
    }
    switch (m_Touchs.phase) {
        case eng::TouchPhase::Began:
        case eng::TouchPhase::Moved:
            if (const eng::Camera* camera = eng::Camera::main()) {
                const eng::Vec2 pointer = eng::Input::mousePosition();
                vecCursorPosition = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
                vecCursorPosition.z = 0;  // on the play plane, so the glide can arrive
                m_bIsTouch = true;
            }
            break;
        // Leaves m_bIsTouch set, so the character still glides to the last point after the finger
        // lifts.
        case eng::TouchPhase::Ended:
            m_bIsCheckUIOnOff = false;
            m_bIsUIMove = false;
            break;
        default:
            break;
    }
}

void Game1_Touch_Move::MoveStep() {
    if (!m_bIsTouch) return;
    eng::Vec3 at = transform().localPosition();
    const eng::Vec3 d = at - vecCursorPosition;
    // Compares the squared distance, which saves a root; this frame's step is still made.
    if (eng::Vec3::Dot(d, d) < kArrived) m_bIsTouch = false;
    // The clamp to 1 makes a long frame land on the target instead of passing it.
    at = eng::Vec3::Lerp(at, vecCursorPosition, eng::mathf::Clamp01(kFollow * eng::Time::deltaTime()));
    const float cx = m_vParentCenter.x;
    const float cy = m_vParentCenter.y;
    // Limits the position, not the target, so a finger beyond the edge slides the character along
    // it. With a half width of 3 and margins of 0.9, x stays within -2.1 to 2.1.
    at.x = eng::mathf::Clamp(at.x, m_fLeftMargin - cx, cx - m_fRightMargin);
    at.y = eng::mathf::Clamp(at.y, m_fBottomMargin - cy, cy - m_fTopBar - m_fTopMargin);
    at.z = 0;
    transform().SetLocalPosition(at);
}

eng::Routine Game1_Touch_Move::CheckUI() {
    co_await eng::WaitSeconds{kUICheckSeconds};
    m_bIsCheckUIOnOff = false;
    m_bIsUIMove = true;
}
