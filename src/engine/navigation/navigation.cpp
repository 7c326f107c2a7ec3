/*
 * Moves agents over the baked mesh and answers the game's path questions. The game's Crowd holds
 * the mesh in use, a Detour crowd and the agents that are switched on; an agent's slot ties it to
 * its walker there. Each Run first matches walkers to their objects and steers them, then advances
 * the crowd, then writes the new places back. Slots mean nothing in another crowd, so a change of
 * mesh clears them and the agents join again when next asked about.
 */
#include "engine/navigation/mesh.h"
#include "engine/physics/physics.h"
#include "engine/scene/fault.h"
#include "engine/scene/per_game.h"
#include "engine/scene/scene.h"
#include "engine/scene/timing.h"
#include "engine/stages.h"

namespace engine {

namespace navigation {

namespace {

constexpr int kMostAgents = 256;
constexpr float kWidestAgent = 3;
constexpr float kSnapDistance = 4;  ///< how far from the mesh an agent still finds it
constexpr float kArrived = 0.08f;

Vec3 Point(const float* values) { return {values[0], values[1], values[2]}; }

/// The mesh only roughly follows kerbs and steps; the colliders know the height.
Vec3 OnGround(Vec3 point) {
    // The ray covers 0.6 above the point to 0.6 below it. Where it meets nothing, the mesh's own
    // height stands.
    auto hit = physics::Raycast({point + kUp * 0.6f, -kUp}, 1.2f, {.triggers = false, .bodies = false});
    return hit ? hit->point : point;
}

}  // namespace

/// The mesh in use and the agents on it.
class Crowd {
public:
    // Slots are cleared and the old crowd destroyed before the mesh is let go, since that crowd
    // points into it. An empty `next` leaves neither mesh nor walkers.
    void Use(std::shared_ptr<Mesh> next) {
        for (NavAgent* agent : agents) agent->slot = -1;
        walkers.reset();
        mesh = std::move(next);
        if (!mesh) return;
        walkers = std::make_unique<dtCrowd>();
        walkers->init(kMostAgents, kWidestAgent, &mesh->polygons);
        *walkers->getEditableFilter(0) = mesh->filter;
        // Agents join with zeroed parameters, which choose filter 0 and avoidance set 0. Changing
        // those two therefore reaches every walker, and keeps it on ground that can be reached.
        dtObstacleAvoidanceParams avoidance = *walkers->getObstacleAvoidanceParams(0);
        avoidance.velBias = 0.5f;
        avoidance.adaptiveDivs = 5;
        avoidance.adaptiveRings = 2;
        avoidance.adaptiveDepth = 2;
        walkers->setObstacleAvoidanceParams(0, &avoidance);
    }

    /// The agent's walker, at its object's place; null while that is off the mesh.
    dtCrowdAgent* WalkerOf(const NavAgent& asked) {
        // Even a question such as RemainingDistance may have to join the agent to the crowd, hence
        // the cast.
        auto& agent = const_cast<NavAgent&>(asked);
        if (!mesh || !agent.IsActiveAndEnabled()) return nullptr;
        Vec3 position = agent.Self().Position();
        if (agent.slot < 0) return Join(agent);
        dtCrowdAgent* walker = walkers->getEditableAgent(agent.slot);
        // Compares the object with where it was last put. Under a millimetre counts as unmoved;
        // over 1 unit the walker joins afresh and finds a new path; anything between slides the
        // walker along the mesh and keeps its path.
        if (Distance(position, agent.placed) < 1e-3f) return walker;
        if (Distance(position, agent.placed) > 1) return Join(agent);
        walker->corridor.movePosition(&position.x, &mesh->query, &mesh->filter);
        std::copy_n(walker->corridor.getPos(), 3, walker->npos);
        agent.placed = position;
        return walker;
    }

    dtCrowdAgent* Join(NavAgent& agent) {
        // Frees the old slot first, or it would stay taken by a walker nobody steers.
        Leave(agent);
        agent.placed = agent.Self().Position();
        auto spot = mesh->Nearest(agent.placed, kSnapDistance);
        dtCrowdAgentParams params{};
        params.radius = agent.radius;
        params.height = 2;
        if (spot) agent.slot = walkers->addAgent(&spot->point.x, &params);
        // Either no mesh is near enough or the crowd has no free slot. The agent stays without a
        // walker and tries again at the next call.
        if (agent.slot < 0) return nullptr;
        dtCrowdAgent* walker = walkers->getEditableAgent(agent.slot);
        // The destination outlives the walker, so the path is found again from the new place.
        if (agent.destination) Send(*walker, *agent.destination);
        return walker;
    }

    void Leave(NavAgent& agent) {
        if (agent.slot >= 0) walkers->removeAgent(agent.slot);
        agent.slot = -1;
    }

