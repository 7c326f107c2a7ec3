/*
 * Builds the screens on which players leaf through models beside a name and four stat bars. Each
 * priced showroom passes a list of entries to one template, which makes a stats component and a
 * switched-off turntable per entry and hands both lists to the carousel. The weapon dialog works
 * alike but has no prices, and its turntables stand in a studio of their own, filmed into a
 * texture that the dialog shows. Stats, models and bar captions are matched by position alone, so
 * their orders must stay in step.
 */
#include "content/menus/showroom.h"

#include "content/animations/biped_clips.h"
#include "content/menus/shop_screen.h"
#include "content/menus/stage.h"
#include "content/models/rides.h"
#include "content/models/robots.h"
#include "content/models/weapons.h"
#include "content/sounds/sounds.h"
#include "core/utility/scene_helpers.h"
#include "engine/animation/controller.h"
#include "engine/render/camera.h"
#include "menus/main_menu.h"
#include "menus/shop/carousels.h"

namespace content {

using namespace theme;
using Category = InventoryCategory;

namespace {

using Captions = std::array<const char*, 4>;
// Captions pair by index with the bar values and the carousel's fillers. Moving a caption means
// moving the matching number in each list that uses the set.
constexpr Captions kFighterBars{"POWER", "DAMAGE", "RANGE", "RELOAD"},
    kMoverBars{"SPEED", "HANDLING", "BRAKING", "FUEL"};

// One item of a priced carousel. The bars are fractions of a full bar, in the order of the
// screen's captions, and the model is a function that fills a turntable while the screen is built.
struct Entry {
    std::string name;
    std::array<float, 4> bars;
    int price;  ///< 0 is open from the start
    Template model;
};

// Stores the fillers in caption order. Rows are 52 apart, so a top of 116 puts them at 116, 168,
// 220 and 272.
void AddBars(Showcase& showcase, Node panel, const Captions& captions, float top) {
    const Color tints[] = {colors::Accent, colors::Bad, colors::Energy, colors::Good};
    for (int i = 0; i < 4; ++i) showcase.fillers[i] = AddStatBar(panel, captions[i], top + 52 * i, tints[i]);
}

// Stats and Carousel choose the concrete components; the lists and the wiring go through
// PricedStats and PricedCarousel. The class name only prefixes the buttons' action names, as in
// "RobotSelection.Buy", so nothing but care keeps it in line with Carousel.
template <class Stats, class Carousel>
Object& BuildShowroom(Object& parent, const ShowroomWiring& wiring, const std::string& className,
                      const std::string& key, const Captions& captions, const std::vector<Entry>& entries) {
    Object& screen = Screen(parent, "Showroom");
    std::vector<Ref<PricedStats>> records;
    ObjectList models;
    for (const Entry& entry : entries) {
        auto& stats = screen.Add<Stats>();
        // The size before the append is the entry's own position, 0 for the first. A screen's
        // entries share one key and differ by this index, so inserting an entry shifts the index
        // of those after it.
        stats.Index = static_cast<int>(records.size());
        stats.Name = entry.name;
        stats.bars = entry.bars;
        stats.Key = key;
        stats.UnlockPrice = entry.price;
        stats.DefaultUnlockedItem = entry.price == 0;
        records.emplace_back(stats);
        // The turntables all stand at the same origin, so two switched on together would show one
        // model inside the other.
        Object& turntable = AddTurntable(screen).SetActive(false);
        entry.model(turntable);
        // The layer is set after the model is in place, for it has to reach the model's parts:
        // stage cameras draw nothing but Preview.
        models.emplace_back(turntable.SetLayerDeep(layers::Preview));
    }
    PricedCarousel& carousel = screen.Add<Carousel>();
    // Position i in one list belongs to position i in the other.
    carousel.entries = records;
    carousel.models = models;
    carousel.MainMenuController = wiring.menu;
    carousel.NextButton = wiring.nextButton;
    carousel.NoCashWindow = wiring.noCashWindow;
    // The Next button comes from the caller and is not part of this screen. A visit that ends on a
    // locked entry would leave it hidden, so going off resets the list and then switches the
    // button on again.
    auto& visits = screen.Add<OnEnableDisableGameObject>();
    visits.onEnableGameObject.Subscribe(carousel, &PricedCarousel::Update);
    visits.onDisableGameObject.Subscribe(carousel, [&carousel] {
        carousel.ResetList();
        SetAllActive({carousel.NextButton}, true);
    });

    Object& panel = Panel(screen, "Stats", Right(30, 120, 440, 340));
    carousel.nameText = Heading(panel, "", TopStrip(22, 60, 28), 48, colors::Accent, kAlignLeft);
    AddBars(carousel, panel, captions, 116);
    IconButton(screen, "chevron-left", Bottom(-330, 50, 130, 110),
               {className + ".PreviousItem", [&carousel] { carousel.PreviousItem(); }}, "Left");
    IconButton(screen, "chevron-right", Bottom(330, 50, 130, 110),
               {className + ".NextItem", [&carousel] { carousel.NextItem(); }}, "Right");
    // Opaque, for the stage's lamp behind it would show through as a dark box.
    Label(Panel(screen, "Owned", Bottom(0, 50, 460, 110), WithAlpha(colors::Panel, 1)),
          "<icon=check-circle> IN YOUR COLLECTION", Fill(20), 32, colors::Good)
        .bold = true;
    // The buy button in this group has the same place and size as the owned plate, which stays on.
    // It is the group's switch that decides which of the two is seen.
    carousel.Locked = Group(screen, "Locked");
    Heading(carousel.Locked, "<icon=lock>", Center(0, 0, 200, 200), 150, colors::Accent);
    ui::Button& buy = TextButton(carousel.Locked, "", Bottom(0, 50, 460, 110),
                                 {className + ".Buy", [&carousel] { carousel.Buy(); }}, Tone::Good, "B");
    // The lock tells how the purchase went: still on means that it failed. The handler therefore
    // has to run after the button's own Buy action.
    buy.onClick.Subscribe(carousel,
                          [&carousel] { audio::Play(carousel.Locked->IsOn() ? sounds::Denied() : sounds::Cash()); });
    carousel.PriceTag = buy.Self().GetInChildren<ui::Text>();
    return screen;
}

// Scales any design to a height of 2.45, so one 3.5 high is shrunk to 0.7. The design is held by
// reference and must outlive the template; the animation controller is cached and shared by the
// robots.
Template Rival(const RobotDesign& design) {
    return [&design](Object& stand) {
        Object& robot = stand.AddChild(design.name).SetLocalScale(Vec3(2.45f / design.height));
        AddRobot(robot, design);
        robot.Add<Animator>(Cached("Showroom robot", [] { return ControllerOf({clips::FightIdle()}); }));
    };
}

/// It wears the equipped skin.
Template Form(Category category) {
    // The material is looked up when the stand is filled, not when the entry is listed.
    return [=](Object& stand) { AddFormPreview(stand, category, PlayMaterial(SkinSetOf(category))); };
}

/// One of the city's cars that the robot can take over, as it stands parked.
Template StreetRide(StreetCar car, uint32_t color) {
    return [=](Object& stand) {
        Object& model = stand.AddChild("Street car").SetLocalScale(Vec3(0.8f));
        AddStreetCar(model, car, color);
    };
}

// Adds a gun's stats and its turntable to the inventory, at the same position in each list.
// `middle` is the model's centre before scaling; moving the stand back by it, scaled, puts that
// centre on the turning axis. For the pistol, 0.12 along z at scale 4 becomes a shift of -0.48.
void AddGun(GunInventory& guns, Object& studio, const char* name, std::array<float, 4> bars,
            std::optional<WeaponModel> weapon, float scale, Vec3 middle) {
    auto& stats = guns.Self().Add<GunStats>();
    stats.Name = name;
    stats.bars = bars;
    guns.GunsData.emplace_back(stats);
    Object& turntable = AddTurntable(studio).SetActive(false);
    Object& stand = turntable.AddChild(name, -middle * scale).SetLocalScale(Vec3(scale));
    // Bare hands have no weapon model, so the hero is shown in a fighting stance instead.
    if (weapon) {
        AddWeapon(stand, *weapon);
    } else {
        AddHero(stand);
        stand.Add<Animator>(ControllerOf({clips::FightIdle()}));
    }
    guns.models.emplace_back(turntable);
}

void AddGuns(GunInventory& guns, Object& studio) {
    AddGun(guns, studio, "Bare Hands", {0.5f, 0.4f, 0.1f, 1}, {}, 0.62f, {0, 1.3f, 0});
    AddGun(guns, studio, "Pistol", {0.35f, 0.4f, 0.5f, 0.8f}, WeaponModel::Pistol, 4, {0, 0.05f, 0.12f});
    AddGun(guns, studio, "Rifle", {0.65f, 0.6f, 0.9f, 0.55f}, WeaponModel::Rifle, 2.1f, {0, 0.05f, 0.25f});
    AddGun(guns, studio, "SMG", {0.5f, 0.45f, 0.5f, 0.9f}, WeaponModel::SMG, 3, {0, 0.03f, 0.15f});
    AddGun(guns, studio, "Sword", {0.75f, 0.8f, 0.2f, 1}, WeaponModel::Melee, 1.3f, {0, 0.45f, 0});
    AddGun(guns, studio, "Shotgun", {0.85f, 0.85f, 0.3f, 0.35f}, WeaponModel::ShotGun, 2.3f, {0, 0.05f, 0.2f});
    AddGun(guns, studio, "Rocket Launcher", {1, 1, 0.8f, 0.15f}, WeaponModel::Launcher, 1.9f, {0, 0.1f, 0.12f});
}

}  // namespace

// Bars read as power, damage, range and reload. The price of 0 is what opens Alloy from the start.
Object& BuildRobotShowroom(Object& parent, const ShowroomWiring& wiring) {
    return BuildShowroom<RobotStats, RobotSelection>(
        parent, wiring, "RobotSelection", "ShowroomRobot", kFighterBars,
        {{"Alloy", {0.8f, 0.75f, 0.7f, 0.8f}, 0, Form(Category::Robot)},
         {"Enforcer", {0.55f, 0.5f, 0.8f, 0.7f}, 1000, Rival(robots::Police)},
         {"Duellist", {0.6f, 0.8f, 0.3f, 0.95f}, 3000, Rival(robots::Duellist)},
         {"Brute", {1, 0.85f, 0.25f, 0.35f}, 6000, Rival(robots::Brute)},
         {"Warlord", {0.95f, 1, 0.75f, 0.6f}, 12000, Rival(robots::Warlord)}});
}

Object& BuildAnimalShowroom(Object& parent, const ShowroomWiring& wiring) {
    return BuildShowroom<AnimalStats, AnimalSelectionController>(
        parent, wiring, "AnimalSelectionController", "ShowroomAnimal", kMoverBars,
        // Only the animals that the robot turns into.
        {{"Tiger", {0.75f, 0.85f, 0.8f, 0.6f}, 0, Form(Category::Tiger)},
         {"Snake", {0.5f, 0.95f, 0.9f, 0.7f}, 2500, Form(Category::Snake)},
         {"Eagle", {0.95f, 0.8f, 0.45f, 0.65f}, 5000, Form(Category::Eagle)},
         {"Dragon", {0.8f, 0.55f, 0.5f, 1}, 10000, Form(Category::Dragon)}});
}

// Bars read as speed, handling, braking and fuel, as for the animals.
Object& BuildCarShowroom(Object& parent, const ShowroomWiring& wiring) {
    return BuildShowroom<CarStats, CarSelectionController>(
        parent, wiring, "CarSelectionController", "ShowroomCar", kMoverBars,
        // The robot's own car, then cars parked in the city. Its paint jobs belong to the Skins list, which equips
        // them free, so none of them is sold here.
        {{"Street Hunter", {0.7f, 0.7f, 0.65f, 0.7f}, 0, Form(Category::Vehicle)},
         {"Sports Car", {0.95f, 0.75f, 0.6f, 0.45f}, 2000, StreetRide(StreetCar::Sports, palette::Red)},
         {"Gangster Car", {0.7f, 0.55f, 0.6f, 0.8f}, 4000, StreetRide(StreetCar::Gangster, palette::Forest)},
         {"Fire Engine", {0.5f, 0.4f, 0.75f, 1}, 9000, StreetRide(StreetCar::Fire, palette::Red)}});
}

Object& BuildWeaponInventory(Object& parent) {
    Object& screen = Screen(parent, "Weapon inventory", order::Panels).SetActive(false);
    auto& guns = screen.Add<GunInventory>();
    Dialog dialog(screen, "Weapons", {1500, 900});
    dialog.AddClose(ACTION(guns, GunInventory, Back));

    // Well away from the shops' stage, which is on the same layer.
    Object& studio = screen.AddChild("Studio", {0, -400, 0});
    // The short far clip keeps the picture to the studio, and the clear background lets the glow
    // behind the picture show round the model.
    auto& camera = studio.AddChild("Camera", {0, 0.5f, -4}, Euler(7, 0, 0)).Add<Camera>();
    // 480 by 288 has the same 5:3 shape as the 500 by 300 picture that shows it; change both
    // together or the guns look stretched.
    camera.target = MakeRenderTexture("Weapon preview", 480, 288);
    camera.fieldOfView = 26;
    camera.farClip = 10;
    camera.drawsSky = false;
    camera.background = kClear;
    camera.layers = MaskOf(layers::Preview);
    AddGuns(guns, studio);
    // One call covers the turntables too, which AddGun leaves on their default layer, so it has to
    // follow AddGuns.
    studio.SetLayerDeep(layers::Preview);

    Object& left = Group(dialog.panel, "Carousel", TopLeft(40, 130, 700, 730));
    guns.nameText = Heading(left, "", TopStrip(0, 60), 46, colors::Accent);
    Picture(left, Glow(), Top(0, 50, 520, 330), WithAlpha(colors::Energy, 0.3f));
    Picture(left, camera.target, Top(0, 66, 500, 300));
    IconButton(left, "chevron-left", TopLeft(0, 156, 96, 120), ACTION(guns, GunInventory, PreviousItem), "Left");
    IconButton(left, "chevron-right", TopRight(0, 156, 96, 120), ACTION(guns, GunInventory, NextItem), "Right");
    AddBars(guns, Group(left, "Bars", Top(0, 386, 440, 210)), kFighterBars, 8);
    TextButton(left, "TAKE", Bottom(0, 6, 384, 100), ACTION(guns, GunInventory, SelectGun), Tone::Primary, "Return")
        .clickSound = sounds::Reload();

    Object& right = Panel(dialog.panel, "Looks", TopRight(40, 200, 690, 500));
    Label(right, "YOUR LOOKS", TopStrip(22, 50), 32, colors::Muted).bold = true;
    BuildOwnedItems(Group(right, "Owned", Inset(20, 84, 20, 30)));
    return screen;
}

}  // namespace content
