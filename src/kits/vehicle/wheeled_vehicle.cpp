/*
 * Drives a rigid body through Bullet's ray-cast vehicle. OnCreate builds the chassis and its
 * wheels, and switching on registers it as an action, so Bullet itself updates the springs and
 * tyres. Each physics step turns the controls into engine force, brake, grip and steering for
 * Bullet to use, then adjusts the body's spin directly. The order in that step matters: Turn reads
 * the engine force and may lower the grip that the wheel loop has just set.
 */
#include "kits/vehicle/wheeled_vehicle.h"

#include "engine/input/input.h"
#include "engine/physics/bullet.h"

namespace kits {
using physics::ToBullet;

namespace {
constexpr int kWheels = 4, kFrontWheels = 2;
constexpr float kSpringLength = 0.35f, kGrip = 3, kSlidingGrip = 0.7f;
const Vec3 kCenterOfMass{0, 0.25f, 0};
}  // namespace

struct WheeledVehicle::Chassis : btRaycastVehicle {
    // The base receives the address of rays before rays is constructed; that works because
    // Bullet's constructor just stores the pointer.
    Chassis(btRigidBody& rigid, LayerMask ground) : btRaycastVehicle({}, &rigid, &rays), rays(ground) {}
    // A kinematic body is out of the world, where the springs' pushes would only pile up.
    void updateAction(btCollisionWorld*, btScalar step) override {
        if (getRigidBody()->isInWorld()) updateVehicle(step);
    }
    physics::WheelRaycaster rays;
};

// Both are defined here because unique_ptr needs the complete Chassis to destroy it, and the
// header just declares it.
WheeledVehicle::WheeledVehicle() = default;
WheeledVehicle::~WheeledVehicle() = default;

void WheeledVehicle::OnCreate() {
    Drive::OnCreate();
    body->SetCenterOfMass(kCenterOfMass);
    chassis = std::make_unique<Chassis>(physics::RigidBodyOf(*body), groundLayers);
    chassis->setCoordinateSystem(0, 1, 2);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = stiffness;
    tuning.m_suspensionCompression = tuning.m_suspensionDamping = damping;
    tuning.m_maxSuspensionForce = body->Mass() * 80;
    // How far a spring is compressed at rest. Stiffness is per kilogram, so the mass cancels out:
    // with a gravity of 10, the defaults give 19 / 160, about 0.12 m. Lowering the mounts by this
    // much leaves the resting wheels touching the ground at the object's origin.
    const float sag = (downforce - physics::kGravity.y) / (kWheels * stiffness);
    for (int i = 0; i < kWheels; ++i) {
        const bool front = i < kFrontWheels;
        const Vec3 mount{i % 2 ? halfTrack : -halfTrack, wheelRadius + kSpringLength - sag,
                         front ? halfWheelbase : -halfWheelbase};
        // Bullet measures wheel positions from the centre of mass, hence the subtraction.
        btWheelInfo& wheel = chassis->addWheel(ToBullet(mount - kCenterOfMass), {0, -1, 0}, {-1, 0, 0}, kSpringLength,
                                               wheelRadius, tuning, front);
        wheel.m_rollInfluence = 0.05f;
        wheel.m_raycastInfo.m_isInContact = false;
    }
}

void WheeledVehicle::OnSwitchOn() { physics::BulletWorld().addAction(chassis.get()); }
// Bullet's world holds a plain pointer, so the chassis must be removed before it is destroyed.
void WheeledVehicle::OnSwitchOff() { physics::BulletWorld().removeAction(chassis.get()); }

bool WheeledVehicle::IsGrounded() const {
    for (int i = 0; chassis && i < kWheels; ++i) {
        if (chassis->getWheelInfo(i).m_raycastInfo.m_groundObject) return true;
    }
    return false;
}

// The old vertical speed is replaced, not added to, so a bounce on the springs does not change the
// jump.
void WheeledVehicle::Hop(float speed) {
    if (IsGrounded()) body->SetVelocity(Flat(body->Velocity()) + kUp * speed);
}

void WheeledVehicle::OnPhysicsStep() {
    if (body->IsKinematic()) return;
    const Effort effort = ReadControls();
    const float mass = body->Mass(), speed = Speed(), share = mass / kWheels;
    const bool handbrake = input::Button("Handbrake");
    sliding = handbrake && IsGrounded() && Length(body->Velocity()) > 5;
    for (int i = 0; i < kWheels; ++i) {
        chassis->applyEngineForce(effort.push * share, i);
        // Bullet takes the engine force as a force but the brake as an impulse for the step, so
        // just the brake is multiplied by the step time. A quarter of the mass goes to each wheel,
        // so the four together give the body the acceleration asked for.
        chassis->setBrake((handbrake ? braking : effort.brake) * share * timing::Delta(), i);
        chassis->getWheelInfo(i).m_frictionSlip = sliding ? kSlidingGrip : kGrip;
    }
    Turn(speed);
    body->AddForce(-kUp * downforce * mass);
    // Beached on something low, it can still wriggle off.
    if (!IsGrounded() && std::abs(speed) < 3) body->AddForce(Flat(Self().Forward()) * effort.push * mass);
    KeepUpright();
}

void WheeledVehicle::Turn(float speed) {
    const float wheelbase = 2 * halfWheelbase;
    // Limits the lock so that the turn needs no more than the cornering acceleration. With a
    // wheelbase of 2.9 m, 20 m/s allows atan(87 / 400), about 12 degrees, while 10 m/s would allow
    // 41 and the steering lock of 36 applies. The floor of 1 avoids dividing by zero at rest.
    const float angle =
        Steering() * std::min(Radians(steeringLock), std::atan(wheelbase * cornering / std::max(speed * speed, 1.f)));
    for (int i = 0; i < kFrontWheels; ++i) chassis->setSteeringValue(angle, i);

    // Easing the spin toward what the wheels ask for keeps a knock from becoming a pirouette. A slide swings the tail
    // out, and with its nose against a wall it can still turn away.
    constexpr float kAssist = 8, kSlidingSpin = 2.3f, kLeastSpin = 1.1f;
    // The yaw rate of a car that follows its front wheels: at 20 m/s and full lock, 1.5 radians a
    // second.
    float wanted = speed * std::tan(angle) / wheelbase;
    if (sliding) wanted = Steering() * kSlidingSpin;
    // At a near standstill the formula above gives almost no spin, so throttle and steering set it
    // instead, reversed when backing up. Lower grip lets the tyres scrub round.
    if (std::abs(speed) < 1.5f && chassis->getWheelInfo(0).m_engineForce != 0) {
        wanted = Steering() * std::copysign(kLeastSpin, chassis->getWheelInfo(0).m_engineForce);
        for (int i = 0; i < kWheels; ++i) chassis->getWheelInfo(i).m_frictionSlip = kSlidingGrip;
    }
    Vec3 spin = body->AngularVelocity();
    spin.y = Lerp(spin.y, wanted, kAssist * timing::Delta());
    body->SetAngularVelocity(spin);
}

void WheeledVehicle::KeepUpright() {
    const Vec3 up = Self().Up();
    if (!IsGrounded() && up.y > 0) {
        Vec3 spin = body->AngularVelocity();
        // The cross product is the axis that brings the vehicle upright, as long as the sine of
        // the tilt: 30 degrees asks for 2 radians a second. Yaw is added back untouched, so
        // spinning in the air continues.
        body->SetAngularVelocity(Lerp(Flat(spin), Cross(up, kUp) * 4.f, 5 * timing::Delta()) + kUp * spin.y);
    }
    // Counts time spent tilted beyond about 53 degrees and slower than 4 m/s. One step outside
    // either condition starts the second again, so a tumble in progress is not interrupted.
    overturnedFor = up.y < 0.6f && Length(body->Velocity()) < 4 ? overturnedFor + timing::Delta() : 0;
    if (overturnedFor < 1) return;
    overturnedFor = 0;
    Self().SetPose(Self().Position() + kUp * 0.8f, Euler(0, Self().Yaw(), 0));
    body->SetVelocity(kUp * 3.f);
    body->SetAngularVelocity({});
}

}  // namespace kits
