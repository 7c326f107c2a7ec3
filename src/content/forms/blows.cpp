// How the forms hurt what they touch.
#include "content/forms/form_frame.h"
#include "content/play/play_interface.h"

namespace content {

Object& AddSmash(Object& parent, Vec3 center, float radius, const Template& effect) {
    Object& blow = effects::AddOneOff(parent, "Smash", effect, center);
    WhenOn(blow, [&blow, radius] { Ostrel::DamageArea(blow.Position(), radius, kShotLayers, 2000, false); });
    return blow;
}

void AddRam(Object& body, float width, float front) {
    Object& ram = body.AddChild("Ram", {0, 1, front + .6f}).SetLayer(layers::PlayerShot).SetActive(false);
    ram.Add<BoxCollider>(Vec3(width + .3f, 1.6f, 2)).SetTrigger();
    body.Add<kits::OnAtSpeed>().objects = {ram};
}

}  // namespace content
