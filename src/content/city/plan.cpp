/*
 * Lays out the whole city as plain data: blocks, structures, lanes, stations and clearings.
 * MakePlan walks the letter grid and runs one BlockPlanner per block, which fills the block and
 * adds to the lists that all blocks share. It then sorts those lists outward from the centre and
 * names the clearings in that order. Random choices come from seeds fixed by column and row, so
 * each run gives the same city. CityPlan builds the plan once and caches it; callers only read it.
 */
#include "content/city/plan.h"

#include <stdexcept>

#include "engine/math/random.h"
#include "engine/scene/per_game.h"

namespace content::city {
namespace {

// North is up. Small letters are blocks with a clearing, and * is the plaza.
constexpr std::string_view kLayout[] = {
    "HHhTtII",  //
    "HhHTTIi",  //
    "hHtTTiI",  //
    "PpP*TII",  //
    "pPOotiI",  //
    "pOOOoWw",  //
    "OoOwWwW",
};
// A letter's position is its district's number, so this must follow the order of the enum, as must
// the name tables. Every letter of the layout has to occur here in its capital form.
constexpr std::string_view kLetters = "TOHPWI";

// Handed out nearest to the centre first. The layout has exactly three clearings of each district,
// so a fourth would need another name here.
constexpr const char* kClearingNames[kDistrictCount][3] = {
    {"Exchange Square", "Meridian Court", "Summit Plaza"}, {"Market Square", "Weavers' Yard", "Lantern Place"},
    {"Maple Green", "School Field", "Orchard Common"},     {"The Great Lawn", "Kite Meadow", "Sunset Field"},
    {"Ferry Quay", "Cargo Wharf", "Customs Yard"},         {"Foundry Yard", "Rail Depot", "Scrap Lot"},
};

/// Lays out one block. Places are given in the block's own space, whose +Z is the open side of a clearing.
class BlockPlanner {
public:
    // Each block has a stream of its own, so a change in one block leaves the others as they were.
    // Columns move the seed by 31 and rows by 977, which keeps the seeds of a grid seven wide
    // apart.
    BlockPlanner(Plan& plan, Block& block, int column, int row)
        : plan(plan), block(block), column(column), row(row), random(1000 + column * 31 + row * 977) {}

    void Run() {
        // Streets come first for every block, the plaza included, so the draws they take come
        // before those of the buildings.
        Street();
        if (column == 0 && row == 0) return Plaza();
        if (block.open) return OpenLot();
        switch (block.district) {
            case District::Towers: return Towers();
            case District::OldTown: return OldTown();
            case District::Homes: return Homes();
            case District::Park: return Park();
            case District::Harbour: return Harbour();
            case District::Industry: return Industry();
        }
    }

private:
    /// `side` turns the place about the block's centre by quarter turns.
    Spot At(float x, float z, float yaw = 0, int side = 0) const {
        const Vec3 position = block.At(Euler(0, 90.f * side, 0) * Vec3(x, 0, z));
        // Rounding to hundredths removes the small errors that turning leaves in the position. The
        // heading is wrapped: 270 + 90 + 90 = 450 becomes 90.
        return {glm::round(position * 100.f) / 100.f, Repeat(block.yaw + yaw + 90.f * side, 360), block.district};
    }

    void Put(Kind kind, Spot spot, Vec3 size) {
        // Each structure also takes a random number, so adding one shifts all later draws in the
        // same block.
        block.structures.push_back({spot, kind, size, random.Range(0, 1 << 20)});
        // The roof spot is the centre of the tower's top, as high as the tower itself.
        if (kind == Kind::Tower) plan.roofs.push_back({spot.position + kUp * size.y, spot.yaw, spot.district});
        if (kind == Kind::Helipad) plan.helipads.push_back(spot);
    }

    void Plant(Spot spot) {
        const float height = random.Range(7.f, 11.f);
        // The crown is 0.65 of the height each way, so a tree of 10 is 6.5 wide.
        Put(random.Chance(0.3f) ? Kind::Pine : Kind::Tree, spot, {height * 0.65f, height, height * 0.65f});
    }

