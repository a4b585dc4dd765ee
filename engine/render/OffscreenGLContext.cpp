/*
 * Makes a GL or GL ES context without a window and gives it a framebuffer object to draw into.
 * Create goes through three ways of opening an EGL display; for each, TryDisplay builds a context
 * and makes it current, and AllocateFramebuffer then creates the colour and depth storage in it.
 * The first way to pass both steps wins, and the reasons of the failed ones are gathered into one
 * message. Resize reuses AllocateFramebuffer later on. The GL calls act on whichever context is
 * current, so MakeCurrent comes before them.
 */
#include "engine/render/OffscreenGLContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/GLDialect.h"

namespace engine {

namespace {

// eglGetError reports on the thread's latest EGL call and resets the state, so the code can be
// read only once.
std::string EglErrorText() {
    std::ostringstream os;
    os << "EGL error 0x" << std::hex << eglGetError();
    return os.str();
}

// Fills why only if the extension is missing; when the display call itself yields nothing, Create
// supplies the text. Asking with EGL_NO_DISPLAY queries client extensions, which exist before any
// display is opened.
EGLDisplay SurfacelessDisplay(std::string& why) {
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        why = "EGL_MESA_platform_surfaceless not supported";
        return EGL_NO_DISPLAY;
    }
    return eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

// Asks for a single device and so takes the first one EGL lists, with no choice between several
// GPUs.
EGLDisplay DeviceDisplay(std::string& why) {
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_platform_device") ||
        !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_device_enumeration")) {
        why = "EGL_EXT_platform_device not supported";
        return EGL_NO_DISPLAY;
    }
    EGLDeviceEXT device = nullptr;
    EGLint count = 0;
    if (!eglQueryDevicesEXT(1, &device, &count) || count < 1) {
        why = "no EGL device";
        return EGL_NO_DISPLAY;
    }
    return eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
}

}  // namespace

std::unique_ptr<OffscreenGLContext> OffscreenGLContext::Create(int width, int height, std::string* error) {
    std::unique_ptr<OffscreenGLContext> ctx(new OffscreenGLContext());
    std::string report;
    struct Way {
        const char* name;
        EGLDisplay (*open)(std::string&);
    };
    const Way ways[] = {
        {"EGL surfaceless", SurfacelessDisplay},
        {"EGL device", DeviceDisplay},
        {"EGL default display", [](std::string&) { return eglGetDisplay(EGL_DEFAULT_DISPLAY); }},
    };
    for (const Way& way : ways) {
        std::string why;
        EGLDisplay display = way.open(why);
        if (display == EGL_NO_DISPLAY && why.empty()) why = "no display";
        // The order matters: AllocateFramebuffer makes GL calls and needs the context that
        // TryDisplay has just made current.
        if (display != EGL_NO_DISPLAY && ctx->TryDisplay(display, way.name, why) &&
            ctx->AllocateFramebuffer(width, height, why))
            return ctx;
        // A way can fail after its context was stored, on the GL version or the framebuffer.
        // Replacing the object runs the destructor, which frees that context, and the next way
        // starts with empty members. If TryDisplay failed earlier it cleaned up by itself and the
        // object can be used again.
        if (ctx->context_) ctx.reset(new OffscreenGLContext());
        report += (report.empty() ? "" : "; ") + std::string(way.name) + ": " + why;
    }
    if (error)
        *error = std::string("no offscreen ") + GLDialect::Name() + " context could be made (" + report + ")";
    return nullptr;
}

