// The renderer's hold on OpenGL: programs, and the copies of meshes and textures. Private to the renderer.
#pragma once

#include <GLES3/gl3.h>

#include <deque>
#include <unordered_map>

#include "engine/render/resources.h"

namespace engine::render {

/// A program is made for each combination of these that is used.
enum Feature : unsigned {
    kLit = 1,
    kShadowed = 2,
    kPalette = 4,  ///< textures are read once a vertex, which is far cheaper in software than once a pixel
    kTextured = 8,
    kEmissive = 16,
    kTintMask = 32,
    kBlended = 64,
    kDepthOnly = 128,
    kBackdrop = 256,
    kFogged = 512,
};

struct Program {
    GLuint id = 0;
    GLint viewProjection, model, color, emission, toSun, sun, skyLight, groundLight, fogPlane, fogColor, toShadow,
        uvOffset, blend;
    int pass = -1;  ///< the last pass whose shared values it was given
};

/// What is worked out once about a mesh.
struct MeshFacts {
    Bounds bounds;
    float radius = 0;
    std::vector<Vec4> faces;    ///< the plane of each triangle, scaled by its area
    std::vector<Vec4> spheres;  ///< round each triangle, centre and radius; only for meshes drawn alone
    /// A run of triangles that a view may leave out (Mesh::hideableParts).
    struct Part {
        size_t first, end;
        Bounds bounds;
    };
    std::vector<Part> parts;  ///< in order, each beginning where the one before ends, the last at the end
    bool palette = true;      ///< every triangle shows a single texel
    GLuint buffer = 0;
    std::weak_ptr<const Mesh> source;
};

/// Somewhere to draw: colour and depth buffers of one size.
class Surface {
public:
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();
    /// Binds it. With a `texture`, that takes the place of the colour buffer.
    void Use(glm::ivec2 size, int samples, GLuint texture = 0);
    void CopyTo(GLuint otherFrame) const;
    GLuint Frame() const { return frame; }

private:
    GLuint frame = 0, buffers[2] = {};
    glm::ivec2 size{0};
};

class Gpu {
public:
    static constexpr int kShadowSize = 1024;

    Gpu();
    ~Gpu();

    Program& Use(unsigned features);
    MeshFacts& Facts(const MeshPtr& mesh);
    /// Points the vertex inputs at the mesh's buffer, or at vertices in memory.
    void SetVertices(const Mesh& mesh, MeshFacts& facts);
    void SetVertices(const Vertex* vertices, GLuint buffer = 0);
    /// Binds it to the unit, white for none, and gives its name.
    GLuint Bind(int unit, const TexturePtr& texture);
    /// The name to draw a camera's picture into. A renewal goes into a second copy, shown from the next frame:
    /// in software, showing a picture whose drawing is still under way would wait for it, and for all drawn before.
    GLuint DrawInto(const TexturePtr& picture, bool renewal);
    /// Shows the pictures renewed in the last frame.
    void ShowRenewals();
    void DrawTriangles(const uint32_t* indices, size_t count);
    void UseShadowMap();
    /// Sends some of the pictures that were made lately, so that no one frame sends a whole scene's.
    void SendAhead();
    /// A software driver prepares its first mipmaps for a long while.
    void MakeFirstMipmaps();
    /// Frees the copies of what the game has let go.
    void Sweep();

    int triangles = 0, drawCalls = 0, passes = 0;

private:
    struct TextureCopy {
        GLuint id = 0;
        GLuint renewed = 0;  ///< a camera's picture drawn while the last one is shown
        bool shown = true;   ///< whether the renewed copy has taken the other's place
        int revision = 0;
        std::weak_ptr<Texture> source;
    };
    std::unordered_map<unsigned, Program> programs;
    std::unordered_map<const Mesh*, MeshFacts> meshes;
    std::unordered_map<const Texture*, TextureCopy> textures;
    std::deque<std::weak_ptr<Texture>> ahead;
    TexturePtr white = MakeTexture("White", 1, 1);
    GLuint shadowMap = 0, shadowFrame = 0, currentProgram = 0;
    /// Tells this one's notes on meshes from those of earlier ones.
    const uint64_t serial = ++lastSerial;
    static inline uint64_t lastSerial = 0;
};

}  // namespace engine::render
