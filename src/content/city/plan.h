// Where everything in the city is. It is an island of 7 x 7 blocks, flat at y = 0, with the open plaza at the origin.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace content::city {

using namespace engine;

inline constexpr int kBlocksOut = 3;      ///< from the middle block to the shore
inline constexpr float kPitch = 84;       ///< from one block's centre to the next
inline constexpr float kBlockHalf = 35;   ///< to the kerb
inline constexpr float kLotHalf = 30.5f;  ///< to the inner edge of the pavement
inline constexpr float kShoreRoad = 301;  ///< the outer kerb of the road round the island
inline constexpr float kEdge = 313;       ///< the sea wall
inline constexpr float kCeiling = 150;
inline constexpr float kSeaLevel = -2.5f;

enum class District { Towers, OldTown, Homes, Park, Harbour, Industry };
inline constexpr int kDistrictCount = 6;
std::string NameOf(District district);

/// A place on the ground, or on a roof, and the way something there faces.
struct Spot {
    Vec3 position;
    float yaw = 0;
    District district = District::Towers;

    Quat Rotation() const { return Euler(0, yaw, 0); }
    /// A point given as right, up and ahead of the spot.
    Vec3 At(Vec3 local) const { return position + Rotation() * local; }
};

/// Nothing stands within `radius`. It faces its open side, with its buildings behind it.
struct Clearing : Spot {
    std::string name;
    float radius = 20;
};

enum class Kind {
    Tower,
    Townhouse,
    House,
    Warehouse,
    Factory,
    Tank,
    Chimney,
    Containers,
    ClockTower,
    FerrisWheel,
    Bandstand,
    Monument,
    Fountain,
    Pond,
    Tree,
    Pine,
    Hedge,
    FlowerBed,
    Bench,
    Helipad,
};

/// Something fixed. It faces its street.
struct Structure : Spot {
    Kind kind;
    Vec3 size;
    int seed = 0;
};

enum class PropKind { Lamp, Tree, Hydrant, Bin, Stall };
/// Something that can be knocked down.
struct Prop : Spot {
    PropKind kind;
};

/// One block; its yaw turns the layout of its lot.
struct Block : Spot {
    bool open = false;  ///< most of its lot is a clearing
    std::vector<Structure> structures;
    std::vector<Prop> props;
    /// Closed, clockwise loops round the block. No two loops cross.
    std::vector<Spot> lane, pavement;
    std::vector<Spot> parkedCars, bystanders;
    std::optional<Vec3> gang;
};

/// Every list of places is sorted by distance from the origin.
struct Plan {
    std::vector<Block> blocks;
    /// 18, three in each district. The origin's plaza (radius 20) is not among them.
    std::vector<Clearing> clearings;
    std::vector<Spot> roofs;         ///< flat, and clear for 4 m round
    std::vector<Spot> parkingSpots;  ///< at the kerb, left empty
    std::vector<Spot> helipads;      ///< on the ground, 14 m across
    std::vector<Spot> foodStalls, chargers, atms, giftBoxes, healthPickups;

    /// The nth (0 to 2) clearing of a district.
    const Clearing& ClearingIn(District district, int nth = 0) const;
    const Block& BlockAt(Vec3 point) const;
};

/// The same in every game.
const Plan& CityPlan();

}  // namespace content::city
