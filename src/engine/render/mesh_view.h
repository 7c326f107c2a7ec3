#pragma once

#include "engine/render/listed.h"
#include "engine/render/resources.h"

namespace engine {

/// Draws a mesh at its object.
class MeshView : public Listed<MeshView> {
public:
    MeshView(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    MaterialPtr material;
    Color tint = kWhite;  ///< for this view alone; the material is shared
    bool castsShadow = true;
    float drawDistance = 0;  ///< 0 is as far as the camera sees
    /// The mesh's part that a camera may swing into (see Mesh::hideableFrom), such as a tree's crown, is left out of
    /// a camera's picture while the camera is inside that part's own box or this near it; 0 never. The rest of the
    /// mesh is still drawn, a map's flat view draws it all, and its shadow is whole.
    float hiddenNear = 0;
};

}  // namespace engine
