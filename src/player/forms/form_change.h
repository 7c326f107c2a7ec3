// What a change of form is made of, in game play and in the tutorial.
#pragma once

#include <optional>

#include "player/forms/form_records.h"

namespace game {

/// The form that a button names.
std::optional<PlayerMode> FormNamed(const std::string& name);
/// The two halves of the effect. A form that has no record is skipped.
Routine FoldAway(const std::vector<PlayerTransformationAnimation>& records, PlayerMode form);
Routine Unfold(const std::vector<PlayerTransformationAnimation>& records, PlayerMode form);
void TakePlaceOf(Object& body, const Object& place);

}  // namespace game
