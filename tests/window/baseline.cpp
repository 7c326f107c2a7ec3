// The least that a frame like the game's costs on this machine: a bare OpenGL ES 3.0 program in a window of the same
// size, drawing 400 boxes and 200 walkers of 10 boxes (some 29k triangles) lit, fogged and shadowed by one sun.
// The benchmark draws it beside the game and gives the game's frame times as multiples of its own.
//
//   baseline [SECONDS] [WIDTHxHEIGHT]   prints the median and 99th percentile of its frames, in milliseconds
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int kShadowSize = 1024;
// A box takes 24 vertices, so all boxes and the ground need 400 * 24 + 4 = 9604, well within the
// 65536 that 16-bit indices can reach. Raise kBoxes past about 2700 and the indices wrap.
constexpr int kBoxes = 400, kWalkers = 200, kLimbs = 10;

// These ten floats go to the GPU as they lie in memory, and Mesh::Bind describes them by offset
// and count, so a changed field must be changed there too.
struct Vertex {
    float position[3], normal[3], color[3];
    float limb;  ///< 0 for the body, else the height of the joint it swings from, signed by its phase
};

struct Mat4 {
    // Stored by columns, as OpenGL reads it: the element at a row and column is m[column * 4 +
    // row], and a translation sits in m[12] to m[14]. It starts as the identity, so the builders
    // below set just what differs.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// The product applies b first and then a, which is why the projection stands on the left of the
// view in main.
Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 out;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[column * 4 + k];
            out.m[column * 4 + row] = sum;
        }
    }
    return out;
}

// The vector must not be zero, since its length is the divisor.
void Normalize(float* v) {
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int i = 0; i < 3; ++i) v[i] /= length;
}

/// Right-handed look-at, as OpenGL expects.
Mat4 LookAt(const float* eye, const float* at) {
    float forward[3] = {at[0] - eye[0], at[1] - eye[1], at[2] - eye[2]};
    Normalize(forward);
    // This is forward x (0, 1, 0) written out, so right stays level. For a look along +Z it gives
    // (-1, 0, 0).
    float right[3] = {forward[1] * 0 - forward[2] * 1, forward[2] * 0 - forward[0] * 0,
                      forward[0] * 1 - forward[1] * 0};
    // Looking straight up or down leaves no level direction and a cross product near zero, so X is
    // taken before Normalize would divide by that length.
    if (std::abs(right[0]) + std::abs(right[2]) < 1e-4f) right[0] = 1;
    Normalize(right);
    // Right and forward are perpendicular unit vectors, so their product has length one already.
    const float up[3] = {right[1] * forward[2] - right[2] * forward[1], right[2] * forward[0] - right[0] * forward[2],
                         right[0] * forward[1] - right[1] * forward[0]};
    Mat4 view;
    for (int i = 0; i < 3; ++i) {
        view.m[i * 4 + 0] = right[i];
        view.m[i * 4 + 1] = up[i];
        view.m[i * 4 + 2] = -forward[i];
    }
    for (int row = 0; row < 3; ++row) {
        const float* axis = row == 0 ? right : row == 1 ? up : forward;
        const float dot = axis[0] * eye[0] + axis[1] * eye[1] + axis[2] * eye[2];
        // The third row holds -forward, so its translation keeps the plus sign. With the eye at
        // (0, 0, 5) looking at the origin, dot is -5 and the origin lands at z = -5, in front of
        // the camera.
        view.m[12 + row] = row == 2 ? dot : -dot;
    }
    return view;
}

// fovY is in radians. Depth runs from -1 at near to 1 at far: with 0.3 and 400, a point at z =
// -0.3 gets z = 0.3005 - 0.6005 = -0.3 and w = 0.3, which divides to -1.
Mat4 Perspective(float fovY, float aspect, float near, float far) {
    const float f = 1 / std::tan(fovY / 2);
    Mat4 p;
    p.m[0] = f / aspect;
    p.m[5] = f;
    p.m[10] = (far + near) / (near - far);
    p.m[11] = -1;
    p.m[14] = 2 * far * near / (near - far);
    // The identity's 1 has to go, so that w is the distance in front of the camera and nothing
    // more.
    p.m[15] = 0;
    return p;
}

