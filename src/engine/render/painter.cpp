#include "engine/render/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_view.h"
#include "engine/render/particles.h"
#include "engine/scene/timing.h"

namespace engine::render {
namespace {

constexpr float kShadowReach = 42;     ///< metres from the shadow map's centre to its edge
constexpr float kShadowDepth = 170;    ///< metres toward and away from the sun
constexpr float kShadowedRange = 75;   ///< nothing farther from the camera takes shadows
constexpr size_t kLargeMesh = 900;     ///< vertices; smaller meshes are merged into shared draws
constexpr float kSmallestSeen = 0.9f;  ///< radius in pixels
/// Of the picture of each of the subject's meshes' boxes, the share on each side that a part may cover and still be
/// drawn: only a box's middle is sure to be the mesh, its rim may be a sliver of the outline or an empty corner.
constexpr float kRim = 0.25f;
/// Once a part is left out, the room that it must stay clear of to come back is wider than the one that left it out,
/// or it would blink at that room's edge as the view swings: by this share of the subject's size in the picture on
/// each side, and this many times as deep and as near.
constexpr float kHeldMargin = 0.25f;
constexpr float kHeldReach = 1.5f;
constexpr double kLeastOut = 0.5;  ///< seconds that a part left out stays out at least
/// A camera that moved farther since its last picture, in metres and metres a second, has jumped: at a cut or a new
/// start, what it left out where it stood says nothing of where it is.
constexpr float kJumpSlack = 1, kJumpSpeed = 100;

bool IsBlended(const Material& material) {
    return material.shading == Shading::Transparent || material.shading == Shading::Additive;
}

bool IsLarge(const MeshView& view) { return view.mesh->vertices.size() > kLargeMesh; }

/// Whether the camera shows something of that layer so far away; `limit` is the thing's own, or 0.
bool InRange(const Camera& camera, int layer, float distance, float limit) {
    const float cull = camera.cullDistances[layer];
    return (camera.layers >> layer & 1) && (cull <= 0 || distance < cull) && (limit <= 0 || distance < limit);
}

/// The boxes in the world of the mesh views of the object and its active descendants.
void AddMeshBoxes(Gpu& gpu, const Object& object, LayerMask layers, std::vector<Bounds>& boxes) {
    const Ref<MeshView> view = object.Get<MeshView>();
    if (view && view->IsEnabled() && view->mesh && view->material && (layers >> object.Layer() & 1)) {
        const MeshFacts& facts = gpu.Facts(view->mesh);
        const Mat4& model = object.Matrix();
        const Vec3 center(model * Vec4(facts.bounds.Center(), 1)), half = facts.bounds.Size() / 2.f;
        const Vec3 reach =
            glm::abs(Vec3(model[0])) * half.x + glm::abs(Vec3(model[1])) * half.y + glm::abs(Vec3(model[2])) * half.z;
        if (!facts.faces.empty()) boxes.push_back({center - reach, center + reach});
    }
    for (const Object* child : object.Children()) {
        if (child->IsActive()) AddMeshBoxes(gpu, *child, layers, boxes);
    }
}

/// Whether some of the triangle lies inside all the planes, which are positive inside: what is left of it once cut by
/// each in turn.
template <size_t kPlanes>
bool Crosses(const std::array<Vec4, kPlanes>& planes, const std::array<Vec3, 3>& triangle) {
    std::array<Vec3, 3 + kPlanes> polygon, cut;
    std::copy(triangle.begin(), triangle.end(), polygon.begin());
    size_t corners = 3;
    for (const Vec4& plane : planes) {
        size_t kept = 0;
        for (size_t i = 0; i < corners; ++i) {
            const Vec3 a = polygon[i], b = polygon[(i + 1) % corners];
            const float above = Dot(Vec3(plane), a) + plane.w, next = Dot(Vec3(plane), b) + plane.w;
            if (above >= 0) cut[kept++] = a;
            if ((above >= 0) != (next >= 0)) cut[kept++] = a + (b - a) * (above / (above - next));
        }
        if (kept == 0) return false;
        std::swap(polygon, cut);
        corners = kept;
    }
    return true;
}

/// Whether those parts are all there is to the mesh.
bool LeavesNothing(const MeshFacts& facts, uint32_t hidden) {
    const uint32_t all = facts.parts.size() >= 32 ? ~0u : (1u << facts.parts.size()) - 1;
    return !facts.parts.empty() && facts.parts.front().first == 0 && hidden == all;
}

SkyLook Overcast(SkyLook look, float amount) {
    const auto grey = [&](Color& color, float brightness) {
        const float level = (color.r + color.g + color.b) / 3 * brightness;
        color = Lerp(color, Color(level * 0.92f, level, level * 1.1f, 1), amount);
    };
    grey(look.zenith, 0.65f);
    grey(look.horizon, 0.68f);
    grey(look.cloud, 0.4f);
    look.sunDisc.a *= 1 - amount;
    look.starCount = static_cast<int>(look.starCount * (1 - amount));
    look.fogStart *= 1 - 0.7f * amount;
    look.fogEnd *= 1 - 0.4f * amount;
    return look;
}

}  // namespace

void Painter::BeginFrame() {
    const MaterialPtr sky = lighting::Sky();
    const std::shared_ptr<const SkyLook> look = sky ? sky->sky : nullptr;
    const SunLight* sun = SunLight::All().empty() ? nullptr : SunLight::All().back();
    const float overcast = sun ? sun->overcast : 0;
    sceneLight = Overcast(look ? *look : SkyLook(), overcast);
    if (look != skyOfMesh || overcast != overcastOfMesh) skyMesh = look ? MakeSkyMesh(sceneLight) : Mesh();
    skyOfMesh = look;
    overcastOfMesh = overcast;
    if (sun) sceneLight.sunLight *= sun->tint;
    sceneLight.skyLight *= lighting::Ambient();
    sceneLight.groundLight *= lighting::Ambient();

    // A camera that is gone or switched off forgets what it left out.
    std::erase_if(memories, [](const Memory& memory) {
        const Camera* camera = memory.camera.Get();
        return !camera || std::ranges::find(Camera::All(), camera) == Camera::All().end();
    });

    placed.clear();
    for (const MeshView* view : MeshView::All()) {
        if (!view->mesh || !view->material) continue;
        MeshFacts& facts = gpu.Facts(view->mesh);
        const Object& object = view->Self();
        const Vec3 scale = glm::abs(object.Scale());
        if (facts.faces.empty() || std::min({scale.x, scale.y, scale.z}) < 1e-5f) continue;
        placed.push_back({view, &facts, object.ToWorld(facts.bounds.Center()),
                          facts.radius * std::max({scale.x, scale.y, scale.z}), object.Layer()});
    }
}

void Painter::BeginPass(const Mat4& matrix) {
    viewProjection = matrix;
    ++gpu.passes;
}

void Painter::CastShadows(const Camera& camera) {
    const Vec3 eye = camera.Self().Position();
    const Quat turn = LookRotation(-sceneLight.toSun);
    // Moved by whole texels, or the shadows' edges would crawl.
    constexpr float kTexel = 2 * kShadowReach / Gpu::kShadowSize;
    const Vec3 focus = eye + camera.Self().Forward() * (kShadowReach * 0.62f);
    const Vec3 center = glm::round(Inverse(turn) * focus / kTexel) * kTexel;
    Mat4 matrix = glm::mat4_cast(Inverse(turn));
    matrix[3] = Vec4(-center, 1);
    matrix = glm::scale(Mat4(1), 1.f / Vec3(kShadowReach, kShadowReach, kShadowDepth)) * matrix;
    toShadow = glm::scale(glm::translate(Mat4(1), Vec3(0.5f, 0.5f, 0.4998f)), Vec3(0.5f)) * matrix;
    sunView.emplace(matrix, focus, turn, true, 1 / kTexel);

    BeginPass(matrix);
    gpu.UseShadowMap();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // A shadow is seen only where it falls in the picture: somewhere on the way from its caster away from the sun,
    // down to the lowest thing that takes shadows. Most of the shadow map lies behind and beside the camera.
    float lowest = kInfinity;
    for (const Placed& item : placed) {
        if (item.view->material->shading != Shading::Lit || !sunView->Sees(item.center, item.radius)) continue;
        const Mat4& model = item.view->Self().Matrix();
        float bottom = model[3].y;
        for (int axis = 0; axis < 3; ++axis) {
            bottom +=
                std::min(model[axis].y * item.facts->bounds.min[axis], model[axis].y * item.facts->bounds.max[axis]);
        }
        lowest = std::min(lowest, bottom);
    }
    const Mat4 projection = camera.ProjectionMatrix();
    const Viewpoint seen(projection * camera.ViewMatrix(), eye, camera.Self().Rotation(), camera.orthographic, 1);
    const float steepness = std::max(sceneLight.toSun.y, 0.05f);
    const auto shadowSeen = [&](const Placed& item) {
        const float fall = std::clamp((item.center.y + item.radius - lowest) / steepness, 0.f, 2 * kShadowDepth);
        const Vec3 start = item.center, end = item.center - sceneLight.toSun * fall;
        return std::ranges::all_of(seen.planes, [&](Vec4 plane) {
            const float a = Dot(Vec3(plane), start) + plane.w, b = Dot(Vec3(plane), end) + plane.w;
            return std::max(a, b) > -item.radius;
        });
    };
    for (const Placed& item : placed) {
        const MeshView& view = *item.view;
        const float distance = Distance(item.center, eye) - item.radius;
        if (!view.castsShadow || view.material->shading != Shading::Lit || item.radius < kTexel) continue;
        if (!InRange(camera, item.layer, distance, view.drawDistance) || distance > 20 + item.radius * 50) continue;
        const Mat4& model = view.Self().Matrix();
        if (!sunView->Sees(item.center, item.radius) || !shadowSeen(item) || !sunView->Sees(item.facts->bounds, model))
            continue;
        if (IsLarge(view)) {
            Prepare(kDepthOnly, model);
            DrawAlone(item, *sunView);
        } else {
            stream.AddMesh(*view.mesh, *item.facts, model, kWhite, *sunView, view.material->twoSided);
        }
    }
    Prepare(kDepthOnly);
    DrawStream();
    // Drawn meanwhile by other threads, in software, while the rest of the frame is worked out.
    glFlush();
}

void Painter::ChooseLight(const Camera& camera, const Viewpoint& view) {
    light = sceneLight;
    // Portraits and stages are lit from the front, whatever the hour.
    if (!camera.drawsSky && (camera.target || !camera.orthographic)) {
        light = {};
        light.toSun = Normalize(view.up * 0.65f - view.forward * 0.7f - view.right * 0.45f);
        light.skyLight = {0.7f, 0.72f, 0.8f, 1};
        light.sunLight = {0.48f, 0.44f, 0.36f, 1};
    }
    fogged = camera.drawsSky && skyOfMesh && !camera.orthographic;
    const float end = std::min(light.fogEnd, camera.farClip), start = std::min(light.fogStart, end / 2);
    fogPlane = Vec4(view.forward, -Dot(view.forward, view.eye) - start) / (end - start);
}

unsigned Painter::FeaturesOf(const Material& material, bool palette, bool shadowed) const {
    const bool textured = material.GetTexture() != nullptr;
    if (IsBlended(material)) return kBlended | (textured ? kTextured : 0u);
    unsigned features = fogged ? kFogged : 0u;
    if (material.shading == Shading::Lit) {
        features |= kLit | (shadowed ? kShadowed : 0u);
        const bool dark = material.GetFloat(slots::NightOnly) > 0 && !light.lampsLit;
        if (material.GetTexture(slots::Emission) && !dark) features |= kEmissive;
    }
    const bool masked = material.GetFloat(slots::TintMask) > 0;
    if (textured || features & kEmissive) features |= palette && !masked ? kPalette : kTextured;
    if (masked) features |= kTintMask;
    return features;
}

void Painter::Gather(const Camera& camera, const Viewpoint& view) {
    small.clear();
    ground.clear();
    large.clear();
    blended.clear();
    FindSightline(camera, view);
    Memory& memory = Recall(camera, view);
    for (const Placed& item : placed) {
        if (!(camera.layers >> item.layer & 1) || !view.Sees(item.center, item.radius)) continue;
        const MeshView& mesh = *item.view;
        const Material& material = *mesh.material;
        const float toCenter =
            view.parallel ? Dot(item.center - view.eye, view.forward) : Distance(item.center, view.eye);
        const float distance = toCenter - item.radius;
        if (!InRange(camera, item.layer, distance, mesh.drawDistance)) continue;
        // What stops no camera may stand by the lens: of it, the parts that would hide the subject are left out, but
        // not those beside, which would be seen to blink out.
        uint32_t hidden = 0;
        if (mesh.hiddenNear > 0 && !view.parallel) {
            const auto held =
                std::ranges::find_if(memory.held, [&](const Held& held) { return held.view.Get() == &mesh; });
            Held* const found = held != memory.held.end() ? &*held : nullptr;
            if (found || distance < mesh.hiddenNear) {
                const uint32_t parts =
                    PartsLeftOut(item, view, mesh.hiddenNear, camera.nearClip, found ? found->parts : 0);
                hidden = Remember(memory, found, mesh, parts);
                if (LeavesNothing(*item.facts, hidden)) continue;
            }
        }
        if (item.radius * view.pixelScale < kSmallestSeen * (view.parallel ? 1 : distance)) continue;
        if (item.radius > 4 && !view.Sees(item.facts->bounds, mesh.Self().Matrix())) continue;
        if (IsBlended(material) && (material.GetFloat(slots::NightOnly) > 0 && !light.lampsLit)) continue;
        const bool shadowed = sunView && distance < kShadowedRange && sunView->Sees(item.center, item.radius) &&
                              (item.radius < 4 || sunView->Sees(item.facts->bounds, mesh.Self().Matrix()));
        auto& list = IsBlended(material) ? blended : IsLarge(mesh) ? large : mesh.castsShadow ? small : ground;
        list.push_back({toCenter, &material, FeaturesOf(material, item.facts->palette, shadowed), &item, nullptr,
                        nullptr, hidden});
    }
    for (const ParticleSystem* system : ParticleSystem::All()) {
        if (system->Particles().empty() || !system->material) continue;
        const float distance = Distance(system->Self().Position(), view.eye);
        if (!InRange(camera, system->Self().Layer(), distance, system->drawDistance)) continue;
        const Material& material = *system->material;
        const bool palette = system->form == ParticleForm::Mesh && system->mesh && gpu.Facts(system->mesh).palette;
        (IsBlended(material) ? blended : small)
            .push_back({distance, &material, FeaturesOf(material, palette, false), nullptr, system});
    }
    for (const Ribbon* ribbon : Ribbon::All()) {
        if (!ribbon->material || !InRange(camera, ribbon->Self().Layer(), 0, 0)) continue;
        const Material& material = *ribbon->material;
        // A level band lies on the ground, under every other effect.
        const float distance =
            ribbon->level && !view.parallel ? kInfinity : Distance(ribbon->Self().Position(), view.eye);
        (IsBlended(material) ? blended : small)
            .push_back({distance, &material, FeaturesOf(material, false, false), nullptr, nullptr, ribbon});
    }
    for (auto* list : {&small, &ground}) {
        std::ranges::stable_sort(*list, {}, [](const Item& item) { return std::pair(item.features, item.material); });
    }
    // Near to far, with the ground last, so that few pixels are shaded twice.
    std::ranges::sort(large, {},
                      [](const Item& item) { return std::pair(!item.placed->view->castsShadow, item.distance); });
    std::ranges::stable_sort(blended, std::greater(), &Item::distance);
    // A part that came back is forgotten, and so is what was left out of a view that is gone, or that was out of
    // sight for longer than a part stays out.
    std::erase_if(memory.held, [now = timing::RealNow()](const Held& held) {
        return !held.view || held.parts == 0 || now - held.lookedAt > kLeastOut;
    });
}

Painter::Memory& Painter::Recall(const Camera& camera, const Viewpoint& view) {
    const double now = timing::RealNow();
    auto found = std::ranges::find_if(memories, [&](const Memory& memory) { return memory.camera.Get() == &camera; });
    Memory& memory = found != memories.end() ? *found : memories.emplace_back(Memory{camera});
    if (Distance(view.eye, memory.eye) > kJumpSlack + kJumpSpeed * static_cast<float>(now - memory.drawnAt)) {
        memory.held.clear();
    }
    memory.eye = view.eye;
    memory.drawnAt = now;
    return memory;
}

uint32_t Painter::Remember(Memory& memory, Held* held, const MeshView& view, uint32_t parts) {
    const double now = timing::RealNow();
    for (size_t part = 0; held && part < held->since.size(); ++part) {
        if (held->parts >> part & 1 && now - held->since[part] < kLeastOut) parts |= 1u << part;
    }
    if (!held && parts == 0) return 0;
    if (!held) held = &memory.held.emplace_back(Held{view});
    for (size_t part = 0; part < held->since.size(); ++part) {
        if (parts >> part & 1 && !(held->parts >> part & 1)) held->since[part] = now;
    }
    held->parts = parts;
    held->lookedAt = now;
    return parts;
}

void Painter::FindSightline(const Camera& camera, const Viewpoint& view) {
    sightline.seen = false;
    const Object* subject = camera.subject.Get();
    if (view.parallel || !subject || !subject->IsActive()) return;
    subjectBoxes.clear();
    AddMeshBoxes(gpu, *subject, camera.layers, subjectBoxes);
    if (subjectBoxes.empty()) return;
    // How far a box reaches to each side of the picture's middle, at a distance of 1.
    const auto reach = [&](const Bounds& box, Vec2& low, Vec2& high) {
        low = Vec2(kInfinity), high = Vec2(-kInfinity);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 offset = Vec3(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                     corner & 4 ? box.max.z : box.min.z) -
                                view.eye;
            const float depth = Dot(offset, view.forward);
            if (depth < camera.nearClip) return false;
            const Vec2 slope = Vec2(Dot(offset, view.right), Dot(offset, view.up)) / depth;
            low = glm::min(low, slope);
            high = glm::max(high, slope);
        }
        return true;
    };
    // Planes round that.
    const auto sides = [&](Vec2 low, Vec2 high) {
        const Vec3 normals[] = {view.right - view.forward * low.x, view.forward * high.x - view.right,
                                view.up - view.forward * low.y, view.forward * high.y - view.up};
        Sides planes;
        for (int side = 0; side < 4; ++side) planes[side] = Vec4(normals[side], -Dot(normals[side], view.eye));
        return planes;
    };
    Bounds whole = subjectBoxes.front();
    for (const Bounds& box : subjectBoxes) whole = {glm::min(whole.min, box.min), glm::max(whole.max, box.max)};
    Vec2 low, high;
    if (!reach(whole, low, high)) return;
    const float margin = kHeldMargin * std::max(high.x - low.x, high.y - low.y);
    sightline.sides = sides(low, high);
    sightline.nearSides = sides(low - margin, high + margin);
    sightline.pieces.clear();
    sightline.nearPieces.clear();
    // Each box lies within the whole, so it too is in front of the eye.
    for (const Bounds& box : subjectBoxes) {
        reach(box, low, high);
        const Vec2 rim = (high - low) * kRim;
        sightline.pieces.push_back(sides(low + rim, high - rim));
        sightline.nearPieces.push_back(sides(low - margin, high + margin));
    }
    sightline.depth = Dot(whole.Center() - view.eye, view.forward);
    sightline.seen = true;
}

