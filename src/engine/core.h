// What every component needs.
#pragma once

#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/scene/event.h"
#include "engine/scene/fault.h"
#include "engine/scene/object.h"
#include "engine/scene/per_game.h"
#include "engine/scene/scene.h"
#include "engine/scene/timing.h"
