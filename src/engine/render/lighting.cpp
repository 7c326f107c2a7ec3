#include "engine/render/lighting.h"

#include "engine/stages.h"

namespace engine {
namespace {

struct SceneLight {
    MaterialPtr sky;
    Color ambient = kWhite;
};

}  // namespace

MaterialPtr MakeSky(std::string name, SkyLook look) {
    auto material = MakeMaterial(std::move(name), Shading::Sky);
    material->sky = std::make_shared<SkyLook>(look);
    return material;
}

MaterialPtr lighting::Sky() { return PerGame<SceneLight>().sky; }
void lighting::SetSky(MaterialPtr sky) { PerGame<SceneLight>().sky = std::move(sky); }
Color lighting::Ambient() { return PerGame<SceneLight>().ambient; }
void lighting::SetAmbient(Color color) { PerGame<SceneLight>().ambient = color; }

void stages::ResetLighting() { PerGame<SceneLight>() = {}; }

}  // namespace engine
