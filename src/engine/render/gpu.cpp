/*
 * Builds shader programs from feature bits, copies meshes and textures to OpenGL when first
 * wanted, and issues the draws. A draw takes a program from Use, points the vertex inputs with
 * SetVertices, binds pictures with Bind and ends in DrawTriangles. The copies are kept by address
 * with a weak pointer to their source, so a reused address is noticed and Sweep can free what has
 * expired. The functions share OpenGL's own state, such as the active unit and the bound texture,
 * so the order of calls matters and the context must be current throughout, destructors included.
 */
#include "engine/render/gpu.h"

#include <stdexcept>
#include <utility>

namespace engine::render {
namespace {

// The order must follow the bits of Feature: the name at index n is defined for bit n, so TEXTURED
// at index 3 answers to kTextured, 8.
constexpr const char* kFeatureNames[] = {"LIT",       "SHADOWED", "PALETTE",    "TEXTURED", "EMISSIVE",
                                         "TINT_MASK", "BLENDED",  "DEPTH_ONLY", "BACKDROP", "FOGGED"};

// Both stages begin with this text, and MakeProgram defines PASSED as out for one and in for the
// other, so the passed values cannot disagree. A fragment shader has no default precision for
// floats, hence the first line.
constexpr const char* kShared = R"(
precision highp float;
uniform sampler2D uMain, uGlow;
uniform vec4 uEmission;
#ifndef DEPTH_ONLY
PASSED vec4 vColor;
#endif
#ifdef TEXTURED
PASSED vec2 vUv;
#ifdef LIT
PASSED vec3 vAmbient;
#endif
#endif
#ifdef SHADOWED
PASSED vec3 vSun, vShadow;
#endif
#ifdef FOGGED
PASSED float vFog;
#endif
)";

// Faces are flat, so all the light is worked out here and a pixel only has to look up its shadow.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection, uModel, uToShadow;
uniform vec4 uColor, uFogPlane;
uniform vec2 uUvOffset;
uniform vec3 uToSun, uSun, uSkyLight, uGroundLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
#ifdef BACKDROP
    gl_Position.z = gl_Position.w * 0.999999;
#endif
#ifndef DEPTH_ONLY
    vColor = aColor * uColor;
#ifdef PALETTE
    vColor.rgb *= textureLod(uMain, aUv, 0.0).rgb;
#endif
#ifdef TEXTURED
    vUv = aUv + uUvOffset;
#endif
#ifdef FOGGED
    vFog = dot(uFogPlane, world);
#endif
#ifdef LIT
    vec3 normal = normalize(mat3(uModel) * aNormal);
    vec3 ambient = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) * (1.0 + 0.07 * normal.x - 0.04 * normal.z);
    vec3 sun = uSun * sqrt(max(dot(normal, uToSun), 0.0));
#ifdef SHADOWED
    vShadow = (uToShadow * vec4(world.xyz + normal * 0.11, 1.0)).xyz;
    vSun = sun;
#else
    ambient += sun;
#endif
#ifdef TEXTURED
    vAmbient = ambient;
#else
#ifdef SHADOWED
    vSun *= vColor.rgb;
#endif
    vColor.rgb *= ambient;
#endif
#endif
#if defined(EMISSIVE) && !defined(TEXTURED)
    vec4 glow = textureLod(uGlow, aUv, 0.0);
    vColor.rgb += glow.rgb * glow.a * aColor.rgb * uEmission.rgb;
#endif
#endif
}
)";

