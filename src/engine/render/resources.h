// Textures, meshes and materials. They are plain data, shared between users, and need no renderer.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

using Pixel = glm::u8vec4;
Pixel ToPixel(Color color);

/// Row 0 is at v = 0, the bottom of a picture.
struct Texture {
    std::string name;
    int width = 0, height = 0;
    std::vector<Pixel> pixels;  ///< empty for a texture that a camera draws to
    bool smooth = true;
    bool repeat = false;
    int revision = 0;  ///< add 1 after changing a texture in a later frame than the one that made it

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};
using TexturePtr = std::shared_ptr<Texture>;
TexturePtr MakeTexture(std::string name, int width, int height, Color fill = kWhite);
TexturePtr MakeRenderTexture(std::string name, int width, int height);
/// The pictures made before this frame that nobody has taken yet, oldest first, so that a renderer can send them to
/// the graphics card ahead of their first draw: a scene's build makes many, and its first frame would send them all.
/// A picture is finished by the end of the frame that made it.
std::vector<std::weak_ptr<Texture>> TakeMadeTextures();

struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    Pixel color{255};
};

/// Triangles. A triangle (a, b, c) faces along Cross(b - a, c - a). It does not change once drawn.
/// Where a renderer keeps what it has worked out about a mesh, so as not to look it up each frame. A copy of the mesh
/// starts without it.
struct RendererNote {
    RendererNote() = default;
    RendererNote(const RendererNote&) {}
    RendererNote& operator=(const RendererNote&) { return *this; }
    uint64_t renderer = 0;
    void* facts = nullptr;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Where in `indices` the triangles begin of each part that a camera may come close to, such as a tree's trunk
    /// and its crown, or a stall's posts and its roof, which a view with `hiddenNear` may leave out of the picture
    /// one by one. Each part runs to the start of the next, the last to the end; the triangles before the first are
    /// always drawn. None makes the whole mesh one such part. At most 32: any more are taken as one with the 32nd.
    std::vector<size_t> hideableParts;
    mutable RendererNote note;
};
using MeshPtr = std::shared_ptr<const Mesh>;

namespace slots {
inline const std::string Main = "_MainTex";
/// Light that the surface gives off, added to its lit colour: the texture's colour x its alpha x vertex colour.
inline const std::string Emission = "_EmissionMap";
/// A float: a line is drawn only this far from its start.
inline const std::string Progress = "_Progress";
/// A float: when 1, the emission shows only under a sky whose lamps are lit.
inline const std::string NightOnly = "_NightOnly";
/// A float: when 1, the vertex colour tints only as far as the main texture's alpha says, and leaves emission alone.
inline const std::string TintMask = "_TintMask";
}  // namespace slots

enum class Shading {
    Lit,          ///< opaque: sun, shadow, ambient, fog
    Unlit,        ///< opaque
    Transparent,  ///< unlit, blended by alpha
    Additive,     ///< unlit, adds light
    Sky,
};

struct SkyLook;

/// Its colour is main texture x vertex colour x `color`.
struct Material {
    std::string name;
    Shading shading = Shading::Lit;
    Color color = kWhite;
    Color emission = kWhite;  ///< scales the emission texture
    bool twoSided = false;
    Vec2 uvOffset;  ///< slides the textures
    std::map<std::string, TexturePtr> textures;
    std::map<std::string, float> floats;
    std::shared_ptr<const SkyLook> sky;  ///< for Shading::Sky

    TexturePtr GetTexture(const std::string& slot = slots::Main) const;
    void SetTexture(const std::string& slot, TexturePtr texture) { textures[slot] = std::move(texture); }
    float GetFloat(const std::string& slot, float fallback = 0) const;
    void SetFloat(const std::string& slot, float value) { floats[slot] = value; }
};
using MaterialPtr = std::shared_ptr<Material>;
MaterialPtr MakeMaterial(std::string name, Shading shading = Shading::Lit, Color color = kWhite);

}  // namespace engine
