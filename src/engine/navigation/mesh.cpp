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

/// Cuts open ground into squares. Left whole it becomes long slivers, which send the path search on wide detours.
bool MarkSquares(rcCompactHeightfield& field) {
    constexpr int kSquareCells = 24;
    for (int z = 0; z < field.height; ++z) {
        for (int x = 0; x < field.width; ++x) {
            const rcCompactCell& cell = field.cells[x + z * field.width];
            for (unsigned char& area : std::span(field.areas + cell.index, cell.count)) {
                if (area != RC_NULL_AREA) area = 1 + x / kSquareCells % 2 + 2 * (z / kSquareCells % 2);
            }
        }
    }
    return true;
}

bool BuildPolygons(const std::vector<Vec3>& triangles, rcPolyMesh& polygons) {
    rcContext context(false);
    const float* points = &triangles[0].x;
    int pointCount = static_cast<int>(triangles.size()), count = pointCount / 3;
    Vec3 low, high;
    rcCalcBounds(points, pointCount, &low.x, &high.x);
    high.y += kAgentHeight;
    int width, depth;
    rcCalcGridSize(&low.x, &high.x, kCell, &width, &depth);
    int height = static_cast<int>(kAgentHeight / kCellHeight), climb = static_cast<int>(kAgentClimb / kCellHeight);

    std::vector<int> indices(pointCount);
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(count);
    rcMarkWalkableTriangles(&context, kSteepest, points, pointCount, indices.data(), count, areas.data());
    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, kCell, kCellHeight) ||
        !rcRasterizeTriangles(&context, points, areas.data(), count, *field, climb)) {
        return false;
    }
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    return rcBuildCompactHeightfield(&context, height, climb, *field, *compact) &&
           rcErodeWalkableArea(&context, kAgentRadiusCells, *compact) && MarkSquares(*compact) &&
           rcBuildRegionsMonotone(&context, *compact, 0, 16, 400) &&
           rcBuildContours(&context, *compact, 1.1f, 48, *contours) &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons);
}

}  // namespace

std::shared_ptr<Mesh> BakeMesh(const std::vector<Vec3>& triangles, Vec3 start) {
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    if (triangles.size() < 3 || !BuildPolygons(triangles, *polygons)) return {};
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
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = kCell;
    params.ch = kCellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};

    auto mesh = std::make_shared<Mesh>();
    if (dtStatusFailed(mesh->polygons.init(data, size, DT_TILE_FREE_DATA))) return {};
    mesh->query.init(&mesh->polygons, 16384);
    auto first = mesh->Nearest(start, kInfinity);
    if (!first) return {};
    MarkReachable(mesh->polygons, first->polygon);
    mesh->filter.setIncludeFlags(kReachable);
    return mesh;
}

std::optional<Spot> Mesh::Nearest(Vec3 point, float maxDistance) const {
    // Most points lie on the mesh, so the search starts small.
    constexpr float kWidest = 2000;
    maxDistance = std::min(maxDistance, kWidest);
    for (float reach = 2;; reach *= 4) {
        reach = std::min(reach, maxDistance);
        Spot spot;
        Vec3 extent(reach);
        query.findNearestPoly(&point.x, &extent.x, &filter, &spot.polygon, &spot.point.x);
        if (spot.polygon && Distance(spot.point, point) <= reach) return spot;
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
    query.closestPointOnPoly(route.polygons.back(), &goal->point.x, &route.end.x, nullptr);
    route.complete = route.polygons.back() == goal->polygon && Distance(goal->point, to) < kAgentHeight;
    return route;
}

std::vector<Vec3> Mesh::Corners(Vec3 from, Vec3 to, const dtPolyRef* path, int count) const {
    std::vector<Vec3> corners(count + 2);
    int found = 0;
    query.findStraightPath(&from.x, &to.x, path, count, &corners[0].x, nullptr, nullptr, &found, count + 2);
    corners.resize(found);
    return corners;
}

}  // namespace engine::navigation
