// The lit stage on which menus and shops show their models, and what their screens share.
#pragma once

#include "content/models/kit.h"
#include "content/ui/theme.h"

namespace engine {
class Camera;
}

namespace content {

/// A podium at the parent's origin, before a skyline. Only stage cameras see the Preview layer that it is on.
Object& BuildStage(Object& parent);
/// `shift` moves the podium to the right in the picture, in metres.
Camera& AddStageCamera(Object& parent, float distance = 8.2f, float shift = 0);
/// Holds models on the podium, and follows a swipe. Put it on the Preview layer once it is filled.
Object& AddTurntable(Object& parent, bool turnsByItself = true);
/// The swipe that turns the turntables.
void AddTurntablePad(Object& parent);
/// The hero, with the states "Idle", "Smash", "Cheer" and "Shop_" followed by a weapon category's name.
Object& AddStageHero(Object& parent, MaterialPtr material = {});
theme::Sprite HeroBust();

void AddLogo(theme::Node parent, theme::Place place, float size);
/// An opaque, softly lit ground for a screen without a camera.
Object& AddWallpaper(theme::Node parent);
/// The strip along the top of a menu or shop; returns its caption.
ui::Text& AddTopBar(theme::Node parent, std::string caption);
/// In the top bar's left corner, on Escape.
ui::Button& AddBackButton(theme::Node parent, Action action);
/// A captioned bar, `y` from the top of its panel; returns the part that fills.
ui::Image& AddStatBar(theme::Node panel, std::string caption, float y, Color color);

}  // namespace content
