#pragma once

#include "engine/scene/object.h"

namespace content::city {

/// The maps lie far under the city.
inline constexpr float kMapHeight = -100;

/// A kind of place in the full map's legend.
struct MapSymbol {
    const char *label, *icon;
    uint32_t color;
};
inline constexpr MapSymbol kFoodSymbol{"Food", "food", 0xFF8F70}, kChargerSymbol{"Energy", "flash", 0x4FE3FF},
    kAtmSymbol{"Cash", "cash-usd", 0x8BE05A}, kGiftSymbol{"Reward", "gift", 0xF58FE0},
    kHealthSymbol{"Health", "heart", 0x9BDB45}, kVehicleSymbol{"Vehicles", "car", 0xF3F5F7},
    kGangSymbol{"Gang", "emoticon-devil", 0xFF5548}, kRingSymbol{"Ring fight", "trophy", 0xFFD640};

/// The icons of the parked vehicles, which share the vehicles' colour on the maps.
inline constexpr const char *kCarIcon = "car", *kBikeIcon = "motorbike", *kHelicopterIcon = "fan", *kBoardIcon = "run";

/// A child that marks the object on both maps while it is on. A pinned icon is larger, and waits at the minimap's rim.
engine::Object& AddMapIcon(engine::Object& object, std::string icon, engine::Color color, bool pinned = false);
/// Marks where the stations are, without them: for a scene that has the city but not its life.
void AddStationIcons(engine::Object& parent);

}  // namespace content::city
