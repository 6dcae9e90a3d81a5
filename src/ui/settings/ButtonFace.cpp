/*
 * Moves a print with its button by comparing the pressed state each frame and acting only when it
 * changes. Follow must run first, with the print at rest, as that position is the one restored.
 */
#include "ui/settings/ButtonFace.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void ButtonFace::Follow(eng::RectTransform& print, float drop) {
    m_button = sceneObject().GetComponent<eng::Button>();
    m_print = &print;
    m_rest = print.anchoredPosition();
    m_drop = drop;
}

void ButtonFace::Update() {
    eng::Button* button = m_button.get();
    eng::RectTransform* print = m_print.get();
    if (button == nullptr || print == nullptr) return;
    const bool sunk = button->pressed();
    if (sunk == m_sunk) return;
    m_sunk = sunk;
    print->SetAnchoredPosition(sunk ? eng::Vec2{m_rest.x, m_rest.y - m_drop} : m_rest);
}
