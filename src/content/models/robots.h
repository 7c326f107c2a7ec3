// The hero and the enemy robots, on the biped rig.
#pragma once

#include "content/models/biped.h"

namespace content {

/// The hero stands 2.5 m tall.
inline constexpr float kHeroLegLength = 1.3f;

/// Returns its rig, which also has the sockets "JetL" and "JetR" at the nozzles on its back, pointing along the
/// exhaust. Without a material it wears the equipped skin.
Object& AddHero(Object& object, MaterialPtr material = {});

/// How an enemy robot is put together. Designs of one name share their meshes.
struct RobotDesign {
    enum class Head { Visor, Cyclops, Horned, Cap, Dome, Crown, Hood };
    enum class Shoulders { Plain, Plated, Spiked, Wheels, Sirens };
    enum class Back { Bare, Tanks, Blades, Cape };

    std::string name;
    SkinColors colors;
    Head head = Head::Visor;
    Shoulders shoulders = Shoulders::Plated;
    Back back = Back::Bare;
    float bulk = 1;  ///< from 0.7, spindly, to 1.5, a brute
    float height = 2.4f;
    float LegLength() const { return height / 1.9f; }
};

/// Returns its rig. Without a material it wears the design's colours.
Object& AddRobot(Object& object, const RobotDesign& design, MaterialPtr material = {});
MaterialPtr RobotMaterial(const std::string& name, const SkinColors& colors);

namespace robots {
extern const RobotDesign Raider, Police, Droid, Brute, Duellist, Witch, Warlord, CarBot;
}

}  // namespace content
