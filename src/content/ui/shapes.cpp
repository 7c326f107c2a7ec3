// The theme's sprites: plain shapes, and portraits drawn from models.
#include "content/ui/theme.h"
#include "engine/render/mesh_view.h"

namespace content::theme {

namespace {

/// A white picture whose alpha is `cover` of the distance from the middle, which is 1 at the sides.
TexturePtr Radial(const std::string& name, int size, const std::function<float(float)>& cover) {
    // The name is the cache key, so whatever changes the picture must be part of it.
    return Cached(name, [&] {
        TexturePtr texture = MakeTexture(name, size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Measured at pixel centres: with size 32, pixel 0 gives -0.96875 and pixel 31
                // gives 0.96875, so the shape is symmetrical. The corners lie beyond 1.
                float distance = Length((Vec2(x, y) + 0.5f) * (2.f / size) - 1.f);
                texture->At(x, y).a = static_cast<uint8_t>(255 * Clamp01(cover(distance)));
            }
        }
        return texture;
    });
}

// What painting one mesh needs, copied out so that the model can be destroyed before its portrait
// is drawn.
struct Part {
    MeshPtr mesh;
    Mat4 matrix;
    TexturePtr texture;
    Color color;
    bool lit;
};

/// Draws a model once, on the processor, so that a portrait costs no camera and no time after its first showing.
class PortraitPainter {
public:
    // Framing needs the bounds of the whole turned model, so all parts are collected first, and
    // filling needs the picture coordinates that framing leaves in the triangles.
    PortraitPainter(const std::vector<Part>& parts, PortraitView view) {
        Quat turn = Euler(-view.pitch, 0, 0) * Euler(0, view.yaw, 0);
        for (const Part& part : parts) Collect(part, turn);
        Frame(view.focus);
        for (const Triangle& triangle : triangles) Fill(triangle);
    }

    TexturePtr Picture(const std::string& name) const {
        TexturePtr picture = MakeTexture(name, kSize, kSize, kClear);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                Color sum = kClear;
                for (int i = 0; i < kSamples * kSamples; ++i) {
                    sum += colors[(y * kSamples + i / kSamples) * kSide + x * kSamples + i % kSamples];
                }
                // Dividing by the summed alpha, not the sample count, keeps empty samples from
                // darkening the rim. One covered sample of four gives its full colour at alpha
                // 0.25.
                if (sum.a > 0) picture->At(x, y) = ToPixel(Color(Vec3(sum) / sum.a, sum.a / (kSamples * kSamples)));
            }
        }
        return picture;
    }

private:
    static constexpr int kSize = 176, kSamples = 2, kSide = kSize * kSamples;
    struct Triangle {
        Vec3 corners[3];
        Color color;
    };

    void Collect(const Part& part, Quat turn) {
        const Vec3 light = Normalize({-0.45f, 0.65f, -0.6f});
        const Mesh& mesh = *part.mesh;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Triangle triangle;
            for (int c = 0; c < 3; ++c) {
                triangle.corners[c] = turn * Vec3(part.matrix * Vec4(mesh.vertices[mesh.indices[i + c]].position, 1));
            }
            const Vertex& first = mesh.vertices[mesh.indices[i]];
            // One colour serves the whole triangle, taken at its first corner, so texture detail
            // within a triangle is lost.
            Color color = part.color * Color(first.color) / 255.f;
            if (Texture* skin = part.texture.get(); skin && !skin->pixels.empty()) {
                glm::ivec2 size(skin->width, skin->height);
                // A uv of 1 lands one texel past the end: on a width of 64 it gives 64, clamped to
                // 63.
                glm::ivec2 texel = glm::clamp(glm::ivec2(first.uv * Vec2(size)), glm::ivec2(0), size - 1);
                color *= Color(skin->At(texel.x, texel.y)) / 255.f;
            }
            auto& [a, b, c] = triangle.corners;
            Vec3 normal = Normalize(Cross(b - a, c - a) * 1e4f);
            // Smaller z is nearer, so a normal pointing away is flipped and the winding does not
            // matter. Shade runs from 0.62 to 1.22, and the final colour is capped at 1.
            float shade = part.lit ? 0.62f + 0.6f * std::max(0.f, Dot(normal.z > 0 ? -normal : normal, light)) : 1;
            triangle.color = Color(glm::min(Vec3(color) * shade + 0.03f, Vec3(1)), 1);
            triangles.push_back(triangle);
        }
    }

    void Frame(float focus) {
        auto boundsAbove = [&](float lowest) {
            Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
            for (const Triangle& triangle : triangles) {
                for (Vec2 corner : triangle.corners) {
                    if (corner.y >= lowest) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
                }
            }
            return bounds;
        };
        Rect bounds = boundsAbove(-kInfinity);
        float span = std::max(bounds.Size().x, bounds.Size().y);
        // A focus under 1 shows the top share of the model: height 2 and focus 0.4 give a span of
        // 0.8, centred on the corners within that top 0.8. What overflows the picture is cut off
        // in Fill.
        if (focus < 1) {
            span = bounds.Size().y * focus;
            bounds = boundsAbove(bounds.max.y - span);
        }
        // Leaves 3% of the picture clear at each end of the span. The floor avoids dividing by
        // zero for a model without size. Depth stays unscaled, as only its order counts.
        float scale = kSide * 0.94f / std::max(span, 1e-3f);
        for (Triangle& triangle : triangles) {
            for (Vec3& corner : triangle.corners) {
                corner = Vec3((Vec2(corner) - bounds.Center()) * scale + kSide / 2.f, corner.z);
            }
        }
    }

    void Fill(const Triangle& triangle) {
        auto& [a, b, c] = triangle.corners;
        auto edge = [](Vec3 p, Vec3 q, float x, float y) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
        // Twice the signed area. Dividing by it makes the weights positive inside for either
        // winding, so triangles seen edge-on must be dropped first.
        float area = edge(a, b, c.x, c.y);
        if (std::abs(area) < 1e-4f) return;
        glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
        glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), kSide - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                float u = edge(b, c, x + 0.5f, y + 0.5f) / area, v = edge(c, a, x + 0.5f, y + 0.5f) / area;
                float depth = u * a.z + v * b.z + (1 - u - v) * c.z;
                // The small allowance keeps rounding from opening gaps along shared edges. At
                // equal depth the triangle drawn first stays.
                if (u < 0 || v < 0 || u + v > 1.0001f || depth >= depths[y * kSide + x]) continue;
                depths[y * kSide + x] = depth;
                colors[y * kSide + x] = triangle.color;
            }
        }
    }

    std::vector<Triangle> triangles;
    std::vector<Color> colors = std::vector<Color>(kSide * kSide, kClear);
    std::vector<float> depths = std::vector<float>(kSide * kSide, kInfinity);
};

}  // namespace

