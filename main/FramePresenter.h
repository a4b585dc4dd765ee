#pragma once
// Draws the running game: the 3D scene and the UI overlay, into a window or an offscreen framebuffer.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/DrawList2D.h"
#include "engine/render/RenderScene.h"

namespace engine {
class OsWindow;
class GLContext;
class OffscreenGLContext;
class Renderer3D;
class Renderer2D;
}  // namespace engine

namespace wreckcrew {

class FramePresenter {
public:
    // Whether the environment names a display; whether it answers is found by opening the window on it.
    static bool DisplayNamed();
    // A window of the given size (made to fit the screen); null with *error when there is no display or
    // no GL for it.
    static std::unique_ptr<FramePresenter> CreateWindowed(int width, int height, bool fullscreen,
                                                          std::string* error);
    // An offscreen framebuffer (no display needed); null with *error when EGL offers no GL 3.3.
    static std::unique_ptr<FramePresenter> CreateOffscreen(int width, int height, std::string* error);
    ~FramePresenter();

    // Window events into Input; false once the player closed the window.
    bool PollEvents();
    // Off: the window's keys, pointers and focus reach nothing (closing it still ends the run).
    void SetFeedsInput(bool on);
    // Gathers and draws one frame (3D, then the overlay).
    void Draw();
    void Present();
    // Writes the frame last drawn (call before Present in a window).
    bool SaveScreenshot(const std::string& path, std::string* error);

    // The game's window; null offscreen.
    engine::OsWindow* window() const { return window_.get(); }

    // Fills the UI's triangles for the frame, in drawable pixels.
    std::function<void(engine::DrawList2D&, float width, float height)> drawOverlay;

private:
    FramePresenter() = default;
    bool InitRenderers(std::string* error);

    std::unique_ptr<engine::OsWindow> window_;
    std::unique_ptr<engine::OffscreenGLContext> offscreen_;
    engine::GLContext* context_ = nullptr;
    std::unique_ptr<engine::Renderer3D> renderer3d_;
    std::unique_ptr<engine::Renderer2D> renderer2d_;
    engine::RenderScene scene_;
    engine::DrawList2D overlay_;
};

}  // namespace wreckcrew