// Handles stay in local variables until the context is current, and each failure before that frees
// what was made so far. Once they are in the members the destructor owns them, so the version
// check can simply return false.
bool OffscreenGLContext::TryDisplay(void* display, const char* way, std::string& why) {
    // The display stays initialised for the process: terminating it unloads the driver, and every
    // offscreen context shares it.
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        why = "eglInitialize failed (" + EglErrorText() + ")";
        return false;
    }
    const bool es = GLDialect::isES();
    // The bound API decides which kind of context eglCreateContext makes, so this has to precede
    // it.
    if (!eglBindAPI(es ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) {
        why = es ? "OpenGL ES not offered" : "desktop OpenGL not offered";
        return false;
    }
    const bool surfaceless = epoxy_has_egl_extension(display, "EGL_KHR_surfaceless_context");
    // Pbuffer support is asked for in every case, because the same config serves the fallback
    // surface below.
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE,
                                    es ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_BIT,
                                    EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_ALPHA_SIZE,
                                    8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1) {
        why = "no RGBA8 OpenGL config";
        return false;
    }
    const EGLint desktopAttribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                     3,
                                     EGL_CONTEXT_MINOR_VERSION,
                                     3,
                                     EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                     EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                     EGL_NONE};
    const EGLint esAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, es ? esAttribs : desktopAttribs);
    if (context == EGL_NO_CONTEXT) {
        why = std::string("no ") + GLDialect::Name() + " context (" + EglErrorText() + ")";
        return false;
    }
    EGLSurface surface = EGL_NO_SURFACE;
    // Without surfaceless support a context needs some surface to become current. Drawing goes to
    // the framebuffer object, so 16×16 is enough whatever size was requested.
    if (!surfaceless) {
        const EGLint pbufferAttribs[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbufferAttribs);
        if (surface == EGL_NO_SURFACE) {
            eglDestroyContext(display, context);
            why = "no pbuffer (" + EglErrorText() + ")";
            return false;
        }
    }
    if (!eglMakeCurrent(display, surface, surface, context)) {
        // The error text is taken before the clean-up calls, which would replace the error code.
        why = "eglMakeCurrent failed (" + EglErrorText() + ")";
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        eglDestroyContext(display, context);
        return false;
    }
    display_ = display;
    context_ = context;
    surface_ = surface;
    way_ = way;
    // epoxy gives the version as major × 10 + minor, so 3.3 is 33. It reads the current context,
    // hence its place after eglMakeCurrent.
    if (epoxy_gl_version() < (es ? 30 : 33)) {
        why = es ? "GL ES version below 3.0" : "GL version below 3.3";
        return false;
    }
    return true;
}

bool OffscreenGLContext::AllocateFramebuffer(int width, int height, std::string& why) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    // Checked before anything is released, so a refused size leaves the existing framebuffer
    // untouched.
    if (width < 1 || height < 1 || width > maxSize || height > maxSize) {
        std::ostringstream os;
        os << "framebuffer size " << width << "x" << height << " outside 1.." << maxSize;
        why = os.str();
        return false;
    }
    ReleaseFramebuffer();
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // By now the old framebuffer is gone as well. width_ and height_ still hold the old size, and
    // Resize relies on that to rebuild it.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        ReleaseFramebuffer();
        why = "framebuffer incomplete";
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

// Needs the context current. Zeroing the names makes a second call harmless and lets Resize see
// from fbo_ whether a target is left.
void OffscreenGLContext::ReleaseFramebuffer() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = colour_ = depth_ = 0;
}

// An object without a context holds nothing to free. Otherwise the GL objects go first, while the
// context can still be current; it is then unbound, because EGL puts off destroying a context in
// use. The thread is left with no current context, so a caller using another one must make that
// current again.
OffscreenGLContext::~OffscreenGLContext() {
    if (!context_) return;
    if (MakeCurrent()) ReleaseFramebuffer();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    eglDestroyContext(display_, context_);
}

bool OffscreenGLContext::MakeCurrent() {
    // Skips a needless switch, as eglMakeCurrent flushes the context it leaves.
    if (eglGetCurrentContext() == context_) return true;
    if (eglMakeCurrent(display_, surface_, surface_, context_)) return true;
    Log::Error("Offscreen GL context could not be made current (", EglErrorText(), ")");
    return false;
}

// There is no window surface to swap. The flush submits the commands but does not wait for them to
// finish.
void OffscreenGLContext::Present() {
    glFlush();
}

// The renderer and version strings are those of the current context, so this one must be current
// when it is called.
std::string OffscreenGLContext::description() const {
    std::ostringstream os;
    os << way_ << ", " << reinterpret_cast<const char*>(glGetString(GL_RENDERER)) << ", GL "
       << reinterpret_cast<const char*>(glGetString(GL_VERSION)) << ", " << width_ << "x" << height_;
    return os.str();
}

bool OffscreenGLContext::Resize(int width, int height, std::string* error) {
    // The same size returns at once: the contents are kept and the context is not made current.
    if (width == width_ && height == height_) return true;
    std::string why;
    if (MakeCurrent() && AllocateFramebuffer(width, height, why)) return true;
    // Keep a usable target at the old size rather than none.
    std::string ignored;
    // Only a failure after the release leaves fbo_ at 0. A size such as 0×600 is refused earlier
    // and the old target is still there.
    if (!fbo_) AllocateFramebuffer(width_, height_, ignored);
    // An empty why means MakeCurrent failed and the allocation was never tried.
    if (error) *error = why.empty() ? "context not current" : why;
    return false;
}

}  // namespace engine
