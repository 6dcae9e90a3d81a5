#pragma once
// The store's rows, a page at a time: the rows of every mini-game do not fit on a phone
// screen at a readable size, so the store shows kRowsPerPage of them with page buttons.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

class StorePages : public eng::Component {
public:
    static constexpr int kRowsPerPage = 4;

    std::vector<eng::SceneObject*> m_lPages;
    eng::Text* m_tPageNumber = nullptr;

    void Turn(int step);
    void Show(int page);
    int page() const { return m_nPage; }

protected:
    void Awake() override;

private:
    int m_nPage = 0;
};
