#pragma once

#include "engine/core.h"

namespace kits {

/// The stages of one effect, for an animation's events to set off. Any of them may be empty.
class EffectEvent : public engine::Component {
public:
    engine::Ref<engine::Object> effect, additionalEffect, characterEffect, characterEffect2;

    void ActivateEffect() { Restart(effect); }
    void ActivateAdditionalEffect() { Restart(additionalEffect); }
    void ActivateCharacterEffect() { Restart(characterEffect); }
    void ActivateCharacterEffect2() { Restart(characterEffect2); }

private:
    static void Restart(const engine::Ref<engine::Object>& stage) {
        if (stage) stage->SetActive(false).SetActive(true);
    }
};

}  // namespace kits
