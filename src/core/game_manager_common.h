// What all of the game-play manager's source files need.
#pragma once

#include "core/config/byte_brew_config.h"
#include "core/cross_scene.h"
#include "core/game_manager.h"
#include "core/global_timer.h"
#include "core/sound/sound_manager.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "missions/map/game_ui.h"
#include "missions/map/route_guide.h"
#include "missions/quests/quest_data.h"
#include "services/ads/ad_panels.h"
#include "services/ads/ads_manager_wrapper.h"
#include "services/analytics/byte_brew_manager.h"
