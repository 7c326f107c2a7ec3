#include "engine/render/lighting.h"

#include "engine/scene/world.h"
#include "engine/stages.h"

namespace engine {
namespace {

struct SceneLight {
    MaterialPtr sky;
    Color ambient = kWhite;
};

/// The next scene sets its light while it is built, and the current one keeps its own until then.
struct Lights {
    SceneLight current, next;
};

SceneLight& Light() {
    auto& lights = PerGame<Lights>();
    return PerGame<World>().BuildingNextScene() ? lights.next : lights.current;
}

}  // namespace

MaterialPtr MakeSky(std::string name, SkyLook look) {
    auto material = MakeMaterial(std::move(name), Shading::Sky);
    material->sky = std::make_shared<SkyLook>(look);
    return material;
}

MaterialPtr lighting::Sky() { return Light().sky; }
void lighting::SetSky(MaterialPtr sky) { Light().sky = std::move(sky); }
Color lighting::Ambient() { return Light().ambient; }
void lighting::SetAmbient(Color color) { Light().ambient = color; }

void stages::TakeNextSceneLighting() {
    auto& lights = PerGame<Lights>();
    lights.current = std::exchange(lights.next, {});
}

}  // namespace engine
