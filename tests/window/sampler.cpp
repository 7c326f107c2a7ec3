// A little of everything that the engine does, in a real window. A click on its button saves a picture and quits.
// Given a second file, it keeps there the number of frames run so far.
#include <fstream>

#include "app/application.h"
#include "content/animations/biped_clips.h"
#include "content/effects/effects.h"
#include "content/models/robots.h"
#include "content/ui/theme.h"
#include "engine/animation/controller.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"

using namespace content;

namespace {

/// Tells a script whether the window is playing or waiting.
class FrameTally : public Component {
public:
    std::filesystem::path file;

private:
    void OnFrame() override {
        // Whole or not at all, for a reader that may come at any moment.
        std::ofstream(file.string() + ".new") << ++frames;
        std::filesystem::rename(file.string() + ".new", file);
    }
    int frames = 0;
};

void BuildSampler(Action onClick) {
    lighting::SetSky(MakeSky("Day"));
    NewObject("Camera", {3, 4, -9}).LookAt({0, 1, 1}).Add<Camera>();
    Object& ground = NewObject("Ground");
    AddShape(ground, "Lawn", Tile({40, 40}, palette::Grass));
    ground.Add<BoxCollider>(Vec3(40, 1, 40), Vec3(0, -0.5f, 0));
    ground.Add<NavSurface>().Bake({{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {-20, 0, -20}, {20, 0, 20}, {20, 0, -20}});
    effects::Add(ground, "Fire", effects::Fire(), {5, 0, 3});
    for (int i = 0; i < 5; ++i) {
        Object& crate = NewObject("Crate", {-4 + 0.3f * i, 2 + 1.5f * i, 3}, Euler(20.f * i, 30.f * i, 0));
        AddShape(crate, "Look", Box(Vec3(1), palette::Tan, 0.05f));
        crate.Add<BoxCollider>(Vec3(1));
        crate.Add<Body>();
    }
    Object& hero = NewObject("Hero", {2, 0, 6});
    AddHero(hero);
    hero.Add<Animator>(ControllerOf({clips::Gait(2, kHeroLegLength)}));
    hero.Add<NavAgent>().speed = 2;

    Object& screen = theme::Screen(NewObject("Interface"), "Screen");
    theme::Heading(screen, "Alloy <color=#FFB821>City</color>", theme::Top(0, 40, 900, 120), 96);
    theme::Stick(screen);
    theme::TextButton(screen, "Done", theme::BottomRight(60, 60, 360, 120), std::move(onClick));
}

}  // namespace

int main(int argc, char** argv) {
    app::Display display({"Sampler"});
    Game sampler;
    Action done{"Done", [&] {
                    display.Draw();
                    WritePng(display.renderer.ReadPicture(), argv[1]);
                    RequestQuit();
                }};
    Build([&] {
        BuildSampler(done);
        if (argc > 2) NewObject("Tally").Add<FrameTally>().file = argv[2];
    });
    FindComponent<NavAgent>()->SetDestination({-1, 0, -3});
    app::Play(sampler, display);
    return TakeFaults().empty() ? 0 : 1;
}
