// What the driver knows of the game's own rules.
#include "core/game_manager.h"
#include "engine/physics/physics.h"
#include "missions/map/route_guide.h"
#include "playtest/driver.h"

namespace playtest {
using game::GameManager;

Ref<Object> Driver::Player() const {
    // Where there is a manager its answer stands, even an empty one; the tag is searched only in
    // scenes without one.
    return GameManager::Instance ? GameManager::Instance->ActivePlayer : FindTagged(game::tags::Player);
}

std::optional<std::string> Driver::Form() const {
    // The pilot takes no form for the robot.
    if (!GameManager::Instance) return {};
    return std::string(NameOf(GameManager::Instance->currentPlayerMode));
}

std::optional<Vec3> Driver::Goal() const {
    // PlayQuest walks while there is a goal and fights when there is none.
    auto guide = game::mapPathCreator::Instance;
    if (!guide || !guide->endTransform) return {};
    return guide->endTransform->Position();
}

void Driver::Place(Vec3 position, float yaw) {
    auto player = Player();
    if (!player) throw std::runtime_error("there is no player here");
    player->SetPose(position, Euler(0, yaw, 0));
    // Otherwise the speed from the old place would carry the body on from the new one.
    if (auto body = player->Get<Body>()) body->SetVelocity({});
}

}  // namespace playtest