uint32_t Painter::PartsLeftOut(const Placed& item, const Viewpoint& view, float reach, float near,
                               uint32_t held) const {
    const MeshFacts& facts = *item.facts;
    const Object& object = item.view->Self();
    const Vec3 eye = object.ToLocal(view.eye);
    const auto wasHeld = [&](size_t part) { return (held >> part & 1) != 0; };
    // One that the eye stands in would fill the picture, or show its inside.
    uint32_t hidden = 0;
    for (size_t part = 0; part < facts.parts.size(); ++part) {
        const Bounds& box = facts.parts[part].bounds;
        const float within = wasHeld(part) ? near * kHeldReach : near;
        if (Distance(object.ToWorld(glm::clamp(eye, box.min, box.max)), view.eye) < within) hidden |= 1u << part;
    }
    if (!sightline.seen) return hidden;
    // The room from the near clip up to `reach` in front of the eye, or to the subject: round all of it, and round
    // the middle of each of the subject's meshes; and the wider one that a part which was left out keeps clear of.
    const Mat4& model = object.Matrix();
    const Vec4 front(view.forward, -Dot(view.forward, view.eye) - near);
    struct Room {
        std::array<Vec4, 6> planes, local;  ///< in the world, and in the mesh's own space
        const std::vector<Sides>* pieces;
    };
    const auto roomOf = [&](const Sides& sides, const std::vector<Sides>& pieces, float depth) {
        const Vec4 cap(-view.forward, Dot(view.forward, view.eye) + std::min(depth, sightline.depth));
        Room room{{sides[0], sides[1], sides[2], sides[3], cap, front}, {}, &pieces};
        for (size_t i = 0; i < room.planes.size(); ++i) room.local[i] = room.planes[i] * model;
        return room;
    };
    const Room rooms[] = {roomOf(sightline.sides, sightline.pieces, reach),
                          roomOf(sightline.nearSides, sightline.nearPieces, reach * kHeldReach)};
    const auto inRoom = [&](const Room& room, const std::array<Vec3, 3>& triangle) {
        return Crosses(room.planes, triangle) && std::ranges::any_of(*room.pieces, [&](const Sides& piece) {
                   return Crosses(std::array{piece[0], piece[1], piece[2], piece[3], room.planes[4], front}, triangle);
               });
    };
    const Mesh& mesh = *item.view->mesh;
    const bool twoSided = item.view->material->twoSided;
    for (size_t part = 0; part < facts.parts.size(); ++part) {
        const MeshFacts::Part& run = facts.parts[part];
        const Room& room = rooms[wasHeld(part) ? 1 : 0];
        const Vec3 center = run.bounds.Center(), half = run.bounds.Size() / 2.f;
        if (hidden >> part & 1 || std::ranges::any_of(room.local, [&](Vec4 plane) {
                return Dot(Vec3(plane), center) + plane.w + Dot(glm::abs(Vec3(plane)), half) < 0;
            })) {
            continue;
        }
        // Its box may only graze the room: a triangle that is drawn must reach into it.
        const auto world = [&](uint32_t vertex) { return Vec3(model * Vec4(mesh.vertices[vertex].position, 1)); };
        for (size_t face = run.first; face < run.end; ++face) {
            if (!twoSided && glm::dot(facts.faces[face], Vec4(eye, 1)) <= 0) continue;
            const uint32_t* corner = &mesh.indices[face * 3];
            if (inRoom(room, {world(corner[0]), world(corner[1]), world(corner[2])})) {
                hidden |= 1u << part;
                break;
            }
        }
    }
    return hidden;
}

