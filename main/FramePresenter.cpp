/*
 * Owns the GL context, either a window's or an offscreen one, and the two renderers that draw into
 * it. A factory creates the context first, then sets the screen size and builds the renderers; a
 * failure on the way returns null. For each frame Draw gathers the 3D scene, renders it and lays
 * the overlay on top, after which SaveScreenshot may read the target and Present shows it.
 */
#include "main/FramePresenter.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"
#include "engine/platform/OsWindow.h"
#include "engine/render/OffscreenGLContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Renderer3D.h"
#include "engine/render/Screenshot.h"
#include "engine/scene3d/GatherRenderScene.h"
#include "engine/scene3d/Screen.h"

namespace wreckcrew {

// context_ is still null when creating the window or offscreen context failed; no renderer exists
// then either.
FramePresenter::~FramePresenter() {
    // GL objects go while their context is current.
    if (context_) context_->MakeCurrent();
    renderer2d_.reset();
    renderer3d_.reset();
}

bool FramePresenter::InitRenderers(std::string* error) {
    context_->MakeCurrent();
    renderer3d_ = engine::Renderer3D::Create(error);
    renderer2d_ = engine::Renderer2D::Create(error);
    if (!renderer3d_ || !renderer2d_) return false;
    engine::Log::Info("renderer: ", context_->description());
    return true;
}

bool FramePresenter::DisplayNamed() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

std::unique_ptr<FramePresenter> FramePresenter::CreateWindowed(int width, int height, bool fullscreen,
                                                               std::string* error) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<FramePresenter> p(new FramePresenter());
    engine::OsWindowOptions wo;
    wo.width = width;
    wo.height = height;
    wo.fullscreen = fullscreen;
    wo.icon = engine::FileRoots::ResourcePath() / "Icon" / "icon_64.png";
    p->window_ = engine::OsWindow::Create(wo, error);
    if (!p->window_) return nullptr;
    p->context_ = &p->window_->context();
    p->window_->onFocusChanged = [](bool focused) { engine::Application::SetFocused(focused); };
    p->window_->onQuit = [] { engine::Application::Quit(); };
    // The resize hook is set only after the window exists, so the opening size is handed over
    // here, in drawable pixels.
    engine::Screen::SetSize(p->window_->drawableWidth(), p->window_->drawableHeight());
    p->window_->onResize = [](int w, int h) { engine::Screen::SetSize(w, h); };
    // Returning null destroys p, whose destructor releases a renderer that was created before the
    // other failed.
    if (!p->InitRenderers(error)) return nullptr;
    return p;
}

std::unique_ptr<FramePresenter> FramePresenter::CreateOffscreen(int width, int height, std::string* error) {
    std::unique_ptr<FramePresenter> p(new FramePresenter());
    p->offscreen_ = engine::OffscreenGLContext::Create(width, height, error);
    if (!p->offscreen_) return nullptr;
    p->context_ = p->offscreen_.get();
    engine::Screen::SetSize(width, height);
    if (!p->InitRenderers(error)) return nullptr;
    return p;
}

bool FramePresenter::PollEvents() {
    // Offscreen there is no window to close, so the answer is always to go on.
    if (!window_) return true;
    window_->PollEvents();
    return !window_->quitRequested();
}

void FramePresenter::SetFeedsInput(bool on) {
    if (window_) window_->feedsInput = on;
}

void FramePresenter::Draw() {
    context_->MakeCurrent();
    engine::RenderTarget target = context_->target();
    engine::GatherRenderScene(scene_);
    renderer3d_->Render(scene_, target);
    if (drawOverlay) {
        // The list is a member reused from frame to frame; without clearing, the last frame's
        // triangles would be drawn again.
        overlay_.Clear();
        // The UI is laid out in drawable pixels, as touches and the camera's screen points are: on a
        // high-DPI display its content scale grows with the pixels, so it keeps its physical size.
        const float w = static_cast<float>(target.width), h = static_cast<float>(target.height);
        drawOverlay(overlay_, w, h);
        renderer2d_->Render(overlay_, target, {w, h});
    }
}

void FramePresenter::Present() {
    context_->Present();
}

bool FramePresenter::SaveScreenshot(const std::string& path, std::string* error) {
    // Another context may have been made current since Draw, and the capture reads from this one's
    // target.
    context_->MakeCurrent();
    return engine::Screenshot::CapturePng(context_->target(), path, error);
}

}  // namespace wreckcrew
