// The screens of the game-play scene that belong to no one form or mode.
#pragma once

#include "content/scenes/gameplay.h"
#include "content/ui/theme.h"

namespace content {

/// Health, coins, hints, the pause screen and the manager's small effects.
void BuildPlayInterface(GameplayScene& scene);
/// The completion panel and its steps, and the offers of coins for a video.
void BuildRewardPanels(GameplayScene& scene);
/// The greeting, then the tour's lines, which are heard in the city's first seconds. Declared before the rest of the
/// scene, so that the speech thread makes them while the scene is built.
std::vector<engine::AudioClipPtr> DeclareFirstLines();
/// The start popup and the camera tour of the city's stations.
void BuildFirstPlayTour(GameplayScene& scene);

/// A camera that takes over from the player's while its object is on.
Object& AddSceneCamera(Object& parent, int priority, Vec3 position = {}, Vec3 target = kForward);
/// Black bars above and below; returns the text in the lower one.
ui::Text& AddLetterbox(Object& screen);
/// The hero, from the waist up.
ui::Sprite HeroPortrait();
/// These run `call` at every switch-on or switch-off of the object.
void WhenOn(Object& object, std::function<void()> call);
void WhenOff(Object& object, std::function<void()> call);

}  // namespace content