const Program& Painter::Prepare(unsigned features, const Mat4& model, Color color) {
    Program& program = gpu.Use(features);
    if (std::exchange(program.pass, gpu.passes) != gpu.passes) {
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0].x);
        glUniformMatrix4fv(program.toShadow, 1, GL_FALSE, &toShadow[0].x);
        glUniform3fv(program.toSun, 1, &light.toSun.x);
        glUniform3fv(program.sun, 1, &light.sunLight.x);
        glUniform3fv(program.skyLight, 1, &light.skyLight.x);
        glUniform3fv(program.groundLight, 1, &light.groundLight.x);
        glUniform3fv(program.fogColor, 1, &light.horizon.x);
        glUniform4fv(program.fogPlane, 1, &fogPlane.x);
    }
    glUniformMatrix4fv(program.model, 1, GL_FALSE, &model[0].x);
    glUniform4fv(program.color, 1, &color.x);
    return program;
}

void Painter::Prepare(const Material& material, unsigned features, const Mat4& model, Color tint) {
    const Program& program = Prepare(features, model, material.color * tint);
    if (features & (kPalette | kTextured)) gpu.Bind(0, material.GetTexture());
    glUniform2fv(program.uvOffset, 1, &material.uvOffset.x);
    if (features & kEmissive) {
        const Color emission = material.emission * tint;
        gpu.Bind(1, material.GetTexture(slots::Emission));
        glUniform4fv(program.emission, 1, &emission.x);
    }
    if (features & kBlended) glUniform2f(program.blend, 0, material.shading == Shading::Additive ? 0 : 1);
}

