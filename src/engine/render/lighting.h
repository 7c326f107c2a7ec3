// The scene's sky and light.
#pragma once

#include "engine/render/listed.h"
#include "engine/render/resources.h"

namespace engine {

/// A sky and the light that comes with it, so that swapping one material turns day into night. The default is a fine
/// day.
struct SkyLook {
    Color zenith = Rgb(0x2f7fe0);
    Color horizon = Rgb(0xcfe6f5);  ///< also the colour of the haze
    Color cloud = kWhite;
    int cloudCount = 26, starCount = 0;
    Vec3 toSun = Normalize({0.45f, 0.72f, -0.53f});
    Color sunDisc = Rgb(0xfff8dc);  ///< alpha 0 hides it
    Color sunLight{0.52f, 0.44f, 0.3f, 1};
    Color skyLight{0.62f, 0.68f, 0.8f, 1}, groundLight{0.6f, 0.56f, 0.54f, 1};  ///< ambient, from above and below
    float fogStart = 50, fogEnd = 520;
    bool lampsLit = false;  ///< see slots::NightOnly
};
MaterialPtr MakeSky(std::string name, SkyLook look = {});

/// Every scene begins with no sky and white ambient light.
namespace lighting {
/// Without one, cameras show their background colour and the light is that of a fine day.
MaterialPtr Sky();
void SetSky(MaterialPtr sky);
/// Tints the sky's ambient light; white leaves it as it is.
Color Ambient();
void SetAmbient(Color color);
}  // namespace lighting

/// While it is on, it changes the sky's own sunlight and haze. A scene needs none.
class SunLight : public Listed<SunLight> {
public:
    Color tint = kWhite;
    float overcast = 0;  ///< from 0 to 1: greys the sky and draws the haze in
};

}  // namespace engine
