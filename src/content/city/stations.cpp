/*
 * Builds the places in the city where the robot is served or picks something up, from the spots
 * listed in the city plan. For stations and health kits, AddPlace keeps the map icon on an outer
 * object and returns an inner one that takes the model, colliders and triggers; AddService then
 * sets a trigger pad in front of a station. Reward boxes skip that split and hang straight in the
 * group. AddStationIcons puts out map icons for the same spots with no stations behind them.
 */
#include "content/animations/biped_clips.h"
#include "content/city/life.h"
#include "content/city/map_icons.h"
#include "content/city/site.h"
#include "content/effects/effects.h"
#include "content/models/people.h"
#include "content/sounds/sounds.h"
#include "content/ui/theme.h"
#include "engine/animation/controller.h"
#include "engine/physics/physics.h"
#include "menus/rewards/coin_rewards.h"
#include "world/effects/small_effects.h"
#include "world/near_player.h"

namespace content::city {
namespace {

using namespace palette;

// The name is also the cache key, so two different shapes must not share one: the second would get
// the mesh of the first.
void AddModel(Object& object, const std::string& name, Shape (*make)()) {
    AddMesh(object, name, Cached(name, [&] { return make().ToMesh(); }));
}

/// A model that turns in the air inside a halo.
Object& AddFloating(Object& parent, const std::string& name, Shape (*make)(), uint32_t halo) {
    // The model and the halo both hang on this holder, 1.2 above the parent, so the parent and its
    // collider stay still while the holder turns.
    Object& holder = parent.AddChild(name, kUp * 1.2f);
    AddModel(holder, name, make);
    holder.Add<Rotator>().Speed = 110;
    effects::Add(holder, "Halo", effects::Halo(Rgb(halo), 1.3f));
    return holder;
}

Shape FoodCart() {
    Shape cart = Box({2.8f, 0.85f, 0.9f}, Red, 0.06f).At(0, 0.62f, 0) + Box({3, 0.08f, 1.1f}, Cream).At(0, 1.08f, 0);
    cart += Cylinder(0.34f, 0.1f, Charcoal).Turned(90).At(0.9f, 0.34f, 0.48f).Mirrored();
    cart += Slab({0.08f, 2.8f, 0.08f}, White).Repeated(2, {0, 0, 1.9f}).At(1.42f, 0, -1.45f).Mirrored();
    // Seven awning stripes, centred by the i - 3: the first lies at x = -1.41 and the last at
    // 1.41. Even stripes are red, so both ends are red.
    for (int i = 0; i < 7; ++i)
        cart += Box({0.47f, 0.08f, 2.6f}, i % 2 ? White : Red).Turned(8).At((i - 3) * 0.47f, 2.82f, -0.3f);
    // The burger is modelled once round the origin and used twice, large as the sign on the roof
    // and small as the food on both ends of the counter.
    const Shape burger = Cylinder(0.5f, 0.16f, Tan) + Cylinder(0.54f, 0.14f, Bark).At(0, 0.15f, 0) +
                         Box({0.9f, 0.04f, 0.9f}, Yellow).At(0, 0.24f, 0) +
                         Cylinder(0.58f, 0.06f, Lime, 7).At(0, 0.29f, 0) +
                         Cone(0.52f, 0.3f, 0xE0A050, 8, 0.3f).At(0, 0.47f, 0);
    return cart + burger.Scaled(1.3f).At(0, 3.05f, 0) + burger.Scaled(0.3f).At(0.9f, 1.15f, 0.1f).Mirrored();
}

Shape Charger() {
    const Shape bolt =
        Extrude({{0.14f, 0.5f}, {-0.28f, -0.08f}, {-0.03f, -0.08f}, {-0.14f, -0.5f}, {0.28f, 0.1f}, {0.03f, 0.1f}},
                0.06f, Glow(Yellow))
            .Flipped();
    Shape charger =
        Box({1.8f, 0.3f, 1.2f}, Gunmetal, 0.06f).At(0, 0.15f, 0) + Box({1.3f, 2.9f, 0.8f}, White, 0.12f).At(0, 1.7f, 0);
    charger += Box({0.95f, 1.4f, 0.1f}, Navy).At(0, 2.2f, 0.38f) + bolt.Scaled(1.15f).At(0, 2.2f, 0.45f);
    // Four charge bars at heights 0.65, 0.85, 1.05 and 1.25, which ends them just under the navy
    // panel that starts at 1.5.
    charger += Box({0.8f, 0.13f, 0.06f}, Glow(Cyan)).Repeated(4, kUp * 0.2f).At(0, 0.65f, 0.41f);
    return charger +
           (Cylinder(0.16f, 2.2f, Glow(Cyan), 6).At(0.8f, 1.5f, 0) + Cylinder(0.22f, 0.25f, Slate, 6).At(0.8f, 2.7f, 0))
               .Mirrored();
}

Shape CashMachine() {
    // The front of the green header lies at z = 0.75 (0.1 plus half of 1.3). BuildStations hangs
    // the "ATM" sign at 0.77, so a change of depth here must be followed there.
    Shape atm =
        Box({1.6f, 2.3f, 1}, Forest, 0.08f).At(0, 1.15f, 0) + Box({1.8f, 0.62f, 1.3f}, Green, 0.06f).At(0, 2.6f, 0.1f);
    atm += Box({1.25f, 1.25f, 0.1f}, Silver).At(0, 1.45f, 0.48f) + Quad({0.85f, 0.55f}, Glow(Sky)).At(0, 1.7f, 0.54f);
    atm += Wedge({1.25f, 0.2f, 0.35f}, Steel).At(0, 1.15f, 0.7f) + Box({0.6f, 0.1f, 0.1f}, Black).At(0, 0.7f, 0.5f);
    return atm + Box({0.4f, 0.02f, 0.3f}, Lime).Turned(20).At(0, 0.67f, 0.65f);
}

Shape Present(uint32_t paper, uint32_t ribbon) {
    // The ribbon is 1.03 deep and the lid 1, so it stands out a little on the four sides; with
    // equal sizes the two surfaces would flicker through each other.
    Shape box = Box({0.9f, 0.75f, 0.9f}, paper) + Box({1, 0.2f, 1}, paper).At(0, 0.38f, 0) +
                Box({0.2f, 0.9f, 1.03f}, Glow(ribbon)).At(0, 0.05f, 0).Around(4);
    return box + Box({0.36f, 0.2f, 0.18f}, Glow(ribbon), 0.05f).Turned(0, 0, 30).At(0.18f, 0.62f, 0).Mirrored();
}

Shape HealthKit() {
    // The bars of the cross are 0.44 and 0.45 deep on a body of 0.4. They differ from each other
    // too, so that their faces do not coincide where they cross.
    return Box({1, 0.8f, 0.4f}, White, 0.08f) + Box({0.56f, 0.18f, 0.44f}, Glow(Green)) +
           Box({0.18f, 0.56f, 0.45f}, Glow(Green)) + Box({0.4f, 0.1f, 0.1f}, Slate).At(0, 0.46f, 0);
}

// The trigger is centred at 1.2, the height at which AddFloating hangs the kit. The time goes
// straight to AutoDestructTime: 300 for kits from the plan, 20 for the one that the game manager
// holds.
void MakeHealthPickUp(Object& object, float seconds) {
    AddFloating(object.SetLayer(layers::Station), "Health kit", HealthKit, Lime);
    object.Add<SphereCollider>(1.2f, kUp * 1.2f).SetTrigger();
    object.Add<HealthPickUp>().AutoDestructTime = seconds;
}

/// Returns the part that is there only while the player is near; coming back arms a station again.
Object& AddPlace(Object& parent, const Spot& spot, const MapSymbol& symbol) {
    // ShownNearPlayer sits on the outer object and switches the inner one, so the icon, which is
    // on the outer object, is not hidden along with the station.
    Object& place = parent.AddChild(symbol.label, spot.position, spot.Rotation());
    AddMapIcon(place, symbol.icon, Rgb(symbol.color));
    Object& shown = place.AddChild("Station").SetLayer(layers::Props);
    place.Add<ShownNearPlayer>().shown = shown;
    return shown;
}

/// The spot in front of a station where the robot is served.
template <class Trigger>
Trigger& AddService(Object& station, Vec3 size, const MapSymbol& symbol) {
    // Centred at half its height, so the box stands on the ground: a charger 3.1 tall gets its
    // centre at 1.55.
    station.Add<BoxCollider>(size, kUp * (size.y / 2));
    // With a radius of 1.4 the trigger reaches from z = 0.7 to 3.5. The station boxes are 1 deep
    // and end at 0.5, so the robot can enter the pad without touching the station.
    Object& pad = station.AddChild("Pad", {0, 0, 2.1f}).SetLayer(layers::Station);
    pad.Add<SphereCollider>(1.4f, kUp).SetTrigger();
    auto& trigger = pad.Add<Trigger>();
    trigger.Particles = effects::Add(pad, "Ready", effects::MarkerBeam(Rgb(symbol.color), 1.2f, 1), kUp * 0.05f);
    return trigger;
}

Animator& AddSeller(Object& stall, int variant) {
    Object& seller = stall.AddChild("Seller", {0, 0, -0.9f});
    AddPerson(seller, Person::Seller, variant);
    // All sellers share one controller, whatever their variant. "GiveHealth" plays the hand-over
    // and then falls back to "Idle" by itself.
    return seller.Add<Animator>(Cached("Seller", [] {
        auto controller = std::make_shared<AnimationController>();
        controller->State("Idle", clips::Idle()).To("GiveHealth").On("GiveHealth");
        controller->State("GiveHealth", clips::HandOver()).Then("Idle");
        return ControllerPtr(controller);
    }));
}

void AddRewardBox(Object& parent, const Spot& spot, bool gift) {
    Object& box = parent.AddChild(gift ? "GiftBox" : "BonusBox", spot.position).SetLayer(layers::Station);
    box.Add<BoxCollider>(Vec3(1.6f, 2, 1.6f), kUp).SetTrigger();
    auto& handler = box.Add<InGameRewardsHandler>();
    handler.CurrentReward = gift ? InGameRewardsHandler::Rewards::GiftReward : InGameRewardsHandler::Rewards::Bonus;
    // The lambdas capture nothing, which lets them turn into the plain function pointer that
    // AddFloating takes. The paper and ribbon colours must therefore be written out inside them.
    handler.ChildObject = gift ? AddFloating(
                                     box, "Gift", [] { return Present(Magenta, Yellow); }, Pink)
                               : AddFloating(
                                     box, "Bonus", [] { return Present(Amber, Red); }, Yellow);
    AddMapIcon(*handler.ChildObject, kGiftSymbol.icon, Rgb(kGiftSymbol.color));
}

}  // namespace

void CoinPack(Object& object) {
    object.name = "Coins";
    object.SetLayer(layers::Station).Add<SphereCollider>(1.3f, kUp).SetTrigger();
    auto& pickup = object.Add<CoinsPickup>();
    pickup.Coins = 2500;
    pickup.CoinCound = sounds::Coin();
    pickup.CoinsMesh = AddFloating(
        object, "Coin pack",
        [] {
            // The gold middle is 0.14 thick against 0.1 for the rim, so it shows on both faces.
            // Around(2) gives two coins below, half a turn apart, and the third stands above them.
            const Shape coin = (Cylinder(0.4f, 0.1f, Amber, 10) + Cylinder(0.27f, 0.14f, Glow(Gold), 6)).Turned(90);
            return coin.At(0.3f, -0.15f, 0.12f).Around(2) + coin.At(0, 0.3f, 0);
        },
        Yellow);
}

void BuildStations(GameplayScene& scene) {
    const Plan& plan = CityPlan();
    Object& group = scene.world.AddChild("Stations");
    // The counter gives successive stalls successive seller variants. The right side of the
    // assignment runs first, so the seller is added to the stall before the pad.
    for (int variant = 0; const Spot& spot : plan.foodStalls) {
        Object& stall = AddPlace(group, spot, kFoodSymbol);
        AddModel(stall, "Food cart", FoodCart);
        AddService<FoodStallTrigger>(stall, {2.9f, 1.2f, 1}, kFoodSymbol).SalesWoman = AddSeller(stall, variant++);
    }
    for (const Spot& spot : plan.chargers) {
        Object& charger = AddPlace(group, spot, kChargerSymbol);
        AddModel(charger, "Charger", Charger);
        AddService<EnergyChargerTrigger>(charger, {1.8f, 3.1f, 1}, kChargerSymbol);
    }
    for (const Spot& spot : plan.atms) {
        Object& atm = AddPlace(group, spot, kAtmSymbol);
        AddModel(atm, "Cash machine", CashMachine);
        theme::Heading(theme::WorldCanvas(atm, "Sign", {0, 2.6f, 0.77f}, {160, 56}).SetLocalRotation(Euler(0, 180, 0)),
                       "ATM", theme::Fill(), 54);
        // The sign has to stay flat on the header of the machine, so it must not turn towards the
        // camera. It is found by the name given to WorldCanvas above.
        atm.Find("Sign")->Get<ui::Canvas>()->facesCamera = false;
        AddService<ATMTrigger>(atm, {1.6f, 2.9f, 1}, kAtmSymbol).CoinShower =
            effects::AddOneOff(atm, "CoinShower", effects::CoinBurst(), {0, 1, 1});
    }
    // The flag flips before the call, so the first box is a gift, the second a bonus, and so on in
    // turn.
    for (bool gift = false; const Spot& spot : plan.giftBoxes) AddRewardBox(group, spot, gift = !gift);
    for (const Spot& spot : plan.healthPickups) MakeHealthPickUp(AddPlace(group, spot, kHealthSymbol), 300);

    GameManager& game = scene.game;
    // Made once and left inactive for the game manager, which gets its reference before the
    // pick-up parts are added.
    MakeHealthPickUp(*(game.HealthPickUpObject = group.AddChild("HealthPickUp").SetActive(false)), 20);
    game.HealthReviveParticles = effects::AddOneOff(group, "Revive", effects::Aura(Rgb(Lime)));
}

void AddStationIcons(Object& parent) {
    const Plan& plan = CityPlan();
    Object& group = parent.AddChild("Station icons");
    // The pairs hold references into the plan, so no list of spots is copied. Gift and bonus boxes
    // share the gift symbol, as they do in AddRewardBox.
    const std::pair<const std::vector<Spot>&, const MapSymbol&> kinds[] = {{plan.foodStalls, kFoodSymbol},
                                                                           {plan.chargers, kChargerSymbol},
                                                                           {plan.atms, kAtmSymbol},
                                                                           {plan.giftBoxes, kGiftSymbol},
                                                                           {plan.healthPickups, kHealthSymbol}};
    for (const auto& [spots, symbol] : kinds) {
        for (const Spot& spot : spots)
            AddMapIcon(group.AddChild(symbol.label, spot.position), symbol.icon, Rgb(symbol.color));
    }
}

}  // namespace content::city
