/*
 * Fills the streets with cars, walkers, bystanders, parked cars, gangs and the robot that a car
 * can turn into. BuildTraffic gives each block two spawners, one on the lane and one on the
 * pavement, and hands them functions instead of finished objects, so a car or person is put
 * together only when its function is called. The Make functions assemble one object from a variant
 * number, from which body, paint, clothes and temper follow by remainders and divisions. The
 * children they add are later found by name or by index, so names and order matter.
 */
#include "content/animations/biped_clips.h"
#include "content/city/life.h"
#include "content/city/map_icons.h"
#include "content/effects/effects.h"
#include "content/enemies/combatant.h"
#include "content/enemies/enemies.h"
#include "content/models/cars.h"
#include "content/sounds/sounds.h"
#include "core/utility/scene_helpers.h"
#include "engine/animation/controller.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/tween.h"
#include "engine/ui/graphics.h"
#include "world/enemies/gangs.h"
#include "world/near_player.h"
#include "world/traffic/cars.h"
#include "world/traffic/civilians.h"
#include "world/traffic/life_spawner.h"
#include "world/traffic/street_health.h"
#include "world/traffic/waypoints.h"

namespace content::city {
namespace {

using namespace palette;

constexpr int kMostOnALoop = 12;
// These speeds drive both the movement and what is seen of it, the gait clips and the turning
// wheels, so feet and wheels follow a change made here.
constexpr float kCarSpeed = 8, kWalkSpeed = 1.35f, kRunSpeed = 4.5f;

/// An effect that costs nothing until it first plays.
Object& AddRareEffect(Object& parent, std::string name, Template effect, float height) {
    Object& object = parent.AddChild(std::move(name), kUp * height).SetActive(false);
    object.Add<BuiltOnFirstUse>(std::move(effect));
    object.Add<EffectEnd>();
    return object;
}

Object& AddDoll(Object& parent, Person kind, int variant) {
    Object& doll = parent.AddChild("DeathDoll").SetActive(false);
    // Kind and variant are captured by value, because the function runs on first use, long after
    // this call has returned.
    doll.Add<BuiltOnFirstUse>([=](Object& object) { AddFallenPerson(object, kind, variant).SetActive(true); });
    doll.Add<DeactiveDelay>(5.f);
    return doll;
}

// Places everything by the height of the object: for a person of 1.7 the bar hangs at 2.1, the
// hurt effect at 1.02 and the destruction at 0.85. For cars the height is in the scaled units of
// the car.
void AddBarAndEffects(StreetHealth& health, float top, Color hurt) {
    Object& object = health.Self();
    health.healthBar = AddHealthBar(object, top + 0.4f).Self();
    // The canvas is taken to be two levels above the bar, so this line depends on how AddHealthBar
    // nests its parts.
    health.healthCanvas = health.healthBar->Parent()->Parent();
    health.DealDamegeParticles = AddRareEffect(object, "Hurt", effects::HitBurst(hurt), top * 0.6f);
    health.DestructionParticles = AddRareEffect(object, "Destruction", effects::Explosion(top * 1.4f), top * 0.5f);
}

uint32_t PaintOf(CarBody body, int variant) {
    constexpr uint32_t kPaints[] = {Red, Blue, White, Teal, Orange, Slate, Lime, Purple, Silver, Sky, Crimson};
    // Taxis ignore the variant. Other bodies go round the eleven paints: variant 13 gives index 2,
    // white.
    return body == CarBody::Taxi ? Amber : kPaints[variant % std::size(kPaints)];
}

/// What parked and driving cars share. Its children are the lock point, the radar's place and the model.
TrafficCarHealth& MakeCar(Object& car, int variant, bool police = false) {
    const auto body = police ? CarBody::Saloon : static_cast<CarBody>(variant % static_cast<int>(CarBody::Count));
    // The car object is scaled by kScale, so sizes measured on it are divided by that first. If
    // the scale were 2, a car 1.5 high would get a box of 0.75, which the scale brings back to
    // 1.5. The shell below is scaled by the inverse for the same reason.
    const Vec3 size = CarSize(body) / TrafficCarHealth::kScale;
    car.name = "Car";
    car.SetLayer(layers::Traffic).SetLocalScale(Vec3(TrafficCarHealth::kScale));
    car.AddChild("LockPoint", kUp * (size.y / 2));
    // Has to stay the second child, since MakeTrafficCar fetches it with Child(1).
    car.AddChild("Radar");
    Object& model = car.AddChild("Model");
    Object& shell = model.AddChild("Car").SetLocalScale(Vec3(1 / TrafficCarHealth::kScale));
    police ? AddPoliceCar(shell) : AddCar(shell, body, PaintOf(body, variant));
    car.Add<BoxCollider>(size, kUp * (size.y / 2));
    // Tipping over is frozen and turning about the upright axis is left free.
    car.Add<Body>(12).SetKinematic().SetDrag(0.6f, 2).FreezeRotation(true, false, true);
    car.Add<LooseWhenStopped>();

    auto& health = car.Add<TrafficCarHealth>();
    health.Health = 300;
    health.LifeValue = 100;
    health.OrignalObject = model;
    health.DestroyObject = AddWreckage(car, model, 1, 2.5f);
    AddBarAndEffects(health, size.y, Rgb(Amber));
    return health;
}

void MarkAsPolice(Object& car) {
    car.Add<PoliceVehicle>();
    car.Add<PoliceCarAI>();
    car.Add<PoliceCarHealth>();
    car.Add<PoliceTransformerAI>();
}

ControllerPtr FoldingController() {
    return Cached("Folding car", [] {
        // The clip moves the child called "Model", so that name must match the one in MakeCar. The
        // car tips up and rises, then spins one and a half turns while it shrinks to 0.15.
        return ControllerOf({Clip("Fold", 0.9f)
                                 .Key(0, {})
                                 .Key(0.35f, {{"Model", {-75, 0, 0}, {0, 2.6f, 0}}})
                                 .Key(1, {{"Model", {-90, 540, 0}, {0, 2.2f, 0}, Vec3(0.15f)}})});
    });
}

void MakeTrafficCar(Object& car, int variant) {
    TrafficCarHealth& health = MakeCar(car.SetTag(tags::TrafficCar), variant);
    // Works out the body exactly as MakeCar does for a car that is not police, so that the robot
    // gets the paint of the car it comes from, mixed 35% towards white.
    const auto body = static_cast<CarBody>(variant % static_cast<int>(CarBody::Count));
    auto& mover = car.Add<CharacterNavigationController>();
    mover.MovementSpeed = kCarSpeed;
    mover.StartingSpeed = 3;
    mover.RotationSpeed = 145;
    mover.StopDistance = 3.3f;
    mover.StopToMaxSpeedAccelaerationDelay = 40;
    car.Add<WayPointNavigator>();
    car.Add<Resetter>();
    car.Add<TrafficCarBehavior>().RobotMaterialColor = Lerp(Rgb(PaintOf(body, variant)), kWhite, 0.35f);
    // Starts disabled, so that the folding clip does not play on a car that is just driving.
    car.Add<Animator>(FoldingController()).SetEnabled(false);
    auto& wheels = car.Add<TrafficCarWheelRotator>();
    // The wheels are looked up by name and come with the model, so this must follow MakeCar.
    wheels.Wheels = {car.Find("WheelFL"), car.Find("WheelFR"), car.Find("WheelBL"), car.Find("WheelBR")};
    // Speed over radius is the rolling rate in radians, of which 60% is used. If the radius were
    // 0.4, that would be 20 radians or about 1146 degrees, slowed to about 688.
    wheels.CarWheelSpeed = Degrees(kCarSpeed / kCarWheelRadius) * 0.6f;

    Object& radar = car.Child(1).SetTag(tags::CarAI).SetLayer(layers::Sensor);
    // The box is centred half its length behind the origin of the radar, so it runs from there to
    // 7.2 along -z, in units that the scale of the car stretches.
    radar.Add<BoxCollider>(Vec3(2.2f, 1.2f, 7.2f), Vec3(0, 1.2f, -3.6f)).SetTrigger();
    health.CarSensor = radar.Add<CarArtificialIntelligence>();
}

ControllerPtr CivilianController() {
    return Cached("Civilian", [] {
        auto controller = std::make_shared<AnimationController>();
        // A fall runs through on its own: "FallFront" leads to "UpFromFace" and that to "Idle",
        // where the civilian stays until "Walk" is triggered. StaysPut is attached to these four
        // states of falling and getting up.
        controller->State("Walk", clips::Gait(kWalkSpeed, kPersonLegLength)).To("Idle").On("Idle");
        controller->State("Idle", clips::Talk()).To("Walk").On("Walk");
        controller->State("FallFront", clips::FallFront()).Behaviour<StaysPut>().Then("UpFromFace");
        controller->State("FallBack", clips::FallBack()).Behaviour<StaysPut>().Then("UpFromBack");
        controller->State("UpFromFace", clips::GetUpFromFace()).Behaviour<StaysPut>().Then("Idle");
        controller->State("UpFromBack", clips::GetUpFromBack()).Behaviour<StaysPut>().Then("Idle");
        controller->State("Chase", clips::Gait(kRunSpeed, kPersonLegLength)).To("Walk").On("Walk");
        // Asks for the existing state again to give it a second way out. While "Shooting" holds,
        // punch and chase follow each other in turn.
        controller->State("Chase").To("Punch").If("Shooting");
        controller->State("Punch", clips::Punch()).Then("Chase");
        // These may interrupt any state, a punch or a rise included. "Kicked" has no state of its
        // own and ends in the backward fall.
        controller->FromAny("FallFront").On("FallFront");
        controller->FromAny("FallBack").On("FallBack");
        controller->FromAny("FallBack").On("Kicked");
        controller->FromAny("Chase").On("AggressiveMode");
        return ControllerPtr(controller);
    });
}

/// A startled chicken in a burst of feathers.
void ChickenBurst(Object& object) {
    const MeshPtr chicken = Cached("Chicken", [] {
        Shape bird = Sphere(0.26f, White, 6).Scaled({1, 0.9f, 1.25f}) + Sphere(0.13f, White, 6).At(0, 0.32f, 0.22f);
        bird += Cone(0.05f, 0.14f, Amber, 4).Turned(90).At(0, 0.31f, 0.39f) +
                Box({0.04f, 0.12f, 0.16f}, Red).At(0, 0.47f, 0.22f);
        bird += (Box({0.36f, 0.04f, 0.26f}, Cream).Turned(0, 0, 35).At(0.36f, 0.14f, 0) +
                 Box({0.04f, 0.22f, 0.04f}, Amber).At(0.09f, -0.3f, 0))
                    .Mirrored();
        return bird.ToMesh();
    });
    effects::Pieces(chicken).Burst(1).Disc(0, 15).Speed(7).Gravity(0.9f).Spin(260).Size(1.3f).Life(1.6f).AddTo(object);
    // Feathers get drag and little gravity, 0.15 against 0.9 for the bird, so they hang in the air
    // after it has dropped.
    effects::Shards(Rgb(White))
        .Burst(16)
        .Dome(0.5f)
        .Speed(3, 6)
        .Drag(3)
        .Gravity(0.15f)
        .Size(0.1f, 0.18f)
        .Life(1, 1.8f)
        .AddTo(object);
}

void MakeCivilian(Object& person, int variant) {
    // Odd numbers are women, even ones ending in 4 are workers and the rest are men: 7 is a woman,
    // 14 a worker, 16 a man.
    const Person kind = variant % 2 ? Person::Woman : variant % 10 == 4 ? Person::Worker : Person::Man;
    person.name = "Civilian";
    person.SetTag(tags::NPC).SetLayer(layers::Civilian).AddChild("LockPoint", kUp * 1.1f);
    Object& model = person.AddChild("Model");
    AddPerson(model, kind, variant / 2);
    person.Add<CapsuleCollider>(0.3f, 1.7f, kUp * 0.85f);
    person.Add<BoxCollider>(Vec3(1, 1.4f, 1), kUp).SetTrigger();
    // Unlike the two colliders before it, this one starts switched off.
    person.Add<SphereCollider>(0.6f, kUp).SetTrigger().SetEnabled(false);
    person.Add<Body>(2).SetKinematic().SetGravity(false).FreezePosition(true, true, true).FreezeRotation();
    person.Add<Animator>(CivilianController());
    auto& agent = person.Add<NavAgent>();
    // The agent is set to running speed and starts disabled; the loop is walked by the mover
    // below, at walking speed.
    agent.speed = kRunSpeed;
    agent.stoppingDistance = 1.3f;
    agent.SetEnabled(false);

    auto& mover = person.Add<CharacterNavigationController>();
    mover.MovementSpeed = kWalkSpeed;
    mover.RotationSpeed = 300;
    mover.StopDistance = 0.5f;
    // Changes with every third variant: 0 to 2 go one way round the loop, 3 to 5 the other.
    person.Add<WayPointNavigator>().Direction = variant / 3 % 2;
    person.Add<Resetter>();

    auto& mind = person.AddChild("Mind").Add<HumanAI>();
    mind.FrontFace = person.AddChild("FrontFace", kForward);
    mind.BackFace = person.AddChild("BackFace", -kForward);
    mind.FrameTimeToChangeDirection = 170;
    mind.Male = kind != Person::Woman;
    // One in six, starting with 2. These numbers are even, so a hostile civilian is never a woman.
    // Only they get VengefulChase.
    mind.HostileBehaviour = variant % 6 == 2;
    person.Add<CharacterHitDetector>().AI = mind;
    if (mind.HostileBehaviour) person.Add<VengefulChase>().AI = mind;

    auto& health = person.Add<CivilianHealth>();
    health.LifeValue = 20;
    health.IsFemale = !mind.Male;
    health.Intelligence = mind;
    health.CharacterRenderer = model;
    // Takes the same kind and look number as AddPerson above, so that the body on the ground
    // matches the person who fell.
    health.DeathDoll = AddDoll(person, kind, variant / 2);
    health.Chicken = AddRareEffect(person, "Chicken", ChickenBurst, 0);
    AddBarAndEffects(health, 1.7f, Rgb(Yellow));
}

void MakeBystander(Object& person, int variant) {
    const Person kind = variant % 2 ? Person::Woman : Person::Man;
    Object& model = person.SetLayer(layers::Civilian).AddChild("Model");
    AddPerson(model, kind, variant / 2);
    auto& health = person.Add<NPCHealth>();
    health.isMale = kind == Person::Man;
    health.BodyMeshes = {model};
    health.NpcCollider = person.Add<CapsuleCollider>(0.3f, 1.7f, kUp * 0.85f);
    const int pastime = variant % 4;
    // The pastime is part of the cache key. With one shared key, the first bystander made would
    // decide the clip for the others. Pastimes 1 and 2 both stand idle.
    health.NpcAnimator = person.Add<Animator>(Cached(fmt::format("Bystander {}", pastime), [&] {
        return ControllerOf({pastime == 0 ? clips::TalkWithBothHands() : pastime == 3 ? clips::Talk() : clips::Idle()});
    }));
    health.DeathDoll = AddDoll(person, kind, variant / 2);
    health.Explosion = AddRareEffect(person, "Explosion", effects::Dust(1), 0.5f);
}

LifeSpawner& AddSpawner(Object& parent, const Block& block, const std::vector<Spot>& loop, float width,
                        float distance) {
    auto& spawner = parent.AddChild("LifeSpawner").Add<LifeSpawner>();
    std::vector<WayPoint*> points;
    for (const Spot& spot : loop)
        points.push_back(&spawner.Self().AddChild("WayPoint", spot.position, spot.Rotation()).Add<WayPoint>());
    // Closes the points into a ring: of four, the last leads to the first, and the first gets the
    // last as its previous one. A single point leads to itself, and an empty loop adds none.
    for (size_t i = 0; i < points.size(); ++i) {
        points[i]->Width = width;
        points[i]->NextWayPoint = points[(i + 1) % points.size()];
        points[i]->NextWayPoint->PreviousWayPoint = points[i];
    }
    spawner.SpawnerDistance = distance;
    // Both containers start inactive, and what is put in them waits until they are switched on.
    spawner.SpawnerObject = parent.AddChild("Population", block.position).SetActive(false);
    spawner.AdditionalObjects = parent.AddChild("Extras").SetActive(false);
    return spawner;
}

void AddGangOf(LifeSpawner& spawner, Object& parent, Vec3 position) {
    Object& gang = AddGang(parent, position).SetActive(false);
    // A reference to the field itself, so the assignment below writes into the trigger. A gang
    // that already has a blip keeps it.
    Ref<Object>& blip = gang.Get<MobTrigger>()->MobBlip;
    if (!blip) blip = AddMapIcon(gang, kGangSymbol.icon, Rgb(kGangSymbol.color));
    spawner.GangMobObject = gang;
}

void BuildTrafficRobot(GameManager& game) {
    Object& robot = AddTrafficRobot(game, *game.TrafficContainer);
    robot.Add<TrafficRobot>().EnemyRange = robot.Find("Range");
    AddSound(effects::Add(robot, "Unfolding", effects::Aura(Rgb(Orange), 2)), sounds::Transform(), 1, true);
    // Runs each time the robot is enabled. The growth waits 0.4 before it starts, so the mesh is
    // first set to 0.01; otherwise it would stand there at full size until then. The ease goes a
    // little past 1 before it settles.
    robot.Add<OnEnableDisableGameObject>().onEnableGameObject.Subscribe(robot, [model = game.TrafficRobotMesh] {
        model->SetLocalScale(Vec3(0.01f));
        TweenValue(*model, 0.01f, 1, 0.5f, [model](float size) { model->SetLocalScale(Vec3(size)); },
                   {.ease = Ease::OutBack, .delay = 0.4f});
    });
}

}  // namespace

void BuildTraffic(GameplayScene& scene) {
    GameManager& game = scene.game;
    // The fixed seed gives the same population on every run, as long as the order of the draws
    // below stays the same.
    RandomStream random(21);
    for (const Block& block : CityPlan().blocks) {
        LifeSpawner& cars = AddSpawner(*game.TrafficContainer, block, block.lane, 0.2f, 130);
        LifeSpawner& people = AddSpawner(*game.NpcContainer, block, block.pavement, 1.8f, 105);
        const int first = random.Range(0, 600);
        // Twelve numbers in a row give a loop a mix of kinds and two hostile walkers.
        for (int variant = first; variant < first + kMostOnALoop; ++variant) {
            cars.Traffic.push_back([variant](Object& car) { MakeTrafficCar(car, variant); });
            // Wrapping at 60 keeps the look number, variant / 2, below 30. As 60 divides by 6 and
            // 10, kind, temper and direction come out the same: 605 behaves like 5.
            people.Traffic.push_back([variant](Object& person) { MakeCivilian(person, variant % 60); });
        }
        // The spots must be taken by reference, since the first one is recognised by its address,
        // as is the number of the block. Without parked cars the body never runs, so front() is
        // not reached.
        for (const Spot& spot : block.parkedCars) {
            // Every third block has a patrol car parked at its kerb.
            const bool police = &spot == &block.parkedCars.front() && (&block - CityPlan().blocks.data()) % 3 == 0;
            // The variant is drawn here, in the capture, and not when the car is built. The look
            // of a car therefore does not depend on which one is needed first.
            cars.AdditionalObjects->AddChild(police ? "Patrol car" : "Parked", spot.position, spot.Rotation())
                .Add<BuiltOnFirstUse>([variant = random.Range(0, 66), police](Object& car) {
                    MakeCar(car.SetTag(tags::DummyCar), variant, police).DummyCar = true;
                    if (police) MarkAsPolice(car);
                });
        }
        // Bystanders count up from the same first number as the walkers of this block, but
        // MakeBystander reads it by rules of its own and makes no workers.
        for (int variant = first; const Spot& spot : block.bystanders) {
            people.AdditionalObjects->AddChild("Bystander", spot.position, spot.Rotation())
                .Add<BuiltOnFirstUse>([variant](Object& person) { MakeBystander(person, variant % 60); });
            ++variant;
        }
        if (block.gang) AddGangOf(people, *game.NpcContainer, *block.gang);
    }
    // Called once, after the loop: the whole city shares a single robot.
    BuildTrafficRobot(game);
}

}  // namespace content::city
