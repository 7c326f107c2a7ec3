// The city's five rings and their champions.
#pragma once

#include "content/models/robots.h"
#include "content/scenes/gameplay.h"
#include "engine/animation/clip.h"

namespace engine {
class Animator;
}

namespace content {

void BuildRings(GameplayScene& scene);

namespace rings {

inline constexpr float kMatHeight = 0.16f;  ///< low enough to step onto
inline constexpr float kRingHalf = 6.5f;    ///< from the middle to the ropes

struct Champion {
    /// A move, and what bursts from it as it lands.
    struct Blow {
        Clip clip;
        Template effect;
        Vec3 at;
    };
    RobotDesign design;
    std::string title, taunt;
    float health, speed, attackTime;
    std::vector<Blow> blows;
    void (*dress)(Object& rig, MaterialPtr material);  ///< adds what no other robot has

    Color Colour() const { return Rgb(design.colors.light); }
};

std::vector<Champion> Champions();
/// Builds the model below `model`, and on `object` an animator with a state "Attack0", "Attack1"... for each blow.
Animator& AddChampionModel(Object& object, Object& model, const Champion& champion);
/// It is left off.
void MakeOpponent(Object& object, const Champion& champion, Object& player);

/// The mat, posts and ropes, with the champion's name over them.
Object& AddRing(Object& parent, const Champion& champion);
/// The benches on three sides.
void AddStands(Object& parent, const Champion& champion);
/// Those who fill them, with their noise. It is off.
Object& AddCrowd(Object& parent, int seed);

}  // namespace rings
}  // namespace content