// The volume reaches as far behind the eye as in front of it, from -depth to depth. The sun's eye
// in main stands less than one unit from its focus, so tall things behind that point still cast
// shadows.
Mat4 Orthographic(float reach, float depth) {
    Mat4 p;
    p.m[0] = p.m[5] = 1 / reach;
    p.m[10] = -1 / depth;
    return p;
}

// Appends 24 vertices and 36 indices. Faces share no vertices, because each needs its own normal
// for flat shading.
void AddBox(std::vector<Vertex>& vertices, std::vector<uint16_t>& indices, const float* center, const float* size,
            const float* color, float limb) {
    // Each row names the axis the face looks along and then the two axes it spans. Even rows are
    // the positive side and odd rows the negative one.
    static const int kFaces[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}};
    for (int face = 0; face < 6; ++face) {
        const int axis = kFaces[face][0], u = kFaces[face][1], v = kFaces[face][2];
        const float sign = face % 2 ? -1.f : 1.f;
        const auto first = static_cast<uint16_t>(vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            Vertex vertex{};
            vertex.position[axis] = center[axis] + sign * size[axis] / 2;
            vertex.position[u] = center[u] + (corner & 1 ? 1 : -1) * size[u] / 2;
            vertex.position[v] = center[v] + (corner & 2 ? 1 : -1) * size[v] / 2 * sign;
            vertex.normal[axis] = sign;
            for (int i = 0; i < 3; ++i) vertex.color[i] = color[i];
            vertex.limb = limb;
            vertices.push_back(vertex);
        }
        // Counter-clockwise seen from outside, so that culling keeps the faces toward the camera.
        const auto at = [&](int k, int i) { return vertices[first + k].position[i]; };
        float turn = 0;
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3, k = (i + 2) % 3;
            const float cross =
                (at(1, j) - at(0, j)) * (at(3, k) - at(0, k)) - (at(1, k) - at(0, k)) * (at(3, j) - at(0, j));
            // The sum is the triangle's cross product along the outward normal. On the +X face it
            // is height times depth, so positive and already counter-clockwise; a negative sum
            // picks the reversed order below.
            turn += cross * vertices[first].normal[i];
        }
        const bool flip = turn < 0;
        // Both orders cut the square along the diagonal from corner 0 to corner 3 and differ just
        // in direction.
        const uint16_t order[2][6] = {{0, 1, 3, 0, 3, 2}, {0, 3, 1, 0, 2, 3}};
        for (uint16_t k : order[flip ? 1 : 0]) indices.push_back(first + k);
    }
}

