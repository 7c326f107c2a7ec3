/*
 * Fills the game manager with what the player can turn into or take over. BuildForms runs the
 * seven form builders and stores their records, gives every stored form its buttons, hangs a
 * scanning beam on the active player, and then parks vehicles about the city. A Fleet holds the
 * one body, camera and screen that its kind of vehicle shares, and Park makes a pick-up point for
 * each parked one, with a look of its own for the shared body. Apart from the one that opens the
 * tray, the buttons call GameManager. The active player and the vehicle groups must exist
 * beforehand.
 */
#include "content/forms/city_forms.h"

#include "content/city/map_icons.h"
#include "content/city/plan.h"
#include "content/forms/form_frame.h"
#include "content/forms/form_tray.h"
#include "content/models/cars.h"
#include "content/models/rides.h"
#include "content/models/war_machines.h"
#include "content/play/play_interface.h"
#include "content/sounds/synth.h"
#include "engine/render/mesh_view.h"
#include "menus/locks/lock_managers.h"
#include "world/vehicles/pickable_car.h"

namespace content {
using namespace effects;
using namespace theme;

namespace {

const Color kScanColor = Rgb(palette::Cyan);

/// Form buttons lie among their form's controls, so that they come and go with them.
Object& AddFormButtons(const PlayerTransformation& form) {
    // Only the robot's group starts switched on; those of the other forms and of the vehicles
    // start off.
    return Group(form.PlayerCanvas, "TransformationButtons").SetActive(form.PlayerMode == PlayerMode::Robot);
}

void AddRobotButton(Object& buttons, Action action, float y) {
    RoundButton(buttons, std::move(action), RobotButtonFace(), TopLeft(24, y, 116, 116));
}

Object& AddTray(GameManager& game, const PlayerTransformation& form) {
    constexpr float kTop = kFormTrayTop, kSide = kFormCell;
    Object& buttons = AddFormButtons(form);
    const bool robot = form.PlayerMode == PlayerMode::Robot;
    // The robot is offered all seven choices and any other form in the list six, so 4 and 3
    // columns both come to two rows. At a cell of 110 and a gap of 8 the panel is 480 or 362 wide.
    const int columns = robot ? 4 : 3;
    Object& tray =
        PopIn(Panel(buttons, "Forms", TopLeft(156, kTop - 16, columns * (kSide + kFormGap) + kFormGap, 2 * kSide + 24)))
            .SetActive(false);
    Object& grid = Grid(tray, Fill(kFormGap), columns, kFormGap);
    int key = 0;
    for (const FormChoice& choice : kFormChoices) {
        // Counted before the form's own entry is skipped, so a number key means the same form
        // everywhere: in the eagle's tray, which lacks 4, the dragon is still 5.
        ++key;
        if (choice.mode == form.PlayerMode) continue;
        RoundButton(grid, ACTION(game, GameManager, TransformPlayer, choice.name),
                    {.label = choice.label,
                     .key = std::to_string(key),
                     .color = colors::Accent,
                     .picture = FormPicture(choice.mode)},
                    Sized(kSide, kSide));
    }
    // The captured reference is bound to the tray object, not to a local, so it outlives this
    // function for as long as the tray does.
    RoundButton(buttons, {"Tray(forms)", [&tray] { tray.SetActive(!tray.IsOn()); }},
                {"autorenew", "Forms", "T", colors::Accent}, TopLeft(24, kTop, 116, 116));
    // Closes a tray left open when the form was last in use.
    WhenOn(buttons, [&tray] { tray.SetActive(false); });
    // The Forms button ends at 460 + 116 = 576, so 584 leaves a gap of 8 below it.
    if (!robot) AddRobotButton(buttons, ACTION(game, GameManager, TransformPlayer, "Robot"), kTop + 124);
    return buttons;
}

void AddScan(GameManager& game) {
    game.ScanMaterial = MakeMaterial("Scan");
    game.ScanMaterial->SetTexture(slots::Main, MakeTexture("Scan", 1, 1, Rgb(palette::Blue, 0)));
    game.ScanMaterial->SetTexture(slots::Emission, MakeTexture("Scan glow", 1, 1, WithAlpha(kScanColor, .5f)));
    game.ScanMaterial->SetFloat(slots::TintMask, 1);
    // Hangs on the player who is active at this moment, so ActivePlayer must be set before
    // BuildForms runs.
    Object& scan = game.ActivePlayer->AddChild("Scan", {0, 2.2f, .4f}).SetActive(false);
    game.RobotScaningParticle = scan;
    // An upright blade of light that sweeps from side to side.
    Shape blade;
    // Every corner has x = 0, so the two triangles lie in one upright plane; they share the edge
    // from the origin to (0, -2.4, 6).
    blade.AddFace({{}, {0, 1.2f, 6}, {0, -2.4f, 6}}, WithAlpha(kScanColor, .45f));
    blade.AddFace({{}, {0, -2.4f, 6}, {0, -2.2f, 1.5f}}, WithAlpha(kScanColor, .45f));
    Object& beam = AddShape(scan, "Beam", blade.Turned(0, 14).Mirrored(), VeilMaterial());
    beam.Get<MeshView>()->castsShadow = false;
    beam.Add<Animator>(
        ControllerOf({Clip("Sweep", 1.2f).Key(0, {{"", {0, -38, 0}}}).Key(.5f, {{"", {0, 38, 0}}}).Loop()}));
    Streaks(kScanColor).Rate(70).Cone(22).Speed(9, 12).Life(.35f, .45f).AddTo(beam);
    // The scan hangs 2.2 up and .4 forward, so the rings start .1 above the player's origin and 3
    // ahead of it.
    Rings(kScanColor)
        .Rate(4)
        .Disc(0)
        .Speed(3)
        .Size(8)
        .Sizes({1, 1})
        .Life(.9f)
        .AddTo(scan.AddChild("Rings", {0, -2.1f, 2.6f}));
    AddSound(scan,
             synth::Effect("Scan", {{.wave = synth::Triangle,
                                     .from = 400,
                                     .to = 1500,
                                     .length = 3,
                                     .decay = 0,
                                     .vibrato = .2f,
                                     .tremolo = .6f,
                                     .wobbleRate = 9}}),
             .5f);

    // All four buttons share one place, the key G and one action, and differ in label and picture.
    // They start off; two shown together would lie on top of each other.
    const auto button = [&](PlayerMode form, const char* label) {
        return Ref(PopIn(RoundButton(game.ActivePlayerControls, ACTION(game, GameManager, ScanPickableCar),
                                     {.label = label, .key = "G", .color = colors::Good, .picture = FormPicture(form)},
                                     Bottom(-230, 150, 190, 190)))
                       .SetActive(false));
    };
    game.PickCarButton = button(PlayerMode::EnviromentCar, "Drive");
    game.PickHelicopterButton = button(PlayerMode::Helicopter, "Fly");
    game.PickAtvButton = button(PlayerMode::AtvBike, "Ride");
    game.SkateBoardButton = button(PlayerMode::skateBoard, "Skate");
}

/// The pick-up points of one kind of vehicle.
class Fleet {
public:
    /// `size` is that of a parked one; a flat one is walked over.
    Fleet(GameManager& game, Object& group, Driveable driveable, Vec3 size, const char* icon)
        : game(game),
          group(group),
          driveable(driveable),
          size(size),
          icon(icon),
          buttons(AddFormButtons(driveable.form.objects)) {
        // One group of buttons serves the whole fleet, because its vehicles share a canvas. There
        // is no tray here, so at 460 the robot button takes the place that the Forms button has on
        // the other screens.
        AddRobotButton(buttons, ACTION(game, GameManager, PickableCarToRobot), 460);
    }

