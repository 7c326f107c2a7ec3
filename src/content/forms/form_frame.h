// What the files that build the forms share.
#pragma once

#include "content/effects/effects.h"
#include "content/forms/forms.h"
#include "content/forms/launchers.h"
#include "content/sounds/sounds.h"
#include "content/ui/theme.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "kits/vehicle/chase_camera.h"
#include "kits/vehicle/motion_cues.h"

namespace content {

/// What wheels and cushions of air rest on.
inline constexpr LayerMask kRoadLayers = layers::Solid | MaskOf(layers::Default, layers::Traffic);

/// The places of the buttons under the right thumb, the nearest first.
ui::Place ButtonPlace(int index);

/// The objects that every form has, for its builder to fill.
struct FormFrame {
    /// `room` is the radius that the body needs.
    FormFrame(Object& world, Object& screens, PlayerMode mode, const std::string& name, float room);

    kits::ChaseCamera& Chase(float distance, float height, float tilt = 7) const;
    ui::TouchButton& AddButton(int place, std::string button, theme::Face face) const;
    ui::Button& AddButton(int place, Action action, theme::Face face) const;
    kits::EngineNote& AddEngine(AudioClipPtr sound, float idlePitch, float topPitch, int gears = 1) const;
    /// Its records, without effects.
    Form Finish() const;
    /// With effects, made of the model as it stands.
    Form Finish(Color glow) const;

    PlayerMode mode;
    Object& body;
    Body& rigid;
    Object& mesh;  ///< all that is seen
    kits::Sway& sway;
    Object& model;   ///< inside the sway and the pivot "Stunt"
    Object& sounds;  ///< its loops
    Camera& camera;
    Object& screen;
    Crosshairs crosshairs;
    ui::LookPad& pad;
    ui::Stick& stick;
};

/// Cuts what `mesh` shows into parts that fold into a core and out of it.
PlayerTransformationAnimation AddTransformation(PlayerMode mode, Object& body, Object& mesh, Color glow);

/// A blow that is off, and that shows `effect` and crushes what is in the sphere each time it is switched on.
Object& AddSmash(Object& parent, Vec3 center, float radius, const Template& effect);
/// Runs down whatever is in front of the body while it is fast.
void AddRam(Object& body, float width, float front);

/// The vehicles that are taken over. Those of one kind share a body; a vehicle's own look goes below `models`.
struct Driveable {
    Form form;
    Ref<Object> models;
};
Driveable BuildStreetCar(Object& world, Object& screens);
Driveable BuildAtv(Object& world, Object& screens);
Driveable BuildSkateboard(Object& world, Object& screens);
Driveable BuildHelicopter(Object& world, Object& screens);
/// Has the wheels, or the rotors, of a model below a vehicle's body turn.
void SpinWheels(Object& model, float radius);
void SpinRotors(Object& model);

inline constexpr uint32_t kStuntBikeColor = palette::Lime, kHoverBikeColor = palette::Purple;

}  // namespace content