void Painter::AddToStream(const Item& item, const Viewpoint& view) {
    if (item.ribbon) {
        stream.AddRibbon(*item.ribbon, view);
    } else if (item.particles) {
        stream.AddParticles(*item.particles, item.particles->mesh ? &gpu.Facts(item.particles->mesh) : nullptr, view);
    } else {
        const MeshView& mesh = *item.placed->view;
        if (item.placed->radius > 10) AddSpheres(*mesh.mesh, *item.placed->facts);
        stream.AddMesh(*mesh.mesh, *item.placed->facts, mesh.Self().Matrix(), mesh.tint, view, item.material->twoSided,
                       item.hidden);
    }
}

void Painter::DrawStream() {
    gpu.SetVertices(stream.vertices.data());
    gpu.DrawTriangles(stream.indices.data(), stream.indices.size());
    stream.Clear();
}

void Painter::DrawAlone(const Placed& item, const Viewpoint& view) {
    const MeshView& mesh = *item.view;
    AddSpheres(*mesh.mesh, *item.facts);
    faces.clear();
    AppendVisibleFaces(faces, *mesh.mesh, *item.facts, mesh.Self().Matrix(), view, mesh.material->twoSided);
    gpu.SetVertices(*mesh.mesh, *item.facts);
    gpu.DrawTriangles(faces.data(), faces.size());
}

