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
    /// Metres in front of a camera within which each of the mesh's parts that a camera may come close to (see
    /// Mesh::hideableParts), such as a tree's trunk or crown, is left out of its picture while it would hide some of
    /// the camera's subject, standing between the two; 0 never. A part beside that line, or covering only the rim of
    /// the subject's picture, is drawn, however near, but one that the camera stands in, or is as near as its near
    /// clip to that part's box, is left out all the same. Once left out, a part stays out for half a second at least,
    /// and for as long as it stays near that line, so that it does not blink as the view swings.
    /// The other parts are still drawn, a map's flat view draws them all, and the shadow is whole.
    float hiddenNear = 0;
};

}  // namespace engine
