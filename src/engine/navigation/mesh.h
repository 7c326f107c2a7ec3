// The inside of the navigation service. Only the engine includes this.
#pragma once

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/navigation.h"

namespace engine::navigation {

inline constexpr int kLongestPath = 255;  ///< polygons; a crowd's corridor holds no more

struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

struct Route {
    std::vector<dtPolyRef> polygons;
    Vec3 end;
    bool complete = false;
};

struct Mesh {
    std::optional<Spot> Nearest(Vec3 point, float maxDistance) const;
    std::optional<Route> RouteTo(const Spot& from, Vec3 to, int mostPolygons) const;
    std::vector<Vec3> Corners(Vec3 from, Vec3 to, const dtPolyRef* polygons, int count) const;

    dtNavMesh polygons;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

/// Bakes a mesh a few square tiles at a time, so that a large one can be spread over several frames. The tiles
/// meet where the mesh is cut into squares anyway, so the mesh comes out as if it were baked whole.
class Baker {
public:
    Baker(std::vector<Vec3> triangles, Vec3 start);
    /// Parts of a few tiles that hold something each.
    int Parts() const;
    void BakePart(int part);
    /// Empty when the triangles hold nothing to walk on.
    std::shared_ptr<Mesh> Finish();

private:
    void BakeTile(int column, int row);

    std::vector<Vec3> triangles;
    std::vector<unsigned char> areas;
    std::vector<std::vector<int>> tileTriangles;  ///< of those that reach into each tile
    std::vector<int> filled;                      ///< the tiles that some triangle reaches into
    Vec3 start, low, high;
    int columns = 0, rows = 0;
    std::shared_ptr<Mesh> mesh;
    bool failed = false;
};

/// Empty when the triangles hold nothing to walk on.
std::shared_ptr<Mesh> BakeMesh(const std::vector<Vec3>& triangles, Vec3 start);

}  // namespace engine::navigation
