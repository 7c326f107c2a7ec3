// What lives in the city's streets.
#pragma once

#include "content/city/plan.h"
#include "content/scenes/gameplay.h"

namespace content {

/// Traffic, civilians, gangs, stations, rewards and weather.
void BuildCityLife(GameplayScene& scene);

namespace city {
void BuildTraffic(GameplayScene& scene);
void BuildStations(GameplayScene& scene);
void BuildWeather(GameplayScene& scene);

/// The template of the coins that an enemy drops; the player has 20 s to take them.
void CoinPack(Object& object);
}  // namespace city

}  // namespace content