Sprite Rounded(float radius) {
    // A pixel is 1/16 of the distance here, so a slope of 16 fades the edge over one pixel. The
    // radius goes only into the border, so all radii share one texture.
    Sprite sprite = Radial("Corner", 32, [](float distance) { return (1 - distance) * 16 + 0.9f; });
    sprite.border = radius;
    return sprite;
}

Sprite RoundedOutline(float radius) {
    // The line is 3.5 wide when distance 1 stands for the radius: a radius of 14 gives a band from
    // 0.75 to 1. Here the picture does depend on the radius, so its name carries it.
    float inner = 1 - 3.5f / radius;
    Sprite sprite = Radial(fmt::format("Corner outline {}", radius), 32,
                           [=](float distance) { return std::min(1 - distance, distance - inner) * 16 + 0.5f; });
    sprite.border = radius;
    sprite.hollow = true;
    return sprite;
}

Sprite Card(Color fill, Color edge) {
    Sprite sprite = Rounded();
    sprite.texture = Cached(fmt::format("Card {} {} {} {}", fill.r, fill.g, fill.b, edge.r), [&] {
        auto card = std::make_shared<Texture>(*sprite.texture);
        for (int y = 0; y < card->height; ++y) {
            for (int x = 0; x < card->width; ++x) {
                // The blend weight is 0 at 12 pixels from the middle and 1 at 13. The copy above
                // keeps the shared corner texture unpainted.
                Color color = Lerp(fill, edge, Length(Vec2(x, y) - 15.5f) - 12);
                card->At(x, y) = ToPixel(WithAlpha(color, color.a * card->At(x, y).a / 255));
            }
        }
        return card;
    });
    return sprite;
}

Sprite Disc() {
    return Radial("Disc", 256, [](float distance) { return (1 - distance) * 70; });
}

Sprite Ring(float thickness) {
    return Radial(fmt::format("Ring {}", thickness), 256,
                  [=](float distance) { return std::min(1 - distance, distance - (0.985f - thickness)) * 60; });
}

Sprite Glow() {
    return Radial("Glow", 64, [](float distance) { return SmoothStep(1 - distance); });
}

Sprite Cutout(float radius) {
    Sprite sprite = Radial("Cutout", 64, [](float distance) { return (distance - 1) * 32 + 0.5f; });
    sprite.border = radius;
    return sprite;
}

Sprite Portrait(const std::string& name, const Template& model, PortraitView view) {
    return Cached("Portrait " + name, [&] {
        std::vector<Part> parts;
        Build([&] {
            Object& sitter = NewObject("Sitter");
            model(sitter);
            for (auto& shape : sitter.GetAllInChildren<MeshView>()) {
                const MaterialPtr& material = shape->material;
                // Relies on the order of Shading: kinds that come after Unlit are left out.
                if (!shape->mesh || !material || material->shading > Shading::Unlit) continue;
                parts.push_back({shape->mesh, shape->Self().Matrix(), material->GetTexture(),
                                 material->color * shape->tint, material->shading == Shading::Lit});
            }
            sitter.SetActive(false).Destroy();
        });
        // The lambda holds its own copies of the parts, view and name, since it can run after this
        // function has returned.
        return Sprite::Lazy([=] { return PortraitPainter(parts, view).Picture(name); });
    });
}

}  // namespace content::theme
