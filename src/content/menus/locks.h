#pragma once

#include "content/scenes/gameplay.h"
#include "content/ui/theme.h"
#include "menus/locks/lock_managers.h"

namespace content {

/// The seven lock managers, on `scene.managers`, and the panel that reopens an attack.
void BuildLocks(GameplayScene& scene);

/// Makes `button` the usable button of that row, and puts the lock that takes its place beside it, in the same spot.
/// `button` must not lie directly in a row, column or grid.
CheckStateWithConfig& AddAttackLock(GameManager& game, Object& button, const std::string& row, const theme::Face& face);

}  // namespace content