void Painter::Merge(const std::vector<Item>& items, const Viewpoint& view, std::vector<Batch>& batches) {
    batches.clear();
    size_t first = stream.indices.size();
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        AddToStream(item, view);
        if (i + 1 < items.size() && items[i + 1].material == item.material && items[i + 1].features == item.features) {
            continue;
        }
        if (stream.indices.size() > first) batches.push_back({&item, first, stream.indices.size() - first});
        first = stream.indices.size();
    }
}

void Painter::DrawMerged(const std::vector<Batch>& batches) {
    if (batches.empty()) return;
    gpu.SetVertices(stream.vertices.data());
    for (const Batch& batch : batches) {
        Prepare(*batch.item->material, batch.item->features);
        gpu.DrawTriangles(stream.indices.data() + batch.first, batch.count);
    }
}

void Painter::DrawSky(const Camera& camera) {
    Prepare(kBackdrop, glm::translate(Mat4(1), camera.Self().Position()));
    gpu.SetVertices(skyMesh.vertices.data());
    gpu.DrawTriangles(skyMesh.indices.data(), skyMesh.indices.size());
}

void Painter::Paint(const Camera& camera, glm::ivec2 size, const DrawList& worldCanvases,
                    const std::function<void()>& useTarget) {
    const Mat4 projection = camera.ProjectionMatrix();
    const Viewpoint view(projection * camera.ViewMatrix(), camera.Self().Position(), camera.Self().Rotation(),
                         camera.orthographic, std::abs(projection[1][1]) * static_cast<float>(size.y) / 2);
    BeginPass(view.viewProjection);
    ChooseLight(camera, view);
    Gather(camera, view);
    sunView.reset();
    // All the triangles are listed before anything is drawn: in software the shadow map, and the picture before,
    // are still being finished meanwhile, and the first draw would wait for them.
    stream.Clear();
    Merge(small, view, smallBatches);
    Merge(ground, view, groundBatches);
    Merge(blended, view, blendedBatches);
    faces.clear();
    largeBatches.clear();
    for (const Item& item : large) {
        const MeshView& mesh = *item.placed->view;
        const size_t first = faces.size();
        AddSpheres(*mesh.mesh, *item.placed->facts);
        AppendVisibleFaces(faces, *mesh.mesh, *item.placed->facts, mesh.Self().Matrix(), view, mesh.material->twoSided,
                           item.hidden);
        largeBatches.push_back({&item, first, faces.size() - first});
    }
    useTarget();

    const Color clear = fogged ? light.horizon : camera.background;
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawMerged(smallBatches);
    for (const Batch& batch : largeBatches) {
        const Item& item = *batch.item;
        const MeshView& mesh = *item.placed->view;
        Prepare(*item.material, item.features, mesh.Self().Matrix(), mesh.tint);
        gpu.SetVertices(*mesh.mesh, *item.placed->facts);
        gpu.DrawTriangles(faces.data() + batch.first, batch.count);
    }
    DrawMerged(groundBatches);
    glDepthMask(GL_FALSE);
    if (fogged) DrawSky(camera);
    glEnable(GL_BLEND);
    DrawMerged(blendedBatches);
    stream.Clear();
    DrawFlat(worldCanvases, camera.layers, false);
}

