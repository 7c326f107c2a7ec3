#pragma once

#include "core/prelude.h"

namespace game {

/// When switched on, throws copies of a model's parts about as they are posed, and switches itself off again.
/// The pieces tumble, shrink away and remove themselves.
class Shatter : public Component {
public:
    explicit Shatter(Ref<Object> model) : model(std::move(model)) {}

    Ref<Object> model;  ///< on or off
    Template blast;     ///< made at its object
    float speed = 5;    ///< metres a second
    float lifeTime = 3;

private:
    void OnSwitchOn() override;
    void OnLateFrame() override { Self().SetActive(false); }
};

}  // namespace game