// Builds a program from two sources; a shader that does not compile prints its log and ends the
// process with code 1.
GLuint Compile(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    for (auto [stage, source] : {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint done = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
        if (!done) {
            char log[1024];
            glGetShaderInfoLog(shader, sizeof log, nullptr, log);
            std::fprintf(stderr, "baseline: %s\n", log);
            std::exit(1);
        }
        glAttachShader(program, shader);
        // An attached shader is only marked here and lives on as long as the program holds it.
        glDeleteShader(shader);
    }
    // Locations take effect at linking, so they are set before it. They match the numbers in
    // Mesh::Bind and are the same for both programs, so one Bind serves the shadow pass and the
    // lit pass.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aNormal");
    glBindAttribLocation(program, 2, "aColor");
    glBindAttribLocation(program, 3, "aLimb");
    glLinkProgram(program);
    return program;
}

// Limbs turn in the shader about the joint height, by up to 0.6 radians. At full swing with a
// joint at 1.5, a point at height 1.0 moves to 1.5 - 0.5 * 0.825 = 1.087 and z = -0.282. Sunlight
// travels apart from ambient light, so that a shadow takes away the sun alone. The shadow lookup
// is moved 0.11 along the normal, a little over one shadow texel of 84 / 1024 = 0.082, against
// surfaces shading themselves.
constexpr const char* kVertex = R"(#version 300 es
in vec3 aPosition, aNormal, aColor;
in float aLimb;
uniform mat4 uViewProjection, uToShadow;
uniform vec4 uPlace;  // x, z, yaw, stride phase
uniform vec4 uFogPlane;
out vec3 vColor, vSun, vShadow;
out float vFog;
void main() {
    vec3 local = aPosition, normal = aNormal;
    if (aLimb != 0.0) {
        float swing = sin(uPlace.w) * sign(aLimb) * 0.6, joint = abs(aLimb);
        float c = cos(swing), s = sin(swing);
        local.yz = vec2(joint + (local.y - joint) * c - local.z * s, (local.y - joint) * s + local.z * c);
        normal.yz = vec2(normal.y * c - normal.z * s, normal.y * s + normal.z * c);
    }
    float c = cos(uPlace.z), s = sin(uPlace.z);
    vec3 world = vec3(uPlace.x + local.x * c + local.z * s, local.y, uPlace.y - local.x * s + local.z * c);
    normal = vec3(normal.x * c + normal.z * s, normal.y, -normal.x * s + normal.z * c);
    gl_Position = uViewProjection * vec4(world, 1.0);
    vec3 toSun = normalize(vec3(0.4, 0.8, 0.3));
    vec3 ambient = mix(vec3(0.25, 0.24, 0.22), vec3(0.45, 0.5, 0.6), normal.y * 0.5 + 0.5);
    vColor = aColor * ambient;
    vSun = aColor * vec3(0.9, 0.85, 0.75) * sqrt(max(dot(normal, toSun), 0.0));
    vShadow = (uToShadow * vec4(world + normal * 0.11, 1.0)).xyz;
    vFog = dot(uFogPlane, vec4(world, 1.0));
}
)";

// The shadow lookup compares vShadow.z with the stored depth and returns the lit share from 0 to
// 1. Haze grows faster with distance: 0.5 mixes in 0.5 * 0.775 = 0.39 of the fog colour, and 1 all
// of it. That colour equals the clear colour in main, so far things fade into the background.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2DShadow uShadowMap;
in vec3 vColor, vSun, vShadow;
in float vFog;
out vec4 pixel;
void main() {
    vec3 color = vColor + vSun * texture(uShadowMap, vShadow);
    float haze = clamp(vFog, 0.0, 1.0);
    pixel = vec4(mix(min(color, 1.0), vec3(0.7, 0.78, 0.86), haze * (0.55 + 0.45 * haze)), 1.0);
}
)";

// The swing and placement must stay the same as in kVertex, or shadows part from their walkers.
constexpr const char* kDepthVertex = R"(#version 300 es
in vec3 aPosition;
in float aLimb;
uniform mat4 uViewProjection;
uniform vec4 uPlace;
void main() {
    vec3 local = aPosition;
    if (aLimb != 0.0) {
        float swing = sin(uPlace.w) * sign(aLimb) * 0.6, joint = abs(aLimb);
        float c = cos(swing), s = sin(swing);
        local.yz = vec2(joint + (local.y - joint) * c - local.z * s, (local.y - joint) * s + local.z * c);
    }
    float c = cos(uPlace.z), s = sin(uPlace.z);
    gl_Position = uViewProjection * vec4(uPlace.x + local.x * c + local.z * s, local.y,
                                         uPlace.y - local.x * s + local.z * c, 1.0);
}
)";

// Depth is written without any output here, and the shadow framebuffer has no colour to fill.
constexpr const char* kDepthFragment = R"(#version 300 es
void main() {}
)";

struct Mesh {
    GLuint buffer = 0, elements = 0;
    GLsizei count = 0;