    // Builds one pick-up point. Only the look and the place are its own: the body, canvas, cameras
    // and crosshairs are those of the fleet. The caller must still set the flag for the kind of
    // vehicle on the result.
    PickableCar& Park(const std::string& name, const city::Spot& spot, const Template& model) const {
        const PlayerTransformation& form = driveable.form.objects;
        Object& root = group.AddChild(name, spot.position, spot.Rotation()).SetLayer(layers::Station);
        auto& point = root.Add<PickableCar>();
        game.PickableCars.emplace_back(point);
        point.CarName = name;
        const Object& managers = game.Self();
        // A point gets the lock managers of all three kinds, since Park does not know which kind
        // it is building.
        point.carLocks = managers.Get<EnviromentCarsLockingManager>();
        point.helicopterLocks = managers.Get<HeliCopterLockingManager>();
        point.atvLocks = managers.Get<AtvBikeLockingManager>();
        // Reaches 2.5 past each side and 2 past each end: a street car of 1.9 by 4.4 gets 6.9 by
        // 8.4. Raised by half its height of 3, the box stands on the ground.
        point.PickableCollider = root.Add<BoxCollider>(Vec3(size.x + 5, 3, size.z + 4), kUp * 1.5f).SetTrigger();
        point.DriveableCar = form.Player;
        point.CarCanvas = form.PlayerCanvas;
        point.TransformationButtons = buttons;
        point.CarCamera = form.PlayerCamera;
        point.CarFrontCamera = form.PlayerFrontCamera;
        point.normalCrossHair = form.normalCrossHair;
        point.lockedCrossHair = form.lockedCrossHair;
        point.RayPoint = form.RayPoint;
        // The model is built twice, here for the shared body and below as the parked vehicle. This
        // one stays off, so that the looks of a whole fleet can lie under one body without showing
        // together.
        point.CarModel = driveable.models->AddChild(name).SetActive(false);
        model(*point.CarModel);

        Object& parked = root.AddChild("Parked").SetLayer(layers::Default);
        model(parked);
        // A height of 0, as the skateboard has, means no solid box, so nothing blocks the way over
        // it.
        if (size.y > 0) parked.Add<BoxCollider>(size, kUp * size.y / 2.f);
        // Has to follow the call that builds the parked model, which must have at least one mesh,
        // as the next line takes the first one's material. The marker hangs on the root and is not
        // among these.
        point.CarMeshes = parked.GetAllInChildren<MeshView>();
        point.MainMaterial = point.CarMeshes.front()->material;
        // Longer vehicles are seen from farther away: 110 for a street car 4.4 long, 60 for the
        // skateboard at 2.4.
        for (auto& view : point.CarMeshes) view->drawDistance = 25 * size.z;
        point.Particle = AddMarker(root);
        city::AddMapIcon(root, icon, Rgb(city::kVehicleSymbol.color));
        return point;
    }

private:
    /// An arrow that turns and bobs over the vehicle.
    Object& AddMarker(Object& root) const {
        // Depends on nothing of the vehicle, so one mesh can serve every marker; only its height
        // over the vehicle differs.
        const MeshPtr arrow = Cached("Pick-up arrow", [] {
            return (Cone(.55f, .7f, Glow(palette::Cyan), 4).Turned(180) +
                    Box({.32f, .5f, .32f}, Glow(palette::White)).At(0, .6f, 0))
                .ToMesh();
        });
        Object& marker = AddMesh(root, "Marker", arrow, {}, kUp * (size.y + 2)).SetLayer(layers::Effects);
        marker.Get<MeshView>()->drawDistance = 120;
        marker.Get<MeshView>()->castsShadow = false;
        marker.Add<Animator>(Cached("Pick-up bob", [] {
            return ControllerOf({Clip::Cycle("Bob", 1.4f, 4, [](float lap) {
                // Turn and height are a quarter of a lap apart: at lap 0 the arrow is turned 40
                // degrees at middle height, at .25 it faces ahead and is .25 up.
                return Pose{{"", {0, 40 * std::cos(2 * kPi * lap), 0}, kUp * .25f * std::sin(2 * kPi * lap)}};
            })});
        }));
        return marker;
    }

