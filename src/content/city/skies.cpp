/*
 * Supplies the three sky materials of the city, for day, dusk and night. Each function asks for
 * its material under a cache key of its own and passes MakeSky just the settings it names; fields
 * left out keep the defaults of the settings type.
 */
#include "content/city/city.h"
#include "engine/render/lighting.h"

namespace content::city {

MaterialPtr DaySky() {
    return Cached("Day sky", [] { return MakeSky("Day", {.fogStart = 70, .fogEnd = 700}); });
}

MaterialPtr DuskSky() {
    // Dusk has the shortest sight of the three: its fog runs from 25 to 260, against 70 to 700 by
    // day and 50 to 620 at night.
    return Cached("Dusk sky", [] {
        return MakeSky("Dusk", {.zenith = Rgb(0x241a5e),
                                .horizon = Rgb(0xb4548f),
                                .cloud = Rgb(0xd98aa8),
                                .starCount = 120,
                                .toSun = Normalize({-0.5f, 0.55f, -0.65f}),
                                .sunLight = {0.55f, 0.36f, 0.28f, 1},
                                .skyLight = {0.5f, 0.48f, 0.72f, 1},
                                .groundLight = {0.46f, 0.38f, 0.5f, 1},
                                .fogStart = 25,
                                .fogEnd = 260,
                                .lampsLit = true});
    });
}

MaterialPtr NightSky() {
    return Cached("Night sky", [] {
        // Designated initializers must follow the order in which the fields are declared, so a new
        // setting has to go in at its proper place.
        return MakeSky("Night", {.zenith = Rgb(0x070b26),
                                 .horizon = Rgb(0x28356b),
                                 .cloud = Rgb(0x39467c),
                                 .cloudCount = 12,
                                 .starCount = 420,
                                 .toSun = Normalize({-0.45f, 0.55f, 0.6f}),
                                 .sunDisc = Rgb(0xdfe8ff, 0.9f),
                                 .sunLight = {0.13f, 0.16f, 0.23f, 1},
                                 .skyLight = {0.3f, 0.35f, 0.55f, 1},
                                 .groundLight = {0.36f, 0.32f, 0.42f, 1},
                                 .fogStart = 50,
                                 .fogEnd = 620,
                                 .lampsLit = true});
    });
}

}  // namespace content::city