void Painter::PaintInterface(const DrawList& list, glm::ivec2 size) {
    Mat4 matrix = glm::scale(Mat4(1), Vec3(2.f / Vec2(size), 0));
    matrix[3] = {-1, -1, 0, 1};
    BeginPass(matrix);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    DrawFlat(list, kAllLayers, true);
}

void Painter::GroupFlat(const DrawList& list, LayerMask layers, bool onScreen) {
    const auto alike = [](const DrawList::Batch& a, const DrawList::Batch& b) {
        return a.texture == b.texture && a.clipped == b.clipped &&
               (!a.clipped || (a.clip.min == b.clip.min && a.clip.max == b.clip.max));
    };
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
    };
    flatGroups.clear();
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.indexCount == 0 || (!onScreen && !(layers >> batch.layer & 1))) continue;
        // Where it lies in the picture; all of it for what reaches behind the eye.
        Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            const Vec4 point = viewProjection * Vec4(list.vertices[list.indices[i]].position, 1);
            if (point.w < 1e-4f) {
                bounds = {Vec2(-kInfinity), Vec2(kInfinity)};
                break;
            }
            const Vec2 seen = Vec2(point) / point.w;
            bounds = {glm::min(bounds.min, seen), glm::max(bounds.max, seen)};
        }
        // Back past the groups that it does not overlap, whose order to it makes no difference, to one alike.
        FlatGroup* joined = nullptr;
        for (auto group = flatGroups.rbegin(); group != flatGroups.rend(); ++group) {
            if (alike(*group->batch, batch)) {
                joined = &*group;
                break;
            }
            if (std::ranges::any_of(group->parts, [&](const Rect& part) { return overlap(part, bounds); })) break;
        }
        if (!joined) joined = &flatGroups.emplace_back(FlatGroup{&batch});
        joined->indices.insert(joined->indices.end(), list.indices.begin() + batch.firstIndex,
                               list.indices.begin() + batch.firstIndex + batch.indexCount);
        joined->parts.push_back(bounds);
    }
}