    GameManager& game;
    Object& group;
    Driveable driveable;
    Vec3 size;
    const char* icon;
    Object& buttons;
};

void ParkVehicles(GameplayScene& scene) {
    using namespace palette;
    GameManager& game = scene.game;
    Object &world = *game.AllPlayers, &screens = *game.AllControls;
    const city::Plan& plan = city::CityPlan();
    constexpr uint32_t kPaints[] = {Orange, Blue, Red, Yellow, Teal, White, Purple, Green, Pink, Navy, Lime, Crimson};
    // One of each waits by the plaza; the others thin out toward the shore.
    const auto kerb = [&](int nth) { return plan.parkingSpots.at(nth + nth * nth / 5); };

    const Fleet cars(game, *game.EnviromentCars, BuildStreetCar(world, screens), {1.9f, 1.3f, 4.4f}, city::kCarIcon);
    const std::tuple<const char*, StreetCar, uint32_t> kCars[] = {
        {"Red_SportsCar", StreetCar::Sports, Red},          {"Blue_SportsCar", StreetCar::Sports, Blue},
        {"Green_SportsCar", StreetCar::Sports, Green},      {"Yellow_SportsCar", StreetCar::Sports, Yellow},
        {"Green_GangsterCar", StreetCar::Gangster, Forest}, {"Blue_GangsterCar", StreetCar::Gangster, Navy},
        {"Yellow_GangsterCar", StreetCar::Gangster, Amber}, {"Red_FireCar", StreetCar::Fire, Red}};
    for (int i = 0; i < std::ssize(kCars); ++i) {
        // Steps of 3 through eight entries visit each once, as 3 and 8 have no common factor: 0,
        // 3, 6, 1, 4, 7, 2, 5. So the kinds are mixed along the kerb rather than parked in table
        // order.
        const auto& car = kCars[i * 3 % std::size(kCars)];
        PickableCar& point = cars.Park(std::get<0>(car), kerb(2 * i),
                                       [&](Object& model) { AddStreetCar(model, std::get<1>(car), std::get<2>(car)); });
        point.isCar = true;
        // Only the model on the driven body gets turning wheels; the parked copy stays still.
        SpinWheels(*point.CarModel, kCarWheelRadius);
    }

    const Fleet atvs(game, *game.AtvBikeInEnv, BuildAtv(world, screens), {1.8f, 1.1f, 2.6f}, city::kBikeIcon);
    for (int i = 0; i < 12; ++i) {
        PickableCar& point = atvs.Park(fmt::format("AtvBike_{}", i + 1), kerb(i < 8 ? 2 * i + 1 : i + 8),
                                       [&](Object& model) { AddRide(model, Ride::Atv, kPaints[i]); });
        point.IsAtvBike = true;
        SpinWheels(*point.CarModel, .47f);
    }

    const Fleet helicopters(game, *game.helicopterInEnv, BuildHelicopter(world, screens), {1.8f, 2.6f, 5.4f},
                            city::kHelicopterIcon);
    for (size_t i = 0; i < 11; ++i) {
        const std::string name = fmt::format("Helicopter_{}", i + 1);
        // Helicopter 4 draws White as its first paint, so its second colour becomes Red to keep
        // the two apart.
        const MaterialPtr livery = SkinMaterial(
            name, Skin(name, {kPaints[(i + 1) % 12], i == 4 ? Red : White, Amber, Gunmetal, Black, Cyan, Sky}));
        // Helipads are filled first, then every third roof from the third on. With 4 helipads,
        // helicopter 4 gets roof 2, 5 gets roof 5 and the last, 10, gets roof 20, so the plan must
        // have that many roofs.
        const city::Spot& spot =
            i < plan.helipads.size() ? plan.helipads[i] : plan.roofs.at(3 * (i - plan.helipads.size()) + 2);
        PickableCar& point = helicopters.Park(name, spot, [&](Object& model) { AddHelicopter(model, livery); });
        point.isHelicopter = true;
        SpinRotors(*point.CarModel);
    }

    // Shares the group of the ATVs, so the group alone does not tell the kind; isSkateBoard does.
    const Fleet boards(game, *game.AtvBikeInEnv, BuildSkateboard(world, screens), {.7f, 0, 2.4f}, city::kBoardIcon);
    PickableCar& board =
        boards.Park("Skateboard", {{-15, 0, 17}, 60}, [](Object& model) { AddRide(model, Ride::Skateboard, Magenta); });
    board.isSkateBoard = true;
    SpinWheels(*board.CarModel, .12f);
}

}  // namespace

void BuildForms(GameplayScene& scene) {
    GameManager& game = scene.game;
    for (auto build :
         {BuildArmedCar, BuildStuntBike, BuildHoverBike, BuildEagle, BuildDragon, BuildTiger, BuildSnake}) {
        const Form form = build(*game.AllPlayers, *game.AllControls);
        game.playerTransformations.push_back(form.objects);
        game.playerTransformationAnimations.push_back(form.effects);
    }
    // Goes over the whole list, so a form stored before this function ran gets its buttons too.
    for (PlayerTransformation& form : game.playerTransformations) form.TransformationButtons = AddTray(game, form);
    // Must follow the loop above, which sets the buttons that are read here.
    game.ActivePlayerTransformationButton = game.playerTransformations.front().TransformationButtons;
    AddScan(game);
    ParkVehicles(scene);
}

}  // namespace content