// The shadow fades near the border of its map: an edge distance of 5/12 adds no light, and 0.5 or
// more gives full sun, so places off the map are lit. When blended, colour leaves here already
// multiplied by alpha; a uBlend.y of 0 then writes alpha 0, which keeps all that lay behind and so
// adds light. Haze bends below a straight line: 0.5 mixes in 0.5 * 0.775, about 0.39.
constexpr const char* kFragmentShader = R"(
#ifdef DEPTH_ONLY
void main() {}
#else
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uFogColor;
uniform vec2 uBlend;  // x: 1 when the colour holds its alpha already; y: 0 to add light
out vec4 pixel;
void main() {
    vec4 color = vColor;
#ifdef SHADOWED
    vec2 edge = abs(vShadow.xy - 0.5);
    vec3 sun = vSun * max(texture(uShadowMap, vShadow), clamp(max(edge.x, edge.y) * 12.0 - 5.0, 0.0, 1.0));
#endif
#ifdef TEXTURED
    vec4 texel = texture(uMain, vUv);
#ifdef TINT_MASK
    color.rgb = mix(vec3(1.0), color.rgb, texel.a);
#endif
    color *= texel;
#ifdef SHADOWED
    color.rgb *= vAmbient + sun;
#elif defined(LIT)
    color.rgb *= vAmbient;
#endif
#ifdef EMISSIVE
    vec4 glow = texture(uGlow, vUv);
#ifndef TINT_MASK
    glow.rgb *= vColor.rgb;
#endif
    color.rgb += glow.rgb * glow.a * uEmission.rgb;
#endif
#elif defined(SHADOWED)
    color.rgb += sun;
#endif
#ifdef BLENDED
    pixel = vec4(color.rgb * mix(color.a, vColor.a, uBlend.x), color.a * uBlend.y);
#else
#ifdef FOGGED
    float haze = clamp(vFog, 0.0, 1.0);
    color.rgb = mix(min(color.rgb, 1.0), uFogColor, haze * (0.55 + 0.45 * haze));
#endif
    pixel = vec4(color.rgb, 1.0);
#endif
}
#endif
)";

// Compile errors are not looked for here. A shader that failed makes the link fail, and
// MakeProgram throws then.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked by this and goes when its program is deleted.
    glDeleteShader(shader);
}

// For features 9, kLit and kTextured, both stages get the defines LIT and TEXTURED. The version
// line has to stay first in the source.
Program MakeProgram(unsigned features) {
    std::string head = "#version 300 es\n";
    for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        if (features >> bit & 1) head += std::string("#define ") + kFeatureNames[bit] + "\n";
    }
    const GLuint id = glCreateProgram();
    Attach(id, GL_VERTEX_SHADER, head + "#define PASSED out\n" + kShared + kVertexShader);
    Attach(id, GL_FRAGMENT_SHADER, head + "#define PASSED in\n" + kShared + kFragmentShader);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log);
    }
    const auto at = [&](const char* name) { return glGetUniformLocation(id, name); };
    // glUniform1i writes to the program in use, so this must come before the samplers are set.
    // uMain is left at its initial unit, 0.
    glUseProgram(id);
    glUniform1i(at("uGlow"), 1);
    glUniform1i(at("uShadowMap"), 2);
    // Follows the order of Program's fields. A uniform that this combination lacks gets location
    // -1, which OpenGL ignores when it is set.
    return {id,
            at("uViewProjection"),
            at("uModel"),
            at("uColor"),
            at("uEmission"),
            at("uToSun"),
            at("uSun"),
            at("uSkyLight"),
            at("uGroundLight"),
            at("uFogPlane"),
            at("uFogColor"),
            at("uToShadow"),
            at("uUvOffset"),
            at("uBlend")};
}

