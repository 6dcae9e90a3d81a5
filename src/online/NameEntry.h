#pragma once
// The name field of the rename panel: while enabled it takes the keyboard's text (eng::TextInput)
// every frame, keeps at most kMaxCharacters characters, draws the name with a caret, or with
// what the keyboard is still composing in its place, and hands it on when Return is pressed.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Text;
}

class NameEntry : public eng::Component {
public:
    // The server's limit: a longer name could only be refused.
    static constexpr size_t kMaxCharacters = 16;

    eng::Ref<eng::Text> m_tField;
    std::function<void(const std::string&)> m_onSubmit;

    const std::string& name() const { return name_; }
    void SetName(std::string name);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Draw();
    std::string name_;
    std::string composing_;  // as last drawn
};
