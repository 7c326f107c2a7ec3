// Draws what a camera sees. Private to the renderer.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/render/lighting.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class MeshView;
}  // namespace engine

namespace engine::render {

class Painter {
public:
    explicit Painter(Gpu& gpu) : gpu(gpu) {}

    /// Takes in the scene's meshes and light, once for all the cameras of a frame.
    void BeginFrame();
    /// Fills the shadow map for the next Paint.
    void CastShadows(const Camera& camera);
    /// Works out all that is to be drawn, then calls `useTarget` to bind the surface, and draws into it.
    void Paint(const Camera& camera, glm::ivec2 size, const DrawList& worldCanvases,
               const std::function<void()>& useTarget);
    void PaintInterface(const DrawList& list, glm::ivec2 size);

private:
    /// A mesh view with its sphere in the world.
    struct Placed {
        const MeshView* view;
        MeshFacts* facts;
        Vec3 center;
        float radius;
        int layer;
    };
    /// Something that is to be drawn: one of the three.
    struct Item {
        float distance;
        const Material* material;
        unsigned features;
        const Placed* placed = nullptr;
        const ParticleSystem* particles = nullptr;
        const Ribbon* ribbon = nullptr;
        uint32_t hidden = 0;  ///< of a mesh's parts that may be left out (MeshFacts::parts), those that are
    };
    /// Four planes through the eye, positive inside, round a stretch of the picture.
    using Sides = std::array<Vec4, 4>;
    /// The room between the eye and the camera's subject, which the parts of meshes that may be left out keep clear.
    struct Sightline {
        bool seen = false;  ///< false without a subject, or with one that reaches beside or behind the eye
        /// Round the subject's box, and round the middle of the box of each of its meshes: what a part must reach
        /// into to be left out.
        Sides sides;
        std::vector<Sides> pieces;
        /// The same, widened: what a part that was left out must stay clear of before it is drawn again.
        Sides nearSides;
        std::vector<Sides> nearPieces;
        float depth = 0;  ///< of the subject's middle, in front of the eye
    };
    /// Of one mesh view, the parts that a camera left out, and since when.
    struct Held {
        Ref<const MeshView> view;
        uint32_t parts = 0;
        std::array<double, 32> since{};  ///< when each was left out, by the game's real-time clock
        double lookedAt = 0;             ///< when its parts were last worked out
    };
    /// What one camera left out in its last picture, so that a part does not blink in and out as the view swings.
    struct Memory {
        Ref<const Camera> camera;
        Vec3 eye{0};
        double drawnAt = 0;
        std::vector<Held> held;
    };

    void BeginPass(const Mat4& viewProjection);
    void ChooseLight(const Camera& camera, const Viewpoint& view);
    void Gather(const Camera& camera, const Viewpoint& view);
    /// Where the camera's subject is in the picture, from the boxes of its meshes.
    void FindSightline(const Camera& camera, const Viewpoint& view);
    /// The camera's memory, made afresh when it has jumped to another place since its last picture.
    Memory& Recall(const Camera& camera, const Viewpoint& view);
    /// Of the mesh's parts that may be left out, those that are: each of which a triangle that faces the eye reaches
    /// into the sight line between `near` and `reach` in front of the eye, and each whose box the eye is `near`. Of
    /// those in `held`, which were left out before, each that is still near to that, in a wider room.
    uint32_t PartsLeftOut(const Placed& item, const Viewpoint& view, float reach, float near, uint32_t held) const;
    /// Those parts, and those of `held` left out too short a while ago to come back; noted in the memory.
    static uint32_t Remember(Memory& memory, Held* held, const MeshView& view, uint32_t parts);
    unsigned FeaturesOf(const Material& material, bool palette, bool shadowed) const;
    const Program& Prepare(unsigned features, const Mat4& model = Mat4(1), Color color = kWhite);
    void Prepare(const Material& material, unsigned features, const Mat4& model = Mat4(1), Color tint = kWhite);
    /// Triangles of the stream, or of a large mesh's own faces, that are drawn at once.
    struct Batch {
        const Item* item;  ///< the first of them
        size_t first, count;
    };

    void AddToStream(const Item& item, const Viewpoint& view);
    void DrawStream();
    void DrawAlone(const Placed& placed, const Viewpoint& view);
    /// In order, into the stream; neighbours that look alike share a batch.
    void Merge(const std::vector<Item>& items, const Viewpoint& view, std::vector<Batch>& batches);
    void DrawMerged(const std::vector<Batch>& batches);
    void DrawSky(const Camera& camera);
    /// Flat batches drawn in one go: alike ones, with none between that overlaps either in the picture.
    struct FlatGroup {
        const DrawList::Batch* batch;  ///< the first, whose look they share
        std::vector<uint32_t> indices;
        std::vector<Rect> parts;  ///< where each batch lies
    };
    void GroupFlat(const DrawList& list, LayerMask layers, bool onScreen);
    void DrawFlat(const DrawList& list, LayerMask layers, bool onScreen);

    Gpu& gpu;
    std::vector<Placed> placed;
    std::vector<Item> small, ground, large, blended;  ///< ground: what casts no shadow, drawn after what may hide it
    std::vector<Batch> smallBatches, groundBatches, largeBatches, blendedBatches;
    Stream stream;
    std::vector<uint32_t> faces;
    std::vector<FlatGroup> flatGroups;
    Sightline sightline;
    std::vector<Bounds> subjectBoxes;
    std::vector<Memory> memories;  ///< one for each camera that is on and has drawn

    SkyLook sceneLight, light;
    Mat4 viewProjection, toShadow;
    Vec4 fogPlane;
    bool fogged = false;
    std::optional<Viewpoint> sunView;

    Mesh skyMesh;
    std::shared_ptr<const SkyLook> skyOfMesh;
    float overcastOfMesh = 0;
};

}  // namespace engine::render
