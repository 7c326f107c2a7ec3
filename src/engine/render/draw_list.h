// Flat triangles, as the interface hands them to the renderer.
#pragma once

#include "engine/render/resources.h"

namespace engine {

/// Drawn in order, blended by alpha, on both sides: texture x vertex colour.
struct DrawList {
    struct Vertex {
        Vec3 position;  ///< on the screen: pixels from the bottom left; in the world: metres
        Vec2 uv;
        Pixel color;
    };
    struct Batch {
        TexturePtr texture;  ///< none is white
        uint32_t firstIndex = 0, indexCount = 0;
        bool clipped = false;
        Rect clip;      ///< pixels; screen only
        int layer = 0;  ///< world only: which cameras see it
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace engine