    void Street() {
        // Distances from the block's centre, going outward: pavement, kerb, parked cars, driving
        // lane. Each is repeated on the four sides.
        constexpr float kLane = 39.7f, kParking = 36.4f, kWalk = 32.5f, kKerbside = 34.2f;
        const bool leafy = block.district != District::Harbour && block.district != District::Industry;
        for (int side = 0; side < 4; ++side) {
            for (float x : {-22.f, -7.f, 8.f, 23.f}) block.lane.push_back(At(x, kLane, 90, side));
            // A car that starts on the corner has turned already, or it would swing into the other lane.
            block.lane.push_back(At(kLane - 0.3f, kLane, 180, side));
            for (float x : {-19.5f, -6.5f, 6.5f, 19.5f}) block.pavement.push_back(At(x, kWalk, 90, side));
            block.pavement.push_back(At(kWalk, kWalk, 135, side));

            for (float x : {-21.f, 21.f}) block.props.push_back({At(x, kKerbside, 0, side), PropKind::Lamp});
            // Side 0 is the open side of a clearing and stays free of street trees, as it does of
            // parked cars below.
            if (leafy && block.district != District::Park && !(block.open && side == 0)) {
                for (float x : {-9.f, 9.f}) block.props.push_back({At(x, kKerbside, x * 7, side), PropKind::Tree});
            }
            block.props.push_back({At(27, kKerbside, 0, side), side % 2 ? PropKind::Hydrant : PropKind::Bin});

            // Free spots lie at +15 on odd sides and parked cars at -15, so they do not meet on
            // the same side.
            if (side % 2) plan.parkingSpots.push_back(At(15, kParking, 90, side));
            // The chance comes first in the test, so the open side uses up a draw as well.
            if (random.Chance(0.55f) && !(block.open && side == 0))
                block.parkedCars.push_back(At(-15, kParking, 90, side));
        }
        // Sides 1 to 3 only, which keeps the pair off the open side. They stand 1.2 apart.
        const int side = random.Range(1, 4);
        block.bystanders = {At(-1.6f, 34, 100, side), At(-0.4f, 34, 260, side)};
    }

    void Plaza() {
        Put(Kind::Monument, At(0, 25, 180), {7, 17, 7});
        for (int side = 0; side < 4; ++side) {
            Put(Kind::FlowerBed, At(25, 25, 0, side), {7, 0.5f, 7});
            // Same place as the flower bed, so the tree grows out of it.
            Put(Kind::Tree, At(25, 25, 0, side), {6.5f, 9, 6.5f});
            for (float x : {-17.f, 17.f}) Put(Kind::Bench, At(x, 28.5f, 180, side), {2.4f, 1, 0.8f});
        }
        plan.foodStalls.push_back(At(-26, 8, 90));
        plan.chargers.push_back(At(26, 8, 270));
        plan.atms.push_back(At(26, -8, 270));
        plan.giftBoxes.push_back(At(-26, -8));
    }

    /// A row of buildings along the back, and a strip at one side for stations.
    void OpenLot() {
        // The name is left blank until MakePlan has sorted the clearings. The push must come
        // before `turn` is read below, since it counts this clearing too.
        plan.clearings.push_back({At(-8, 8), "", 20});
        BackRow();
        // Holds for negative sums as well: column -2, row 2 gives 0 and gets a helipad.
        if ((column + row) % 3 == 0) {
            Put(Kind::Helipad, At(22, -3), {14, 0, 14});
        } else if (block.district == District::Towers || block.district == District::OldTown) {
            Put(Kind::Fountain, At(22, -3), {9, 4, 9});
        } else if (block.district == District::Harbour || block.district == District::Industry) {
            Put(Kind::Containers, At(23, -3), {7.8f, 5.4f, 12});
        } else {
            for (float z : {-8.f, 1.f}) Plant(At(random.Range(20.f, 27.f), z));
        }
        std::vector<Spot>* const stations[] = {&plan.foodStalls, &plan.chargers, &plan.atms};
        // Deals out stations in the order the clearings are planned: the first gets a charger and
        // a gift box, the second a cash machine and health, the third a food stall and a gift box.
        // The pattern repeats after six.
        const size_t turn = plan.clearings.size();
        stations[turn % 3]->push_back(At(26, 24, 270));
        (turn % 2 ? plan.giftBoxes : plan.healthPickups).push_back(At(-27, 27));
        if (block.district == District::OldTown || block.district == District::Park) {
            block.props.push_back({At(26, 10.5f, 270), PropKind::Stall});
        } else {
            Put(Kind::Bench, At(28, 10.5f, 270), {2.4f, 1, 0.8f});
        }
    }

    void BackRow() {
        switch (block.district) {
            case District::Towers:
                for (float x : {-20.5f, 0.f, 20.5f}) Put(Kind::Tower, At(x, -22.5f), {18, Storeys(5, 11), 15});
                break;
            case District::OldTown:
                // Spacing equals width, so the five houses form a closed row 61 wide.
                for (int i = -2; i <= 2; ++i) Put(Kind::Townhouse, At(i * 12.2f, -23.5f), {12.2f, Storeys(3, 5), 13});
                break;
            case District::Homes:
                for (float x : {-20.f, 0.f, 20.f}) Put(Kind::House, At(x, -23), {12, 6.4f, 9});
                break;
            case District::Park:
                for (int i = -3; i <= 3; ++i) Plant(At(i * 8.6f, random.Range(-27.f, -18.f)));
                break;
            case District::Harbour:
                for (float x : {-16.f, 16.f}) Put(Kind::Warehouse, At(x, -22.5f), {27, 8, 15});
                break;
            case District::Industry:
                Put(Kind::Factory, At(-11, -22.5f), {38, 11, 15});
                Put(Kind::Tank, At(21, -22.5f), {14, 11, 14});
                break;
        }
    }