void Painter::DrawFlat(const DrawList& list, LayerMask layers, bool onScreen) {
    for (const auto& vertex : list.vertices) stream.vertices.push_back({vertex.position, {}, vertex.uv, vertex.color});
    gpu.SetVertices(stream.vertices.data());
    // The interface and the map's icons change texture at nearly every element, and in software each draw costs as
    // much as many triangles; so the batches that can be are drawn together.
    GroupFlat(list, layers, onScreen);
    for (const FlatGroup& group : flatGroups) {
        const DrawList::Batch& batch = *group.batch;
        const Program& program = Prepare(kBlended | (batch.texture ? kTextured : 0u));
        if (batch.texture) gpu.Bind(0, batch.texture);
        glUniform2f(program.uvOffset, 0, 0);
        glUniform2f(program.blend, batch.texture && batch.texture->pixels.empty() ? 1 : 0, 1);
        if (onScreen && batch.clipped) {
            const glm::ivec2 corner(glm::round(batch.clip.min));
            const glm::ivec2 extent = glm::max(glm::ivec2(glm::round(batch.clip.max)) - corner, 0);
            glEnable(GL_SCISSOR_TEST);
            glScissor(corner.x, corner.y, extent.x, extent.y);
        }
        gpu.DrawTriangles(group.indices.data(), group.indices.size());
        glDisable(GL_SCISSOR_TEST);
    }
    stream.Clear();
}

}  // namespace engine::render
