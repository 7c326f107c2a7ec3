/*
 * Draws a frame in a fixed order: cameras with a texture target, then the current camera to the
 * window, then the interface on top. State holds the graphics objects and the surfaces between
 * calls. With smooth edges, painting goes to a multisampled surface that is then resolved into a
 * plain one. The `present` callback is passed down into the painter's binding step, so it runs
 * only when the window's picture is about to be drawn.
 */
#include "engine/render/renderer.h"

#include <stb_image_write.h>

#include <stdexcept>
#include <string_view>

#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr int kSamples = 4;
constexpr int kSweepInterval = 120;  ///< frames

// Needs a current context, for glGetString has no name to give without one. State asks this while
// it is built, so the context must exist before the Renderer does.
bool DrawsInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

}  // namespace

// `gpu` stands before `painter` because the painter keeps a reference to it: it is built first and
// destroyed last.
struct Renderer::State {
    render::Gpu gpu;
    render::Painter painter{gpu};
    render::Surface smoothScreen, resolvedScreen, smoothPicture, picture;
    bool smooth = !DrawsInSoftware();
    glm::ivec2 size{0};
    int frames = 0;

    void DrawToTexture(const Camera& camera, Camera::Turn turn, const DrawList& worldCanvases) {
        const glm::ivec2 extent(camera.target->width, camera.target->height);
        // A picture that is drawn only once can always afford smooth edges.
        const bool multisampled = smooth || camera.frameInterval == 0;
        painter.Paint(camera, extent, worldCanvases, [&] {
            picture.Use(extent, 0, gpu.DrawInto(camera.target, turn == Camera::Turn::Renewal));
            // Used after `picture`, so that the painting lands in the multisampled surface and
            // `picture` receives only the resolved copy.
            if (multisampled) smoothPicture.Use(extent, kSamples);
        });
        if (multisampled) smoothPicture.CopyTo(picture.Frame());
    }

    void UseWindow() const {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
    }

    void DrawToScreen(const Camera& camera, const DrawList& worldCanvases, const std::function<void()>& present) {
        painter.CastShadows(camera);
        painter.Paint(camera, size, worldCanvases, [&] {
            if (present) present();
            if (smooth) {
                resolvedScreen.Use(size, 0);
                smoothScreen.Use(size, kSamples);
            } else {
                UseWindow();
            }
        });
        if (!smooth) return;
        // Samples resolve only into a buffer of their own format, which the window's may not be.
        smoothScreen.CopyTo(resolvedScreen.Frame());
        resolvedScreen.CopyTo(0);
        // The interface is painted next, straight into the window, so the window is bound again
        // after the copies.
        UseWindow();
    }
};

Renderer::Renderer() : state(std::make_unique<State>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& worldCanvases, const DrawList& screen, const std::function<void()>& present) {
    state->size = ScreenSize();
    state->gpu.triangles = state->gpu.drawCalls = 0;
    if (++state->frames % kSweepInterval == 0) state->gpu.Sweep();
    state->gpu.ShowRenewals();
    state->gpu.SendAhead();
    state->painter.BeginFrame();
    for (Camera* camera : Camera::All()) {
        // Texture cameras go first, so that the screen camera can show their new pictures in the
        // same frame. One without a target is skipped before TakeTurn and uses up no turn.
        if (!camera->target) continue;
        if (const Camera::Turn turn = camera->TakeTurn(); turn != Camera::Turn::None) {
            state->DrawToTexture(*camera, turn, worldCanvases);
        }
    }
    if (Ref<Camera> camera = Camera::Current()) {
        state->DrawToScreen(*camera, worldCanvases, present);
    } else {
        // Without a camera the last picture must still be shown, and before the clear, which
        // already touches the window's buffer.
        if (present) present();
        state->UseWindow();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    state->painter.PaintInterface(screen, state->size);
}

void Renderer::Finish() { glFinish(); }
void Renderer::Flush() { glFlush(); }
void Renderer::SetSmoothEdges(bool smooth) { state->smooth = smooth; }
void Renderer::Prepare() { state->gpu.MakeFirstMipmaps(); }
Renderer::Stats Renderer::LastFrame() const { return {state->gpu.triangles, state->gpu.drawCalls}; }

// Takes its size from the last Draw, so one must have come before. glReadPixels gives the bottom
// row first, which is the row order of Texture.
Texture Renderer::ReadPicture() {
    Texture picture = *MakeTexture("Picture", state->size.x, state->size.y);
    state->UseWindow();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // The window's alpha is whatever blending left there; without this a saved picture could turn
    // out see-through.
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void WritePng(const Texture& picture, const std::filesystem::path& file) {
    // Texture rows run from the bottom up and PNG rows from the top down. The setting is global to
    // stb_image_write and stays on for later writes.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.pixels.data(), 0)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace engine