    void Upload(const std::vector<Vertex>& vertices, const std::vector<uint16_t>& indices) {
        glGenBuffers(1, &buffer);
        glGenBuffers(1, &elements);
        // glBufferData fills whichever buffers are bound, so binding comes first.
        Bind();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
        count = static_cast<GLsizei>(indices.size());
    }
    // Must come before Draw whenever the mesh changes: the attribute pointers remember the vertex
    // buffer bound at the time they are set, and both meshes share the same four inputs.
    void Bind() const {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
        const auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, normal)));
        glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, color)));
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, limb)));
    }
    void Draw() const { glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr); }
};

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    int width = 1280, height = 720;
    // A size must give both numbers, as in 1600x900; otherwise the program ends with code 2.
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return 2;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "baseline: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("Baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "baseline: %s\n", SDL_GetError());
        return 1;
    }
    // Asks for adaptive sync, which does not hold back a late frame until the next refresh, and
    // falls back to plain sync where that is refused. Any wait in the swap is part of the measured
    // time.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);

    // The fixed seed gives the same scene on each run. Adding or moving one draw from unit changes
    // everything placed after it.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    Mesh boxes, walker;
    // Buildings along streets, crates and posts between them, on a lawn.
    std::vector<Vertex> boxVertices;
    std::vector<uint16_t> boxIndices;
    struct Box {
        float center[3], size[3], color[3];
    };
    std::vector<Box> placed;
    for (int i = 0; i < kBoxes; ++i) {
        const bool building = i % 4 == 0;
        const float street = std::floor(unit(random) * 8) * 24 - 70;
        Box box;
        float *center = box.center, *size = box.size;
        if (building) {
            size[0] = 6 + unit(random) * 6;
            size[1] = 5 + unit(random) * 15;
            size[2] = 6 + unit(random) * 6;
            // The near wall stands 9 from the middle of the street whatever the width: a building
            // 8 wide has its centre 13 away and spans 9 to 17.
            center[0] = street + (unit(random) < 0.5f ? -1 : 1) * (9 + size[0] / 2);
            center[2] = unit(random) * 160 - 80;
        } else {
            size[0] = size[2] = 0.4f + unit(random) * 1.2f;
            size[1] = 0.5f + unit(random) * 2.5f;
            center[0] = street + unit(random) * 10 - 5;
            center[2] = unit(random) * 160 - 80;
        }
        // Half the height puts the base on the ground at y = 0.
        center[1] = size[1] / 2;
        box.color[0] = 0.5f + unit(random) * 0.4f;
        box.color[1] = 0.45f + unit(random) * 0.4f;
        box.color[2] = 0.4f + unit(random) * 0.4f;
        placed.push_back(box);
    }
    // The camera looks down the streets toward +Z.
    std::sort(placed.begin(), placed.end(), [](const Box& a, const Box& b) { return a.center[2] < b.center[2]; });
    for (const Box& box : placed) AddBox(boxVertices, boxIndices, box.center, box.size, box.color, 0);
    for (int corner = 0; corner < 4; ++corner) {
        boxVertices.push_back(
            {{corner & 1 ? 120.f : -120.f, 0, corner & 2 ? 120.f : -120.f}, {0, 1, 0}, {0.42f, 0.55f, 0.3f}, 0});
    }
    // The ground's four vertices were added last, so they start at 9600 for 400 boxes.
    const auto ground = static_cast<uint16_t>(boxVertices.size() - 4);
    // This order is counter-clockwise seen from above, so culling keeps the ground under the
    // camera.
    for (int k : {0, 2, 1, 1, 2, 3}) boxIndices.push_back(static_cast<uint16_t>(ground + k));
    boxes.Upload(boxVertices, boxIndices);

    // Torso, head, and two segments to each arm and leg; a limb swings about its shoulder or hip.
    {
        std::vector<Vertex> parts;
        std::vector<uint16_t> partIndices;
        const float metal[3] = {0.55f, 0.6f, 0.7f}, dark[3] = {0.3f, 0.32f, 0.38f};
        // A row holds the centre, the size and the limb value. Both segments of a limb share one
        // joint, 1.5 for arms and 0.9 for legs, and so swing as one piece. The signs differ
        // between the arm and the leg of one side, which makes them swing against each other.
        const float pieces[kLimbs][7] = {
            {0, 1.25f, 0, 0.6f, 0.7f, 0.35f, 0},          {0, 1.8f, 0, 0.3f, 0.3f, 0.3f, 0},
            {-0.4f, 1.35f, 0, 0.16f, 0.35f, 0.16f, 1.5f}, {-0.4f, 1.0f, 0, 0.14f, 0.35f, 0.14f, 1.5f},
            {0.4f, 1.35f, 0, 0.16f, 0.35f, 0.16f, -1.5f}, {0.4f, 1.0f, 0, 0.14f, 0.35f, 0.14f, -1.5f},
            {-0.16f, 0.7f, 0, 0.2f, 0.4f, 0.2f, -0.9f},   {-0.16f, 0.25f, 0, 0.18f, 0.45f, 0.18f, -0.9f},
            {0.16f, 0.7f, 0, 0.2f, 0.4f, 0.2f, 0.9f},     {0.16f, 0.25f, 0, 0.18f, 0.45f, 0.18f, 0.9f}};
        for (int i = 0; i < kLimbs; ++i)
            AddBox(parts, partIndices, pieces[i], pieces[i] + 3, i < 2 ? metal : dark, pieces[i][6]);
        walker.Upload(parts, partIndices);
    }
    struct Walk {
        float x, z, radius, speed, phase;
    };
    std::vector<Walk> walks;
    for (int i = 0; i < kWalkers; ++i) {
        // Braces evaluate their values from left to right, which keeps the draws in a fixed order.
        // The circles' centres spread 20 to either side of x = 2, the camera's line.
        walks.push_back({unit(random) * 40 - 18, unit(random) * 90 - 30, 1 + unit(random) * 4,
                         0.8f + unit(random) * 0.8f, unit(random) * 6.3f});
    }

    const GLuint lit = Compile(kVertex, kFragment), depth = Compile(kDepthVertex, kDepthFragment);
    glUseProgram(lit);
    // A uniform is set on the program in use, hence glUseProgram first.
    glUniform1i(glGetUniformLocation(lit, "uShadowMap"), 0);
    GLuint shadowMap, shadowFrame;
    glGenTextures(1, &shadowMap);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowSize, kShadowSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Comparison also makes the linear filter above valid: OpenGL ES 3.0 filters a depth texture
    // this way only while comparing, and blends the results into softer edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &shadowFrame);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFrame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    for (GLuint input = 0; input < 4; ++input) glEnableVertexAttribArray(input);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);

    using Clock = std::chrono::steady_clock;
    std::vector<double> frames;
    const auto start = Clock::now();
    // The limit is tested between frames, so the frame that crosses it is finished and counted.
    for (auto last = start; std::chrono::duration<double>(last - start).count() < seconds;) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // Closing the window ends the run early and prints no result.
            if (event.type == SDL_QUIT) return 0;
        }
        // Scene time counts frames, not seconds, so frame 120 shows the same picture on a slow
        // machine as on a fast one.
        const float time = static_cast<float>(frames.size()) / 60;
        // The camera follows a walker slowly down a street, from above and behind, as the game's does.
        const float eye[3] = {2, 4.5f, -40 + time * 1.5f}, at[3] = {2, 2, -28 + time * 1.5f};
        const Mat4 view = Perspective(1.05f, static_cast<float>(width) / height, 0.3f, 400) * LookAt(eye, at);
        const float sun[3] = {-0.4f, -0.8f, -0.3f};
        // The shadow area is centred 26 ahead of the camera, so more of its 42 units of reach
        // falls in view. The direction (0.4, 0.8, 0.3) is repeated as toSun in kVertex, and the
        // two must agree.
        const float focus[3] = {eye[0], 0, eye[2] + 26}, sunEye[3] = {focus[0] - sun[0], -sun[1], focus[2] - sun[2]};
        const Mat4 toSun = Orthographic(42, 170) * LookAt(sunEye, focus);
        Mat4 bias;
        for (int i : {0, 5, 10}) bias.m[i] = 0.5f;
        bias.m[12] = bias.m[13] = 0.5f;
        // The bias maps -1..1 to the 0..1 of a texture. Depth gets 0.0002 less, which is 0.068
        // units over the range of 340, and keeps lit surfaces from shading themselves.
        bias.m[14] = 0.4998f;
        const Mat4 toShadow = bias * toSun;
        // Fog depends on the level distance ahead and not on height. It gains 12 / 20 / 260 =
        // 0.0023 a unit and starts 100 units ahead, where that reaches 60 / 260; at 160 units it
        // is 0.14.
        const float fogPlane[4] = {(at[0] - eye[0]) / 20 / 260, 0, (at[2] - eye[2]) / 20 / 260,
                                   -((at[0] - eye[0]) * eye[0] + (at[2] - eye[2]) * eye[2]) / 20 / 260 - 60.f / 260};

        // Near things first and the ground last, so that few pixels are shaded twice.
        auto drawAll = [&](GLuint program) {
            const GLint place = glGetUniformLocation(program, "uPlace");
            walker.Bind();
            for (const Walk& walk : walks) {
                // Dividing the speed by the radius gives the turn rate, so walkers on small and
                // large circles cover ground at their own speed.
                const float angle = walk.phase + time * walk.speed / walk.radius;
                // Yaw is -angle so that a walker faces along its circle: at angle 0 it stands at x
                // + radius, moves toward +Z and looks that way.
                glUniform4f(place, walk.x + std::cos(angle) * walk.radius, walk.z + std::sin(angle) * walk.radius,
                            -angle, time * walk.speed * 5);
                walker.Draw();
            }
            boxes.Bind();
            // Box positions are already in world space; without this reset they would move with
            // the last walker.
            glUniform4f(place, 0, 0, 0, 0);
            boxes.Draw();
        };
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFrame);
        glViewport(0, 0, kShadowSize, kShadowSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glUseProgram(depth);
        glUniformMatrix4fv(glGetUniformLocation(depth, "uViewProjection"), 1, GL_FALSE, toSun.m);
        // Without culling, both sides of a box go into the shadow map.
        glDisable(GL_CULL_FACE);
        drawAll(depth);
        glEnable(GL_CULL_FACE);

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The shadow pass left its own square viewport, so the window's size is set again in each
        // frame.
        glViewport(0, 0, width, height);
        glClearColor(0.7f, 0.78f, 0.86f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(lit);
        glUniformMatrix4fv(glGetUniformLocation(lit, "uViewProjection"), 1, GL_FALSE, view.m);
        glUniformMatrix4fv(glGetUniformLocation(lit, "uToShadow"), 1, GL_FALSE, toShadow.m);
        glUniform4fv(glGetUniformLocation(lit, "uFogPlane"), 1, fogPlane);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, shadowMap);
        drawAll(lit);
        SDL_GL_SwapWindow(window);

        const auto now = Clock::now();
        // A frame is timed from the end of one swap to the end of the next, so event handling and
        // waiting are included.
        frames.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    std::sort(frames.begin(), frames.end());
    // Prints one line of JSON. With 600 sorted frames, the median is entry 300 and the 99th
    // percentile entry 594.
    std::printf("{\"frames\":%zu,\"medianMs\":%.3f,\"p99Ms\":%.3f}\n", frames.size(), frames[frames.size() / 2],
                frames[frames.size() * 99 / 100]);
    return 0;
}