    /// The path is found at once rather than through the crowd's queue, as rules ask for its length straight away.
    bool Send(dtCrowdAgent& walker, Vec3 goal) {
        auto route = mesh->RouteTo({walker.corridor.getFirstPoly(), Point(walker.npos)}, goal, kLongestPath);
        if (!route) return false;
        walker.corridor.setCorridor(&route->end.x, route->polygons.data(), static_cast<int>(route->polygons.size()));
        // Names the route's last polygon rather than the goal's, so that the crowd doesn't take a
        // partial path for an unfinished one and replan it. The valid state likewise keeps it from
        // queueing a search of its own.
        walker.targetRef = route->polygons.back();
        std::copy_n(&route->end.x, 3, walker.targetPos);
        walker.targetState = DT_CROWDAGENT_TARGET_VALID;
        walker.targetReplanTime = 0;
        return true;
    }

    // Adds up the flat distances between the path's corners, so it follows the way round walls.
    // Without a target it is 0.
    float Remaining(const dtCrowdAgent& walker) const {
        if (walker.targetState == DT_CROWDAGENT_TARGET_NONE) return 0;
        auto& corridor = walker.corridor;
        auto corners =
            mesh->Corners(Point(walker.npos), Point(corridor.getTarget()), corridor.getPath(), corridor.getPathCount());
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i) length += Length(Flat(corners[i] - corners[i - 1]));
        return length;
    }

    void Run(float delta) {
        if (!mesh || delta <= 0 || agents.empty()) return;
        for (NavAgent* agent : agents) {
            if (dtCrowdAgent* walker = WalkerOf(*agent)) Steer(*agent, *walker);
        }
        constexpr float kLongestMove = 0.05f;
        // Long frames are split so that no move exceeds 0.05 seconds: 0.12 gives 3 moves of 0.04.
        // The check above rules out a delta of 0, so there is at least one move.
        int moves = static_cast<int>(std::ceil(delta / kLongestMove));
        for (int i = 0; i < moves; ++i) walkers->update(delta / moves, nullptr);
        for (NavAgent* agent : agents) {
            if (agent->slot >= 0) Follow(*agent, *walkers->getAgent(agent->slot), delta);
        }
    }

    std::shared_ptr<Mesh> mesh;
    std::unique_ptr<dtCrowd> walkers;
    std::vector<NavAgent*> agents;

private:
    void Steer(NavAgent& agent, dtCrowdAgent& walker) {
        float speed = agent.stopped || !agent.destination ? 0 : agent.speed;
        // The distance needed to stop, v² / 2a: 3.5 * 3.5 / (2 * 8) is about 0.77.
        float brakingDistance = speed * speed / (2 * std::max(agent.acceleration, 0.1f));
        // The straight line is never longer than the path, so while it is long the costlier
        // Remaining can be skipped.
        float direct = Length(Flat(Point(walker.targetPos) - Point(walker.npos)));
        if (speed > 0 && direct < agent.stoppingDistance + brakingDistance + kArrived) {
            float remaining = Remaining(walker);
            // The highest speed from which the agent can still stop in time: with 0.25 to go and
            // an acceleration of 8, sqrt(2 * 8 * 0.25) = 2.
            speed =
                std::min(speed, std::sqrt(2 * agent.acceleration * std::max(0.f, remaining - agent.stoppingDistance)));
            // Arriving clears the destination. An agent with a larger stoppingDistance normally
            // halts before this and keeps its destination.
            if (remaining < kArrived) agent.ResetPath();
        }
        dtCrowdAgentParams& params = walker.params;
        params.radius = std::min(agent.radius, kWidestAgent);
        params.maxSpeed = speed;
        // A standing agent brakes harder than it starts: 8 becomes 24, and the floor of 20 stops
        // even one with no acceleration.
        params.maxAcceleration = speed > 0 ? agent.acceleration : std::max(agent.acceleration * 3, 20.f);
        params.collisionQueryRange = params.radius * 4 + 2;
        params.pathOptimizationRange = 20;
        params.updateFlags = speed > 0 ? DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS : 0;
        // The neighbour count comes from the crowd's last update. With nobody near, avoidance is
        // left out.
        if (speed > 0 && walker.nneis > 0) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }

