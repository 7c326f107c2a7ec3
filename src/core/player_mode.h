/*
 * Lists the player's forms and turns each into its name by table lookup.
 */
#pragma once

#include <string_view>

namespace game {

/// The player's form.
enum class PlayerMode {
    Robot,
    Vehicle,
    Eagle,
    StuntBike,
    Snake,
    Tiger,
    Dragon,
    AtvBike,
    EnviromentCar,
    Helicopter,
    skateBoard,
    ScifiBike,
};

constexpr std::string_view NameOf(PlayerMode mode) {
    // Indexed by the enumerator's value, so both lists must keep the same order: Eagle is 2 and
    // picks the third name.
    constexpr std::string_view kNames[] = {"Robot",         "Vehicle",    "Eagle",      "StuntBike",
                                           "Snake",         "Tiger",      "Dragon",     "AtvBike",
                                           "EnviromentCar", "Helicopter", "skateBoard", "ScifiBike"};
    return kNames[static_cast<int>(mode)];
}

}  // namespace game
