#pragma once

#include "engine/render/resources.h"
#include "engine/scene/object.h"

namespace engine {

/// Draws a mesh at its object.
class MeshView : public Component {
public:
    MeshView(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    MaterialPtr material;
    Color tint = kWhite;  ///< for this view alone; the material is shared
    bool castsShadow = true;
    float drawDistance = 0;  ///< 0 is as far as the camera sees

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override;
};

}  // namespace engine