MeshFacts Examine(const MeshPtr& mesh) {
    MeshFacts facts{.source = mesh};
    if (mesh->vertices.empty()) return facts;
    // Inside out to begin with, so that the first vertex replaces both ends.
    facts.bounds = {Vec3(kInfinity), Vec3(-kInfinity)};
    for (const Vertex& vertex : mesh->vertices) {
        facts.bounds = {glm::min(facts.bounds.min, vertex.position), glm::max(facts.bounds.max, vertex.position)};
    }
    // Half the diagonal, so a sphere round the middle of the box holds every corner: a box of 2 by
    // 2 by 1 gives 1.5.
    facts.radius = Length(facts.bounds.Size()) / 2;
    // One or two indices left over at the end make no triangle.
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        // Throws for an index beyond the vertices, which lets the loop over the parts below read
        // without checking.
        const auto corner = [&](size_t k) -> const Vertex& { return mesh->vertices.at(mesh->indices[i + k]); };
        const Vertex &a = corner(0), &b = corner(1), &c = corner(2);
        const Vec3 area = Cross(b.position - a.position, c.position - a.position) * 0.5f;
        // The dot product with (point, 1) is the area times the signed distance from the plane.
        // For corners (0,0,2), (1,0,2), (0,1,2) the plane is (0,0,0.5,-1), and a point at z = 6
        // gives 2: area 0.5 times distance 4.
        facts.faces.emplace_back(area, -Dot(area, a.position));
        facts.palette = facts.palette && a.uv == b.uv && a.uv == c.uv;
    }
    // One for each bit of the `hidden` mask. Of a longer list the first 32 starts are kept, and
    // the last of them runs to the end of the mesh.
    constexpr size_t kMostParts = 32;
    std::vector<size_t> starts = mesh->hideableParts.empty() ? std::vector<size_t>{0} : mesh->hideableParts;
    if (starts.size() > kMostParts) starts.resize(kMostParts);
    for (size_t i = 0; i < starts.size(); ++i) {
        // Starts are given as indices and become triangles here, held within the mesh and never
        // before the end of the last part. With 40 triangles, starts 0, 30 and 90 give 0 to 10, 10
        // to 30 and 30 to 40.
        const size_t first =
            std::max(std::min(starts[i] / 3, facts.faces.size()), facts.parts.empty() ? 0 : facts.parts.back().end);
        const size_t end = i + 1 < starts.size() ? std::min(starts[i + 1] / 3, facts.faces.size()) : facts.faces.size();
        if (end <= first) continue;
        MeshFacts::Part& part = facts.parts.emplace_back(first, end, Bounds{Vec3(kInfinity), Vec3(-kInfinity)});
        for (size_t corner = first * 3; corner < end * 3; ++corner) {
            const Vec3 point = mesh->vertices[mesh->indices[corner]].position;
            part.bounds = {glm::min(part.bounds.min, point), glm::max(part.bounds.max, point)};
        }
    }
    return facts;
}

