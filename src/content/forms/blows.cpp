// How the forms hurt what they touch.
#include "content/forms/form_frame.h"
#include "player/hit_volumes/crushing.h"

namespace content {

Object& AddSmash(Object& parent, Vec3 center, float radius, const Template& effect) {
    Object& blow =
        effects::AddOneOff(parent, "Smash", effect, center).SetTag("SmashCollider").SetLayer(layers::PlayerShot);
    // Being triggers, this sphere and the ram's box report what they overlap instead of pushing it
    // away.
    blow.Add<SphereCollider>(radius).SetTrigger();
    blow.Add<SmashCollider>().SmashDamage = 100;
    return blow;
}

void AddRam(Object& body, float width, float front) {
    // The box is 2 deep about front + .6, so front = 2 gives a reach from 1.6 to 3.6.
    Object& ram = body.AddChild("Ram", {0, 1, front + .6f}).SetLayer(layers::PlayerShot).SetActive(false);
    ram.Add<BoxCollider>(Vec3(width + .3f, 1.6f, 2)).SetTrigger();
    ram.Add<ApplyDamageToEnemyOnTrigger>().Damage = 1000;
    body.Add<kits::OnAtSpeed>().objects = {ram};
}

}  // namespace content
