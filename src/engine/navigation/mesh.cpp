/*
 * Bakes triangles into a tiled Detour mesh and answers nearest-point and path queries on it. The
 * Baker's constructor sorts the triangles into tiles, BakePart turns the filled tiles into
 * polygons, and Finish narrows the filter to what can be reached from the start. Every part has to
 * be baked before Finish, which hands the mesh over and leaves the baker without one. A failed
 * step sets a shared flag that skips the remaining tiles and makes Finish return nothing.
 */
#include "engine/navigation/mesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <numeric>
#include <span>

namespace engine::navigation {

namespace {

constexpr float kCell = 0.5f, kCellHeight = 0.05f;
constexpr float kAgentHeight = 2, kAgentClimb = 0.45f, kSteepest = 45;
constexpr int kAgentRadiusCells = 1;
constexpr unsigned short kWalkable = 1, kReachable = 2;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Floods outwards from `start` along the polygon links. The flag doubles as the visited mark, so a
// polygon is queued once and loops end. Links between tiles exist only when both tiles are in the
// mesh, so this has to run after the last one is added.
void MarkReachable(dtNavMesh& mesh, dtPolyRef start) {
    mesh.setPolyFlags(start, kReachable);
    for (std::vector<dtPolyRef> open{start}; !open.empty();) {
        const dtMeshTile* tile;
        const dtPoly* polygon;
        mesh.getTileAndPolyByRefUnsafe(open.back(), &tile, &polygon);
        open.pop_back();
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            dtPolyRef next = tile->links[link].ref;
            unsigned short flags = 0;
            mesh.getPolyFlags(next, &flags);
            if (flags == kReachable) continue;
            mesh.setPolyFlags(next, kReachable);
            open.push_back(next);
        }
    }
}

// In cells of 0.5 a square is 12 units wide, and a tile of four squares by four is 48.
constexpr int kSquareCells = 24;
/// A whole number of squares, so that tile edges fall where polygons part anyway.
constexpr int kTileCells = 4 * kSquareCells;
/// Cells a tile reaches into its neighbours, so that it is eroded and cut as the whole would be.
constexpr int kBorderCells = kAgentRadiusCells + 3;

// Plain division rounds towards zero, which would merge the squares on both sides of the origin.
// Border cells of the first tile start at -4: -4 / 24 is 0, but this gives -1.
int FloorDivide(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

/// Cuts open ground into squares. Left whole it becomes long slivers, which send the path search on wide detours.
/// `x` and `z` count the field's cells from the corner of the whole mesh.
bool MarkSquares(rcCompactHeightfield& field, int x0, int z0) {
    for (int z = 0; z < field.height; ++z) {
        for (int x = 0; x < field.width; ++x) {
            const rcCompactCell& cell = field.cells[x + z * field.width];
            int column = FloorDivide(x0 + x, kSquareCells), row = FloorDivide(z0 + z, kSquareCells);
            for (unsigned char& area : std::span(field.areas + cell.index, cell.count)) {
                // Gives areas 1 to 4 in a repeating two by two pattern, so touching squares
                // differ, even diagonally, and regions part between them. Column 3, row 2 becomes
                // 1 + 1 + 0 = 2. Cells nobody can walk on stay as they are.
                if (area != RC_NULL_AREA) area = 1 + (column & 1) + 2 * (row & 1);
            }
        }
    }
    // A result lets the call stand in BakeTile's chain of steps that stops at the first failure.
    return true;
}

}  // namespace

Baker::Baker(std::vector<Vec3> given, Vec3 start) : triangles(std::move(given)), start(start) {
    int pointCount = static_cast<int>(triangles.size()), count = pointCount / 3;
    // Without triangles there is no mesh and no filled tile, so Parts gives 0 and Finish gives
    // nothing.
    if (count == 0) return;
    const float* points = &triangles[0].x;
    rcCalcBounds(points, pointCount, &low.x, &high.x);
    high.y += kAgentHeight;
    int width, depth;
    rcCalcGridSize(&low.x, &high.x, kCell, &width, &depth);
    // Rounds up, so that a partly covered tile counts: 100 cells need (100 + 95) / 96 = 2 columns.
    columns = (width + kTileCells - 1) / kTileCells;
    rows = (depth + kTileCells - 1) / kTileCells;

    rcContext context(false);
    std::vector<int> indices(pointCount);
    std::iota(indices.begin(), indices.end(), 0);
    areas.resize(count);
    // Slope doesn't depend on the tile, so it is judged once here. Triangles steeper than the
    // limit keep area 0, which Recast takes as not walkable.
    rcMarkWalkableTriangles(&context, kSteepest, points, pointCount, indices.data(), count, areas.data());
    tileTriangles.resize(columns * rows);
    constexpr float kTileSize = kTileCells * kCell, kReach = kBorderCells * kCell;
    auto tileOf = [&](float offset, int tiles) {
        return std::clamp(static_cast<int>(offset / kTileSize), 0, tiles - 1);
    };
    // A triangle is listed in each tile whose border its bounding box may touch, not just the one
    // it lies in. With a reach of 2 units, one from 46.5 to 47 along x is widened to 44.5 to 49
    // and goes into columns 0 and 1.
    for (int i = 0; i < count; ++i) {
        Vec3 a = triangles[3 * i], b = triangles[3 * i + 1], c = triangles[3 * i + 2];
        Vec3 least = glm::min(a, glm::min(b, c)) - low, most = glm::max(a, glm::max(b, c)) - low;
        int x0 = tileOf(least.x - kReach, columns), x1 = tileOf(most.x + kReach, columns);
        int z0 = tileOf(least.z - kReach, rows), z1 = tileOf(most.z + kReach, rows);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) tileTriangles[x + z * columns].push_back(i);
        }
    }
    for (int tile = 0; tile < columns * rows; ++tile) {
        if (!tileTriangles[tile].empty()) filled.push_back(tile);
    }

    dtNavMeshParams params{};
    rcVcopy(params.orig, &low.x);
    params.tileWidth = params.tileHeight = kTileSize;
    params.maxTiles = columns * rows;
    int tileBits = 0;
    while ((1 << tileBits) < params.maxTiles) ++tileBits;
    // A 32-bit polygon reference keeps at least 10 bits for Detour's salt, which leaves 22 for
    // tile and polygon together. Six tiles take 3 bits, so a tile may hold 2^19 polygons.
    params.maxPolys = 1 << std::min(22 - tileBits, 20);
    mesh = std::make_shared<Mesh>();
    failed = dtStatusFailed(mesh->polygons.init(&params));
}

