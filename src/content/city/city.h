// The city as it is seen and walked.
#pragma once

#include "content/city/plan.h"
#include "engine/render/resources.h"
#include "engine/scene/object.h"

namespace content::city {

/// Adds the ground, buildings, sea, colliders and boundary, and the navigation mesh unless it is only a backdrop.
/// The scene sets its own sky.
Object& BuildCity(Object& parent, bool navigation = true);

MaterialPtr DaySky();
MaterialPtr DuskSky();
MaterialPtr NightSky();

/// The flat picture of the maps, north up; it reaches kMapHalf from the origin.
TexturePtr MapPicture();
inline constexpr float kMapHalf = 340;
inline constexpr uint32_t kMapSea = 0x1F5A8C;

}  // namespace content::city