    // A storey is 3.6 high, with 1 on top: 5 storeys make 19. One is added to `most` so that it
    // can be drawn itself.
    float Storeys(int least, int most) { return 3.6f * random.Range(least, most + 1) + 1; }

    void Towers() {
        // The block at column 0, row 2 holds the highest towers, and those next to the plaza are
        // kept lowest. With 15 as the limit, even sides get 10 to 15 storeys and odd sides 6 to 9.
        const int tallest = column == 0 && row == 2 ? 27 : std::abs(column) + std::abs(row) == 1 ? 15 : 21;
        for (int side = 0; side < 4; ++side) {
            const float width = 3.f * random.Range(7, 10), depth = 3.f * random.Range(7, 10);
            // One tower per corner. The centre is set from the size, so the outer walls stay 0.5
            // inside the lot whatever the width.
            Put(Kind::Tower, At(kLotHalf - 0.5f - width / 2, kLotHalf - 0.5f - depth / 2, 0, side),
                {width, side % 2 ? Storeys(6, tallest - 6) : Storeys(tallest - 5, tallest), depth});
        }
    }

    void OldTown() {
        const bool landmark = column == -1 && row == -1;
        if (landmark) block.gang = block.position;
        for (int side = 0; side < 4; ++side) {
            for (int i = 0; i < 4; ++i) {
                if (i == 2 && side % 2) continue;  // a way into the courtyard
                // Houses 12 wide start at -30.5 and end at 17.5, where the row of the next side
                // begins, so the four rows close into a ring.
                const Spot spot = At(-24.5f + 12 * i, 24, 0, side);
                if (landmark && side == 1 && i == 0) {
                    Put(Kind::ClockTower, spot, {10, 32, 10});
                } else {
                    Put(Kind::Townhouse, spot, {12, Storeys(2, 4), 13});
                }
            }
            if (side % 2) Plant(At(7, 7, 0, side));
        }
    }

    void Homes() {
        for (int side = 0; side < 4; ++side) {
            for (float x : {-20.f, 0.f}) {
                Put(Kind::House, At(x, 20.5f, 0, side),
                    {random.Range(10.f, 13.f), random.Chance(0.6f) ? 6.4f : 3.6f, 9});
                // The two hedges leave 3.6 open in front of the house: each is 6.4 long and
                // centred 5 from the middle.
                for (float offset : {-5.f, 5.f}) Put(Kind::Hedge, At(x + offset, 29.6f, 0, side), {6.4f, 1.1f, 1});
            }
            Plant(At(random.Range(4.f, 9.f), random.Range(4.f, 9.f), 0, side));
            Plant(At(10.5f, 25, 0, side));
        }
    }

    void Park() {
        // The column decides the centrepiece, so neighbouring park blocks in a row differ.
        if (column == -1) {
            Put(Kind::Bandstand, At(0, 0), {12, 8, 12});
        } else if (column == -2) {
            Put(Kind::FerrisWheel, At(0, 0, 90), {34, 38, 8});
        } else {
            Put(Kind::Pond, At(0, 0), {30, 0, 30});
        }
        for (int side = 0; side < 4; ++side) {
            for (Vec2 at : {Vec2(25, 25), Vec2(13, 25), Vec2(-13, 25), Vec2(17, 16)}) {
                Plant(At(at.x + random.Range(-2.f, 2.f), at.y + random.Range(-2.f, 2.f), 0, side));
            }
            Put(Kind::Bench, At(3.4f, 22, 270, side), {2.4f, 1, 0.8f});
            Put(Kind::FlowerBed, At(-5.5f, 25, 0, side), {4, 0.4f, 7});
        }
    }

    void Harbour() {
        // True for negative odd columns too, since their remainder is -1.
        if (column % 2) block.gang = At(0, -2).position;
        Put(Kind::Warehouse, At(-12, 20), {36, 9, 19});
        for (float x : {-25.f, -12.5f, 0.f, 12.5f, 25.f}) {
            for (float z : {-23.f, -6.f, 20.f}) {
                // Leaves out the places under the warehouse, which spans x from -30 to 6, and the
                // middle one near the gang's spot. Eleven of the fifteen places remain.
                if ((z > 0 && x < 10) || (x == 0 && z > -10)) continue;
                Put(Kind::Containers, At(x, z), {7.8f, 2.7f * random.Range(1, 5), 12});
            }
        }
    }

