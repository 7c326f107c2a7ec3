// The career: its fighters, its screens in play, and its level list.
#pragma once

#include "content/ui/theme.h"
#include "missions/career/mode_level.h"

namespace game {
class MainMenu;
}

namespace content {
struct GameplayScene;

/// One of the four kinds, switched off. Each `rank` of a batch takes a place of its own beside the player.
engine::Object& AddCareerFighter(engine::Object& parent, game::EnemyTypes kind, int rank);
theme::Sprite FighterPortrait(game::EnemyTypes kind);
/// What the level list picks its thumbnails from; a level's cover in play shows the same pick.
std::vector<theme::Sprite> LevelPictures();
/// A level's picture before an evening sky, as its card in the list shows it. Returns the picture, to be filled.
engine::ui::Image& AddLevelPicture(theme::Node parent, theme::Place place);
/// The template of the open world's evil robot.
void MakeEvilRobot(engine::Object& object);

/// Builds nothing outside the career mode. It comes after the features that a career does without.
void BuildCareer(GameplayScene& scene);
void BuildCareerLevelList(game::MainMenu& menu, engine::Object& screen);

}  // namespace content
