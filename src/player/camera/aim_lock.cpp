/*
 * Holds a lock on one target and places the locked crosshair over it, or glides the crosshair back
 * when the lock is gone. ChangePlayerStats must first supply the camera, ray point and crosshairs
 * of the current form; without a camera the frame step does nothing. Each frame then keeps, drops
 * or seeks a target before it moves the crosshair. GetRayFromPlayerCamera goes through that same
 * crosshair, so its place on the screen also decides the direction of the ray.
 */
#include "player/camera/aim_lock.h"

#include "core/game_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "player/weapons/weapon_abilities.h"
#include "world/vehicles/pickable_car.h"

namespace game {

void AimLockController::OnCreate() {
    // The first controller created keeps the role; one created while it exists does not replace
    // it.
    if (!instance) instance = this;
}

void AimLockController::ChangePlayerStats(PlayerMode playerMode, bool isEnvObj) {
    // A vehicle is read from the game manager and not from the form lists, so it must be the
    // current pickable car before this call.
    if (isEnvObj) {
        const PickableCar& car = *GameManager::Instance->CurrentPickableCar;
        return PointAt(
            {playerMode, car.DriveableCar, car.CarCamera, car.normalCrossHair, car.lockedCrossHair, car.RayPoint});
    }
    auto pick = [&](const auto& forms) {
        for (auto& form : forms) {
            // The loop does not stop at a match: if two forms share a mode the last one wins, and
            // if none has it the former setup stays.
            if (form.PlayerMode != playerMode) continue;
            PointAt({playerMode, form.Player, form.PlayerCamera, form.normalCrossHair, form.lockedCrossHair,
                     form.RayPoint});
        }
    };
    isTutorial ? pick(PlayerTransformationInstance->playerTransformations)
               : pick(GameManager::Instance->playerTransformations);
}

void AimLockController::PointAt(const _PlayerTransformation& form) {
    normalCrossHair = form.normalCrossHair;
    lockedCrossHair = form.lockedCrossHair;
    currentPlayer = form.Player;
    currentPlayerCamera = form.PlayerCamera->Get<Camera>();
    if (currentPlayerCamera) currentPlayerCamera->subject = currentPlayer;
    rayPoint = form.RayPoint;
    lockedCrossHairImage = lockedCrossHair->Self().Get<ui::Image>();
}

Ray AimLockController::GetRayFromPlayerCamera() const {
    return currentPlayerCamera->ScreenRay(ui::ScreenRect(lockedCrossHair->Self()).Center());
}

void AimLockController::OnFrame() {
    if (!currentPlayerCamera) return;
    FindTarget();
    EnableLockedCrossHair(static_cast<bool>(CurrentLockedTarget), CurrentLockedTarget);
}

void AimLockController::FindTarget() {
    if (CurrentLockedTarget) {
        // A pooled target leaves the world by being switched off.
        Ref<Object> holder = CurrentLockedTarget->Parent() ? CurrentLockedTarget->Parent() : CurrentLockedTarget;
        // The lock may be on a child, whose own switch need not change when the whole target is
        // put away, so the parent's state is tested. A dropped lock is not replaced until the next
        // frame, because the search is in the other branch.
        if (!holder->IsActive() || !IsInFOV(*CurrentLockedTarget)) CurrentLockedTarget = nullptr;
    } else if (Ref<Object> found = FindNearestTarget()) {
        // The first child, if there is one, serves as the aim point; from then on the view test
        // measures to it and not to the object found.
        CurrentLockedTarget = found->ChildCount() > 0 ? found->Child(0) : *found;
    }
}

Ref<Object> AimLockController::FindNearestTarget() const {
    auto hit = physics::Raycast({rayPoint->Position(), rayPoint->Forward()}, rayDistance, {layerToHit});
    if (!hit) return {};
    Ref<Object> nearest;
    // Starts at the limit, so one comparison handles both range and nearness. With the default
    // values a collider can touch the 15 unit sphere while its object lies 12 from the hit point;
    // it is refused, as 12 is not below 10.
    float least = maxDistance;
    for (auto& collider : physics::OverlapSphere(hit->point, aimRadius, {targetLayers})) {
        Object& object = collider->Self();
        float distance = Distance(object.Position(), hit->point);
        if (distance >= least || !IsInFOV(object)) continue;
        // An NPC may carry its collider on a child, so its parents are searched too; other objects
        // need the component beside the collider.
        if (!(object.HasTag(tags::NPC) ? object.GetInParents<IAimLockable>() : object.Get<IAimLockable>())) continue;
        nearest = object;
        least = distance;
    }
    return nearest;
}

bool AimLockController::IsInFOV(const Object& target) const {
    Object& camera = currentPlayerCamera->Self();
    Vec3 toTarget = target.Position() - camera.Position();
    // The angle is measured to one side of the view axis, so the default 20 gives a cone 40
    // degrees wide.
    return Angle(camera.Forward(), toTarget) < fovAngle && Length(toTarget) <= maxDistance2;
}

void AimLockController::EnableLockedCrossHair(bool enable, Ref<Object> lockTarget) {
    ChangeLockColor(enable ? Color(1, 0, 0, 1) : kWhite);
    if (!enable) CurrentLockedTarget = nullptr;
    if (lockTarget) {
        bool raised =
            lockTarget->HasTag(tags::Enemy) || lockTarget->HasTag(tags::NPC) || lockTarget->HasTag(tags::TrafficCar);
        float yOffset = raised ? AimYOffset : 0;
        SetRectPositionBasedOnWorldObject(*lockedCrossHair, lockTarget->Position() + kUp * yOffset,
                                          *currentPlayerCamera);
        // Stored while locked, so that the glide back starts where the crosshair last stood.
        lastLockPixel = ui::ScreenRect(lockedCrossHair->Self()).Center();
        sinceLock = 0;
    } else {
        constexpr float kGlideTime = 0.3f;
        sinceLock += timing::Delta();
        // The glide slows toward its end: after 0.15 s half the time is gone but the crosshair has
        // covered 0.75 of the way. Since sinceLock starts at infinity, a crosshair that has never
        // locked sits at the normal one at once.
        float way = Eased(Ease::OutQuad, Clamp01(sinceLock / kGlideTime));
        lockedCrossHair->MoveToScreen(Lerp(lastLockPixel, ui::ScreenRect(*normalCrossHair).Center(), way));
    }
}

void AimLockController::ChangeLockColor(Color color) {
    if (lockedCrossHairImage) lockedCrossHairImage->color = color;
}

void AimLockController::SetRectPositionBasedOnWorldObject(ui::Box& rect, Vec3 position, const Camera& camera) {
    rect.MoveToScreen(Vec2(camera.WorldToScreen(position)));
    rect.Self().SetLocalRotation({});
}

Quat AimLockController::CalculateRotation(const Object& target) const {
    return LookRotation(target.Position() - currentPlayer->Position());
}

void CrossHairScript::OnSwitchOn() {
    Ostrel::ShooterAbility::shootingEvent.Subscribe(*this, &CrossHairScript::AnimateCrossHair);
}

// The event is static and can outlive this object, so each subscription is undone when the object
// is switched off.
void CrossHairScript::OnSwitchOff() { Ostrel::ShooterAbility::shootingEvent.Unsubscribe(*this); }

void CrossHairScript::AnimateCrossHair(bool) {
    if (crossHairAnim) crossHairAnim->Play("Shooting");
}

}  // namespace game
