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
    /// Left out of a camera's picture while the camera is inside its bounds or this near them, for things that a
    /// camera may swing into, such as a tree's crown; 0 never.
    float hiddenNear = 0;
};

}  // namespace engine
