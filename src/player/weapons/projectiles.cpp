/*
 * Keeps named pools of shots, and moves and ends what is drawn from them. Pools are defined first,
 * copied by Init into the working set, and then asked for objects, which come switched off so that
 * the caller can place them before they appear. A shot ends by switching itself off, after a hit,
 * on arrival or when its lifetime is spent.
 */
#include "player/weapons/projectiles.h"

#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "engine/scene/tween.h"
#include "player/damage.h"
#include "player/weapons/object_pooler.h"

namespace game::Ostrel {

void ObjectPooler::Define(std::string id, Template fill, int budget) {
    pools.try_emplace(id, id, std::move(fill), budget);
}

void ObjectPooler::Init() {
    // Objects are drawn only from this copy, so pools keeps the bare definitions and copying them
    // again drops what the last set had gathered.
    poolDict = pools;
    parentObject = NewObject("pool parent");
}

Ref<Object> ObjectPooler::GetObject(const std::string& id) {
    auto found = poolDict.find(id);
    if (found == poolDict.end()) return {};
    Ref<Object> object = found->second.GetObject();
    object->SetActive(false).SetParent(parentObject);
    return object;
}

void ShortLived::OnFrame() {
    life -= timing::Delta();
    if (life <= 0) Self().SetActive(false);
}

void RpgProjectile::OnSwitchOn() {
    ShortLived::OnSwitchOn();
    // A pooled rocket flies again, and with the mark of its last hit it would pass through
    // everything.
    hasCollided = false;
}

void RpgProjectile::OnTriggerEnter(Collider& other) {
    if (hasCollided || other.IsTrigger()) return;
    hasCollided = true;
    if (other.HasTag(tags::Player)) return;
    DamageArea(Self().Position(), radius, blastLayers, damage, true);
    if (hasImpact)
        ObjectPoolerHandler::objectPooler().GetObject(impact)->SetPosition(Self().Position()).SetActive(true);
    Self().SetActive(false);
}

void ProjectileMover::OnCollisionEnter(const Collision& collision) {
    if (Ref<IHitable> receiver = collision.Other().Get<IHitable>()) receiver->ApplyDamage(100, true);
    Self().SetActive(false);
}

void BulletLine::OnFrame() {
    constexpr float kSpeed = 150;
    Self().SetPosition(Self().Position() + direction * kSpeed * timing::Delta());
    ShortLived::OnFrame();
}

void BulletProjectile::SetTargetPosition(Vec3 hitPoint) {
    targetPosition = hitPoint;
    trail = ObjectPoolerHandler::objectPooler().GetObject("bullet_Trail");
    // A pooled trail may still hold the line of an earlier flight, so it is cleared before it is
    // shown.
    trail->Get<TrailView>()->Clear();
    trail->SetParent(Self());
    trail->SetLocalPose({}, {}).SetActive(true);
}

void BulletProjectile::OnFrame() {
    constexpr float kSpeed = 200;
    const Vec3 before = Self().Position();
    // At 0.02 s a frame the step is 4, so a bullet 10 away goes to 6, then to 2, and then lands
    // exactly on the target.
    const float step = kSpeed * timing::Delta();
    // Closer than a step it has arrived: a full step would overshoot, and the next would come back, for ever.
    if (Distance(before, targetPosition) > step) {
        Self().SetPosition(before + Normalize(targetPosition - before) * step);
        return;
    }
    Self().SetPosition(targetPosition);
    if (Object* spent = trail.Get()) {
        // Detached first, so that the trail can stay for 3 seconds after the bullet goes off.
        spent->SetParent(nullptr);
        TweenDelay(*spent, 3, [spent] { spent->SetActive(false); });
    }
    Self().SetActive(false);
}

}  // namespace game::Ostrel