constexpr int kTilesAPart = 5;

// Rounds up: 11 filled tiles make 3 parts, the last with a single tile.
int Baker::Parts() const { return (static_cast<int>(filled.size()) + kTilesAPart - 1) / kTilesAPart; }

void Baker::BakePart(int part) {
    int end = std::min(static_cast<int>(filled.size()), (part + 1) * kTilesAPart);
    for (int i = part * kTilesAPart; i < end && !failed; ++i) BakeTile(filled[i] % columns, filled[i] / columns);
}

void Baker::BakeTile(int column, int row) {
    auto& chosen = tileTriangles[column + row * columns];
    rcContext context(false);
    // The field starts a border before the tile and ends one after it: column 0 runs from cell -4
    // and is 96 + 8 = 104 cells wide.
    int x0 = column * kTileCells - kBorderCells, z0 = row * kTileCells - kBorderCells,
        size = kTileCells + 2 * kBorderCells;
    Vec3 least = low + Vec3(x0, 0, z0) * kCell, most = least + Vec3(size, 0, size) * kCell;
    least.y = low.y;
    // Each tile spans the whole mesh's height, so that neighbours count height steps from the same
    // floor and their edges meet.
    most.y = high.y;
    int height = static_cast<int>(kAgentHeight / kCellHeight), climb = static_cast<int>(kAgentClimb / kCellHeight);

    std::vector<int> corners;
    std::vector<unsigned char> chosenAreas;
    corners.reserve(chosen.size() * 3);
    chosenAreas.reserve(chosen.size());
    for (int i : chosen) {
        // The indices point into the full list of points, so no vertices are copied for the tile.
        corners.insert(corners.end(), {3 * i, 3 * i + 1, 3 * i + 2});
        chosenAreas.push_back(areas[i]);
    }
    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const float* points = &triangles[0].x;
    int pointCount = static_cast<int>(triangles.size());
    if (!rcCreateHeightfield(&context, *field, size, size, &least.x, &most.x, kCell, kCellHeight) ||
        !rcRasterizeTriangles(&context, points, pointCount, corners.data(), chosenAreas.data(),
                              static_cast<int>(chosen.size()), *field, climb)) {
        failed = true;
        return;
    }
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // The order matters: erosion takes the agent's radius off the walkable ground, the squares
    // mark what remains, and the regions then split where the marks differ. The border cells help
    // in all this but get no polygons.
    if (!rcBuildCompactHeightfield(&context, height, climb, *field, *compact) ||
        !rcErodeWalkableArea(&context, kAgentRadiusCells, *compact) || !MarkSquares(*compact, x0, z0) ||
        !rcBuildRegionsMonotone(&context, *compact, kBorderCells, 16, 400) ||
        !rcBuildContours(&context, *compact, 1.1f, 48, *contours) ||
        !rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons)) {
        failed = true;
        return;
    }
    // No polygons is no failure: the tile may hold only steep triangles. It is simply left out of
    // the mesh.
    if (polygons->npolys == 0) return;
    // Detour's filter passes over polygons without flags, so each needs one before Finish can look
    // for the start.
    std::fill_n(polygons->flags, polygons->npolys, kWalkable);

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = kAgentRadiusCells * kCell;
    params.walkableClimb = kAgentClimb;
    params.tileX = column;
    // Detour's tile y is the row along world z.
    params.tileY = row;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = kCell;
    params.ch = kCellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int bytes = 0;
    // The mesh owns the data only once addTile succeeds. After a failure it still belongs here and
    // has to be freed.
    if (!dtCreateNavMeshData(&params, &data, &bytes) ||
        dtStatusFailed(mesh->polygons.addTile(data, bytes, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        failed = true;
    }
}

std::shared_ptr<Mesh> Baker::Finish() {
    if (!mesh || failed) return {};
    // The query keeps a pointer to the polygons beside it, so a Mesh has to stay at one address,
    // and is shared by pointer rather than copied.
    mesh->query.init(&mesh->polygons, 16384);
    // The filter still lets every flagged polygon through here. Once it is narrowed below, later
    // queries find only marked ones.
    auto first = mesh->Nearest(start, kInfinity);
    if (!first) return {};
    MarkReachable(mesh->polygons, first->polygon);
    mesh->filter.setIncludeFlags(kReachable);
    return std::exchange(mesh, {});
}

std::shared_ptr<Mesh> BakeMesh(const std::vector<Vec3>& triangles, Vec3 start) {
    Baker baker(triangles, start);
    for (int part = 0; part < baker.Parts(); ++part) baker.BakePart(part);
    return baker.Finish();
}

std::optional<Spot> Mesh::Nearest(Vec3 point, float maxDistance) const {
    // Most points lie on the mesh, so the search starts small.
    constexpr float kWidest = 2000;
    maxDistance = std::min(maxDistance, kWidest);
    // With no nearer limit the reach goes 2, 8, 32, 128, 512, 2000.
    for (float reach = 2;; reach *= 4) {
        reach = std::min(reach, maxDistance);
        Spot spot;
        Vec3 extent(reach);
        query.findNearestPoly(&point.x, &extent.x, &filter, &spot.polygon, &spot.point.x);
        // The query searches a box, whose corners lie farther off than `reach`. A hit 1.9 away
        // along both x and z is 2.7 away, and something nearer may lie just outside the box, so
        // the search widens before it accepts it.
        if (spot.polygon && Distance(spot.point, point) <= reach) return spot;
        // Written as a negation so that a NaN distance also ends the loop.
        if (!(reach < maxDistance)) return {};
    }
}

std::optional<Route> Mesh::RouteTo(const Spot& from, Vec3 to, int mostPolygons) const {
    auto goal = Nearest(to, kInfinity);
    if (!goal) return {};
    Route route{std::vector<dtPolyRef>(mostPolygons)};
    int count = 0;
    query.findPath(from.polygon, goal->polygon, &from.point.x, &goal->point.x, &filter, route.polygons.data(), &count,
                   mostPolygons);
    if (count == 0) return {};
    route.polygons.resize(count);
    // When the goal can't be reached, Detour's path leads to the polygon nearest to it. The end is
    // then the point of that last polygon closest to the goal.
    query.closestPointOnPoly(route.polygons.back(), &goal->point.x, &route.end.x, nullptr);
    // A path cut short by `mostPolygons` ends in another polygon and so counts as incomplete. So
    // does one whose goal had to be moved 2 units or more to find the mesh.
    route.complete = route.polygons.back() == goal->polygon && Distance(goal->point, to) < kAgentHeight;
    return route;
}

std::vector<Vec3> Mesh::Corners(Vec3 from, Vec3 to, const dtPolyRef* path, int count) const {
    // There is room for both ends and a corner for each polygon. `found` stays 0 when the search
    // fails, which leaves the list empty.
    std::vector<Vec3> corners(count + 2);
    int found = 0;
    query.findStraightPath(&from.x, &to.x, path, count, &corners[0].x, nullptr, nullptr, &found, count + 2);
    corners.resize(found);
    return corners;
}

}  // namespace engine::navigation
