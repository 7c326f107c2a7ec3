/*
 * Sets up the greeting popup and a camera tour with three stops, and hands both to GameManager,
 * switched off. DeclareFirstLines asks for the same speech lines ahead of time; both functions
 * read the same constants, so the texts can't drift apart.
 */
#include "content/city/plan.h"
#include "content/play/play_interface.h"
#include "content/sounds/sounds.h"
#include "engine/render/camera.h"
#include "kits/cameras/virtual_camera.h"

namespace content {
using namespace theme;

namespace {
constexpr const char* kGreeting = "Welcome to Alloy City.";
// The order matters: BuildFirstPlayTour pairs these by index with a food stall, a charger and a
// cash machine.
constexpr const char* kStops[] = {"Food stalls restore your health. Just walk up to one.",
                                  "Energy chargers refill your power for special moves.",
                                  "Visit the cash machines around the city to collect coins."};
}  // namespace

std::vector<AudioClipPtr> DeclareFirstLines() {
    std::vector<AudioClipPtr> lines{Line(kGreeting)};
    for (const char* text : kStops) lines.push_back(Line(text));
    return lines;
}

void BuildFirstPlayTour(GameplayScene& scene) {
    GameManager& game = scene.game;
    Object& screen = Screen(scene.panels, "StartPopup", order::Panels).SetActive(false);
    Object& plate = PopIn(Panel(screen, "Plate", Top(0, 90, 1000, 200)));
    Heading(plate, "Welcome to Alloy City", TopStrip(24, 90), 66, colors::Accent);
    Label(plate, "Look around. Your phone will ring soon.", BottomStrip(26, 56), 36);
    game.GameStartPopup = screen;
    game.GameStartPopupClip = Line(kGreeting);

    // Camera, captions and viewpoints hang below this object, so switching it off hides the whole
    // tour.
    Object& tour = scene.world.AddChild("Tour").SetActive(false);
    game.InteractableTutorialObject = tour;
    Object& view = tour.AddChild("Camera");
    auto& camera = view.Add<Camera>();
    camera.priority = 20;
    camera.layers = layers::World;
    view.Add<kits::CameraRig>().arc = 0.35f;
    game.InteractableTutorialDialogText = AddLetterbox(Screen(tour, "Captions", order::Panels));

    // Adds a stop to three parallel lists, so that one index gives its camera, text and clip. The
    // eye is 3.2 up and 7.5 along the spot's Z, looking at a point 1.4 above the spot.
    auto stop = [&](const city::Spot& spot, const char* text) {
        Vec3 eye = spot.At({3, 3.2f, 7.5f});
        Object& viewpoint = tour.AddChild("Stop", eye, LookRotation(spot.At({0, 1.4f, 0}) - eye)).SetActive(false);
        viewpoint.Add<kits::VirtualCamera>();
        game.InteractableTutorialCameras.push_back(viewpoint);
        game.InteractableTutorialTexts.push_back(text);
        game.InteractableTutorialClips.push_back(Line(text));
    };
    // The plan must have at least one place of each kind, as front() needs a list that isn't
    // empty.
    const city::Plan& plan = city::CityPlan();
    stop(plan.foodStalls.front(), kStops[0]);
    stop(plan.chargers.front(), kStops[1]);
    stop(plan.atms.front(), kStops[2]);
}

}  // namespace content
