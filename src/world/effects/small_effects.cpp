/*
 * Turns, scrolls and switches scene objects, with both frame steps scaled by the frame's time so
 * that speed does not depend on the frame rate.
 */
#include "world/effects/small_effects.h"

#include "engine/render/lighting.h"
#include "engine/render/mesh_view.h"

namespace game {

void RotateAroundObjec::OnFrame() {
    const Quat turn = AngleAxis(speedMod * timing::Delta(), kUp);
    const Vec3 pivot = target->Position();
    // The offset and the rotation take the same turn, which keeps the distance and the side shown
    // to the target.
    Self().SetPose(pivot + turn * (Self().Position() - pivot), turn * Self().Rotation());
}

void TextureUVOffset::OnFrame() {
    offset += scrollOfset * speed * timing::Delta();
    renderer->material->uvOffset = offset;
}

void SkyboxChanger::OnSwitchOn() { lighting::SetSky(SkyboxMaterial); }

void DemoEnemies::ActivateEnemies(bool State) {
    Enemies->SetActive(State);
    DeactivateButton->SetActive(State);
    ActivateButton->SetActive(!State);
}

}  // namespace game