    static void Follow(NavAgent& agent, const dtCrowdAgent& walker, float delta) {
        Object& object = agent.Self();
        Vec3 point = Point(walker.npos), velocity = Flat(Point(walker.vel));
        // OnGround may set the object up to 0.6 above or below the mesh, so a height difference
        // within that is no movement.
        if (Length(Flat(point - agent.placed)) > 1e-4f || std::abs(point.y - agent.placed.y) > 0.6f) {
            // Reads the position back, so that WalkerOf compares with exactly what the object
            // holds.
            agent.placed = object.SetPosition(OnGround(point)).Position();
        }
        if (agent.turnsObject && Length(velocity) > 0.1f) {
            object.SetRotation(RotateTowards(object.Rotation(), LookRotation(velocity), agent.angularSpeed * delta));
        }
    }
};

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) {
    auto& mesh = PerGame<Crowd>().mesh;
    auto spot = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
    // The distance limit applies to the mesh; the point is moved to the ground's height only
    // afterwards.
    return spot ? std::optional(OnGround(spot->point)) : std::nullopt;
}

NavPath FindPath(Vec3 from, Vec3 to) {
    constexpr int kMostPolygons = 2048;
    auto& mesh = PerGame<Crowd>().mesh;
    auto start = mesh ? mesh->Nearest(from, kInfinity) : std::nullopt;
    auto route = start ? mesh->RouteTo(*start, to, kMostPolygons) : std::nullopt;
    if (!route) return {};
    int count = static_cast<int>(route->polygons.size());
    // Corners lie on the mesh itself and aren't moved to the ground's height.
    return {mesh->Corners(start->point, route->end, route->polygons.data(), count), route->complete};
}

}  // namespace navigation

using navigation::Crowd;

void NavSurface::Bake(const std::vector<Vec3>& triangles, Vec3 start) {
    // A few tiles a step: in a scene's build, a few a frame.
    auto baker = std::make_shared<navigation::Baker>(triangles, start);
    for (int part = 0; part < baker->Parts(); ++part) BuildLater([baker, part] { baker->BakePart(part); });
    // The surface may be gone by the time this runs, so it is held by a Ref and checked. If it was
    // switched on before the mesh existed, that call did nothing, hence the second one.
    BuildLater([surface = Ref(*this), baker] {
        if (!surface) return;
        surface->mesh = baker->Finish();
        if (!surface->mesh) ReportFault("NavSurface.Bake", "there is nothing to walk on");
        if (surface->IsActiveAndEnabled()) surface->OnSwitchOn();
    });
}

void NavSurface::OnSwitchOn() {
    if (mesh) PerGame<Crowd>().Use(mesh);
}

void NavSurface::OnSwitchOff() {
    // Another surface may have put its own mesh in use since, and that one has to stay.
    if (PerGame<Crowd>().mesh == mesh) PerGame<Crowd>().Use({});
}

bool NavAgent::SetDestination(Vec3 point) {
    dtCrowdAgent* walker = PerGame<Crowd>().WalkerOf(*this);
    if (!walker) return false;
    // A chaser asks every frame.
    if (destination && Distance(*destination, point) < 0.2f) return true;
    // The destination changes only after a route is found, so a failed request leaves the old one
    // and its path in place. Skipped requests don't move it either, so a target's small steps add
    // up until a new route is made.
    if (!PerGame<Crowd>().Send(*walker, point)) return false;
    destination = point;
    return true;
}

Vec3 NavAgent::Destination() const { return destination.value_or(Self().Position()); }

void NavAgent::ResetPath() {
    destination.reset();
    if (slot >= 0) PerGame<Crowd>().walkers->resetMoveTarget(slot);
}

bool NavAgent::HasPath() const { return destination && IsOnMesh(); }

// An agent off the mesh also gives 0, so 0 alone doesn't mean it has arrived.
float NavAgent::RemainingDistance() const {
    dtCrowdAgent* walker = PerGame<Crowd>().WalkerOf(*this);
    return walker ? PerGame<Crowd>().Remaining(*walker) : 0;
}

Vec3 NavAgent::Velocity() const {
    return slot < 0 ? Vec3() : navigation::Point(PerGame<Crowd>().walkers->getAgent(slot)->vel);
}

bool NavAgent::IsOnMesh() const { return PerGame<Crowd>().WalkerOf(*this) != nullptr; }

bool NavAgent::Warp(Vec3 point) {
    auto found = navigation::NearestPoint(point, navigation::kSnapDistance);
    // Clearing the destination keeps the next Join from resuming the old path. The object moves to
    // `point` even when no mesh is near; only the result tells.
    ResetPath();
    PerGame<Crowd>().Leave(*this);
    Self().SetPosition(found.value_or(point));
    return found.has_value();
}

void NavAgent::OnSwitchOn() { PerGame<Crowd>().agents.push_back(this); }

void NavAgent::OnSwitchOff() {
    // ResetPath needs the slot that Leave gives up, so it goes first. The agent then leaves the
    // list, or Run would follow a stale pointer.
    ResetPath();
    PerGame<Crowd>().Leave(*this);
    std::erase(PerGame<Crowd>().agents, this);
}

void stages::RunNavigation() { PerGame<Crowd>().Run(timing::Delta()); }

}  // namespace engine