    void Industry() {
        // Here and in the other districts a gang's place is stored as a bare position, without a
        // heading.
        if (column == 2 && row % 3 == 0) block.gang = At(-10, -1.5f).position;
        Put(Kind::Factory, At(-5, 17.5f), {50, random.Range(11.f, 15.f), 24});
        Put(Kind::Chimney, At(26, 22), {4.6f, random.Range(32.f, 44.f), 4.6f});
        if (random.Chance(0.5f)) Put(Kind::Chimney, At(26, 11), {4, random.Range(24.f, 32.f), 4});
        Put(Kind::Warehouse, At(-16, -19, 180), {27, 8, 21});
        Put(Kind::Tank, At(21, -21), {16, random.Range(9.f, 15.f), 16});
        Put(Kind::Tank, At(21, -4), {11, random.Range(12.f, 19.f), 11});
        Put(Kind::Containers, At(5, -22), {5.2f, 5.4f, 12});
    }

    // The planner works on the caller's plan and block by reference, so it is used up before the
    // block is moved into the plan.
    Plan& plan;
    Block& block;
    int column, row;
    RandomStream random;
};

void NearestFirst(auto& spots) {
    // Distances are rounded and the sort is stable, so spots equally far out keep the order in
    // which they were planned. Blocks and clearings can be sorted here because they convert to
    // Spot.
    std::ranges::stable_sort(spots, {}, [](const Spot& spot) { return std::round(Length(Flat(spot.position))); });
}

Plan MakePlan() {
    Plan plan;
    for (int row = -kBlocksOut; row <= kBlocksOut; ++row) {
        for (int column = -kBlocksOut; column <= kBlocksOut; ++column) {
            // The first string of the layout is the highest row, so rows are counted down.
            const char letter = kLayout[kBlocksOut - row][column + kBlocksOut];
            Block block;
            block.position = Vec3(column, 0, row) * kPitch;
            // The plaza counts as open but has no letter in kLetters, so its district is not
            // looked up.
            block.open = letter == '*' || std::islower(letter);
            if (letter != '*') block.district = static_cast<District>(kLetters.find(std::toupper(letter)));
            // Clearings open toward the middle of the city, or onto the sea in the harbour.
            if (std::islower(letter)) {
                // The heading to the centre is rounded to a quarter turn, so structures stay
                // square to the streets: about 162 degrees becomes 180.
                block.yaw = block.district == District::Harbour ? 180 : std::round(YawOf(-block.position) / 90) * 90;
            } else if (!block.open && block.district != District::OldTown && block.district != District::Park) {
                // Varies the heading from block to block. Adding 12 keeps the sum from going
                // negative at column -3, row -3, and as a multiple of 4 it changes nothing else.
                block.yaw = 90.f * ((column * 3 + row + 12) % 4);
            }
            BlockPlanner(plan, block, column, row).Run();
            plan.blocks.push_back(std::move(block));
        }
    }
    for (auto* spots : {&plan.roofs, &plan.parkingSpots, &plan.helipads, &plan.foodStalls, &plan.chargers, &plan.atms,
                        &plan.giftBoxes, &plan.healthPickups}) {
        NearestFirst(*spots);
    }
    NearestFirst(plan.blocks);
    NearestFirst(plan.clearings);
    // Counts the names given out per district. This must follow the sorting, or the names would go
    // to other clearings.
    int named[kDistrictCount] = {};
    for (Clearing& clearing : plan.clearings) {
        const int district = static_cast<int>(clearing.district);
        clearing.name = kClearingNames[district][named[district]++];
    }
    return plan;
}

}  // namespace

std::string NameOf(District district) {
    constexpr const char* kNames[] = {"Downtown", "Old Town", "Maple Heights", "Willow Park", "Harbour", "Ironworks"};
    return kNames[static_cast<int>(district)];
}

const Clearing& Plan::ClearingIn(District district, int nth) const {
    for (const Clearing& clearing : clearings) {
        // `nth` counts from 0 at the clearing nearest the centre. It drops only on a match of
        // district, because the test stops early otherwise. Asking for more than there are throws.
        if (clearing.district == district && nth-- == 0) return clearing;
    }
    throw std::out_of_range("no such clearing in " + NameOf(district));
}

const Block& Plan::BlockAt(Vec3 point) const {
    // Picks the block with the nearest centre, so a point outside the city still gets one. On a
    // tie the block earlier in the list wins, which is the one nearer the centre.
    return *std::ranges::min_element(blocks, {}, [&](const Block& block) { return Distance(block.position, point); });
}

const Plan& CityPlan() {
    // The plan is shared as const, so no caller can alter it for the others.
    return *Cached("City plan", [] { return std::make_shared<const Plan>(MakePlan()); });
}

}  // namespace content::city
