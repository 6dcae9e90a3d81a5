/*
 * Makes one template per name in kCharacterNames. A template is a closure that builds a new image
 * object with its own animator at each call, and the animator's frames reach the image through a
 * sink that loads the named sprite. GameOver::DropCharacter picks a template by index and sets
 * "Die" on the copy.
 */
#include "ui/gameover/GameOverCharacter.h"

#include <string>

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
// Names in DataMgr::CHARACTER order; the art folders carry the same names.
constexpr const char* kCharacterNames[] = {"Zubo", "Kemlo", "Nubbi", "Fippa", "Yorri"};
constexpr float kSize = 180;
// Idle: four beats of standing, one blink.
constexpr int kIdleStandFrames = 4;
constexpr float kIdleSeconds = 2.5f;
// Falling: a flailing wobble of ±8 degrees, twice a second.
constexpr float kWobbleSeconds = 0.5f;
constexpr float kWobbleDegrees = 8;

void BuildAnimator(eng::Animator& animator, const std::string& folder) {
    animator.AddBool("Die");
    eng::AnimatorState& idle = animator.AddState("Idle", kIdleSeconds);
    // Repeating the stand sprite sets the ratio of standing to blinking, four frames to one.
    for (int i = 0; i < kIdleStandFrames; ++i) idle.frames.push_back(folder + "Stand");
    idle.frames.push_back(folder + "Blink");
    eng::AnimatorState& die = animator.AddState("Die", kWobbleSeconds);
    die.frames.push_back(folder + "Fall");
    // The first and last keys hold the same angle, so the wobble repeats without a jump.
    die.keys = {{0.0f, {}, -kWobbleDegrees, {}}, {0.5f, {}, kWobbleDegrees, {}}, {1.0f, {}, -kWobbleDegrees, {}}};
    animator.AddTransition("", "Die").If("Die");
}

eng::ObjectTemplate CharacterTemplate(const std::string& name) {
    // The name is captured by value because the closure outlives this call and the temporary
    // string passed to it.
    return [name] {
        const std::string folder = "Character/" + name + "/";
        eng::SceneObject* root = eng::CreateObject("Character_" + name);
        eng::RectTransform::Of(*root).SetSizeDelta({kSize, kSize});
        auto* image = root->AddComponent<eng::Image>();
        image->SetSprite(eng::Resources::Load<eng::Sprite>(folder + "Stand"));
        auto* animator = root->AddComponent<eng::Animator>();
        BuildAnimator(*animator, folder);
        // The sink keeps a plain pointer to the image, which works because image and animator
        // belong to the same object.
        animator->SetFrameSink(
            [image](const std::string& sprite) { image->SetSprite(eng::Resources::Load<eng::Sprite>(sprite)); });
        return root;
    };
}
}  // namespace

std::vector<eng::ObjectTemplate> GameOverCharacters() {
    std::vector<eng::ObjectTemplate> out;
    for (const char* name : kCharacterNames) out.push_back(CharacterTemplate(name));
    return out;
}
