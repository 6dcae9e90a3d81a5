/*
 * Lets the first outcome win: Clear and Lose both go through Decide, whose flag turns later calls
 * into no-ops, so the result sound and the report come once.
 */
#include "kit/StageController.h"

#include "core/run/Timer.h"

void StageController::SetTimer(bool bTime) {
    // Only a restart is refused here; stopping still works after the decision.
    if (m_bGameEnd && bTime) return;
    m_tTimer->m_bTimering = bTime;
}

void StageController::SubscribeTimeout() {
    m_timeout.Subscribe(*m_tTimer, [this] {
        if (!m_bGameEnd) TimerGameOver();
    });
}

void StageController::StartCount() {
    if (!m_bGameEnd) stagekit::StartCount(*m_tTimer);
}

bool StageController::Decide(bool bLost) {
    if (m_bGameEnd) return false;
    m_bGameEnd = true;
    m_bLost = bLost;
    m_tTimer->m_bTimering = false;
    return true;
}

void StageController::Clear(int score) {
    if (Decide(false)) stagekit::ReportClear(*m_tTimer, score);
}

void StageController::Lose() {
    if (Decide(true)) stagekit::ReportLoss(*m_tTimer);
}