// Acts on the texture bound to the active unit, as does Upload.
void SetSampling(GLint shrink, GLint grow, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, grow);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Upload(const Texture& texture) {
    // A texture without pixels is one to draw into. It gets blank ones of its size, since its
    // contents would otherwise be undefined until the first drawing.
    const bool drawnTo = texture.pixels.empty();
    const std::vector<Pixel> blank(drawnTo ? static_cast<size_t>(texture.width) * texture.height : 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 (drawnTo ? blank : texture.pixels).data());
    // Tiled textures are the ones seen from afar.
    const bool mipmapped = texture.smooth && texture.repeat && !drawnTo;
    // The mipmap filter below needs the whole chain, so both hang on the same condition. A texture
    // drawn into has none, as its smaller levels would not follow the drawing.
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
    SetSampling(mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter, filter, texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

// Names still 0, as in a surface that was never used, are ignored by OpenGL.
Surface::~Surface() {
    glDeleteFramebuffers(1, &frame);
    glDeleteRenderbuffers(2, buffers);
}

void Surface::Use(glm::ivec2 newSize, int samples, GLuint texture) {
    if (!frame) {
        glGenFramebuffers(1, &frame);
        glGenRenderbuffers(2, buffers);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    // Storage is made anew only when the size changes, so one surface should keep to the same
    // samples and to either a texture or its own colour buffer. The exchange stores the new size
    // before `attach` reads it.
    if (std::exchange(size, newSize) != newSize) {
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        if (!texture) attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    // Attached at every call, as another texture of the same size may be given.
    if (texture) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glViewport(0, 0, size.x, size.y);
}

// Copies colour only. When this surface has several samples the copy also resolves them, which
// needs equal rectangles on both sides. Afterwards the two frames stay bound, one for reading and
// one for drawing.
void Surface::CopyTo(GLuint otherFrame) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, otherFrame);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Gpu::Gpu() {
    for (GLuint input = 0; input < 4; ++input) glEnableVertexAttribArray(input);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    // Expects colour already multiplied by alpha, as the fragment shader writes it when BLENDED.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glGenTextures(1, &shadowMap);
    // The shadow map stays on unit 2, where MakeProgram points uShadowMap. Binding another texture
    // to that unit would replace it.
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowSize, kShadowSize);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs the comparison, and without it a depth texture may not be filtered
    // linearly. The default test passes where the pixel is no deeper than the map.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &shadowFrame);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFrame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
}

Gpu::~Gpu() {
    for (auto& [features, program] : programs) glDeleteProgram(program.id);
    for (auto& [mesh, facts] : meshes) glDeleteBuffers(1, &facts.buffer);
    for (auto& [texture, copy] : textures) {
        glDeleteTextures(1, &copy.id);
        glDeleteTextures(1, &copy.renewed);
    }
    glDeleteFramebuffers(1, &shadowFrame);
    glDeleteTextures(1, &shadowMap);
}

Program& Gpu::Use(unsigned features) {
    Program& program = programs[features];
    // A new entry has id 0 and is built now. If that throws, the id stays 0 and the next call
    // tries again.
    if (!program.id) program = MakeProgram(features);
    if (std::exchange(currentProgram, program.id) != program.id) glUseProgram(program.id);
    return program;
}

MeshFacts& Gpu::Facts(const MeshPtr& mesh) {
    // The note on the mesh spares the lookup. It counts only if it bears this Gpu's serial, as an
    // earlier one's pointer would lead to facts that are gone.
    if (mesh->note.renderer == serial) return *static_cast<MeshFacts*>(mesh->note.facts);
    MeshFacts& facts = meshes[mesh.get()];
    // A new mesh may have the address of a freed one.
    if (facts.source.expired()) {
        // Has to go before the assignment, which sets the buffer back to 0 and would lose the
        // name. An entry just made also counts as expired.
        if (facts.buffer) glDeleteBuffers(1, &facts.buffer);
        facts = Examine(mesh);
    }
    // The entry lasts as long as the mesh: only those of freed meshes are swept.
    mesh->note.renderer = serial;
    // The address holds while the map grows, since an unordered_map does not move its elements.
    mesh->note.facts = &facts;
    return facts;
}

// Vertices are sent once, at the first draw, so later changes to them do not reach the buffer.
void Gpu::SetVertices(const Mesh& mesh, MeshFacts& facts) {
    if (!facts.buffer) {
        glGenBuffers(1, &facts.buffer);
        glBindBuffer(GL_ARRAY_BUFFER, facts.buffer);
        glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
    }
    SetVertices(nullptr, facts.buffer);
}

// With a buffer, `vertices` is null and the pointers are offsets into it. With buffer 0 they are
// real addresses, and the vertices must stay in place until the draw is issued.
void Gpu::SetVertices(const Vertex* vertices, GLuint buffer) {
    const auto at = [&](size_t offset) {
        return reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(vertices) + offset);
    };
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
}

GLuint Gpu::Bind(int unit, const TexturePtr& wanted) {
    const TexturePtr& texture = wanted ? wanted : white;
    TextureCopy& copy = textures[texture.get()];
    if (!copy.id) glGenTextures(1, &copy.id);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    // Uploads at first use, when the address has passed to a new texture, or when the revision has
    // moved on.
    if (copy.source.expired() || copy.revision != texture->revision) {
        Upload(*texture);
        // A second copy, made for a picture of another size perhaps, is made again when next wanted.
        glDeleteTextures(1, &copy.renewed);
        copy.renewed = 0;
        // Calls off a pending swap, which would put the deleted copy's 0 in place of `id`.
        copy.shown = true;
        copy.source = texture;
        copy.revision = texture->revision;
    }
    return copy.id;
}

GLuint Gpu::DrawInto(const TexturePtr& picture, bool renewal) {
    // Makes the entry that is looked up next, and brings it up to date if the picture has changed.
    // `picture` must not be null: Bind would turn to white, and at() would throw.
    const GLuint id = Bind(0, picture);
    TextureCopy& copy = textures.at(picture.get());
    // Made at the first renewal only. From then on the two copies trade places.
    if (renewal && !copy.renewed) {
        glGenTextures(1, &copy.renewed);
        glBindTexture(GL_TEXTURE_2D, copy.renewed);
        Upload(*picture);
    }
    // Not left bound: a picture drawn into while it is read would be undefined.
    Bind(0, nullptr);
    copy.shown = !renewal;
    return renewal ? copy.renewed : id;
}

void Gpu::ShowRenewals() {
    for (auto& [texture, copy] : textures) {
        // Swaps only where a renewal is waiting, and marks every copy as shown. With id 5 and
        // renewed 8, the drawing went into 8; now Bind gives 8 and the next renewal goes into 5.
        if (!std::exchange(copy.shown, true)) std::swap(copy.id, copy.renewed);
    }
}

void Gpu::MakeFirstMipmaps() {
    auto sample = MakeTexture("First mipmaps", 4, 4);
    // Upload makes mipmaps only for textures that have both.
    sample->smooth = sample->repeat = true;
    GLuint id = 0;
    glGenTextures(1, &id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
    Upload(*sample);
    glDeleteTextures(1, &id);
}

void Gpu::SendAhead() {
    constexpr size_t kPixelsAFrame = 1 << 20;
    for (auto& made : TakeMadeTextures()) ahead.push_back(std::move(made));
    // The limit is tested before each texture, so one larger than the whole allowance still goes,
    // alone if it is first. One of 1024 by 1024 uses up the frame. Skipped entries cost nothing
    // but are still taken off the queue by `continue`.
    for (size_t sent = 0; !ahead.empty() && sent < kPixelsAFrame; ahead.pop_front()) {
        TexturePtr texture = ahead.front().lock();
        if (!texture) continue;
        auto copy = textures.find(texture.get());
        if (copy != textures.end() && !copy->second.source.expired() && copy->second.revision == texture->revision) {
            continue;
        }
        Bind(0, texture);
        sent += texture->pixels.size();
    }
}

void Gpu::DrawTriangles(const uint32_t* indices, size_t count) {
    // Without indices there would be no lowest or highest to read below.
    if (count == 0) return;
    const auto [lowest, highest] = std::minmax_element(indices, indices + count);
    // The range tells the driver which vertices may be read, which matters when they lie in
    // memory. The indices are an address too, so no element buffer may be bound.
    glDrawRangeElements(GL_TRIANGLES, *lowest, *highest, static_cast<GLsizei>(count), GL_UNSIGNED_INT, indices);
    triangles += static_cast<int>(count / 3);
    ++drawCalls;
}

void Gpu::UseShadowMap() {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFrame);
    glViewport(0, 0, kShadowSize, kShadowSize);
}

// OpenGL's names are deleted while the entry still holds them. The white texture is held by the
// Gpu itself, so its copy survives.
void Gpu::Sweep() {
    std::erase_if(meshes, [](const auto& entry) {
        if (entry.second.source.expired()) glDeleteBuffers(1, &entry.second.buffer);
        return entry.second.source.expired();
    });
    std::erase_if(textures, [](const auto& entry) {
        if (entry.second.source.expired()) {
            glDeleteTextures(1, &entry.second.id);
            glDeleteTextures(1, &entry.second.renewed);
        }
        return entry.second.source.expired();
    });
}

}  // namespace engine::render
