// Frames per second of the 3D renderer at the game's 540×960 on the machine's GL (Mesa llvmpipe here):
// the peer's scene of fogged, lit boxes (../shared/peers/irrlicht-boxes), offscreen and presented in a
// window (under Xvfb, as the peer runs), and a busy game frame (a building of box rooms with sky and
// fog, 1,000 boxes, 440 character bones, 400 particles, a HUD). --screenshot=FILE.png writes the
// peer's scene instead.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "engine/platform/OsWindow.h"
#include "engine/render/OffscreenGLContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Renderer3D.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ViewFrustum.h"

namespace {

using namespace engine;

constexpr int kWidth = 540, kHeight = 960;
constexpr float kRoomHeight = 12.5f, kRoomWidth = 20, kRoomDepth = 10;

// Appends boxes and particles to a scene it borrows. The methods only add, so several builders can
// extend the same scene in turn, but the scene must outlive the builder.
class SceneBuilder {
public:
    explicit SceneBuilder(RenderScene& scene) : scene_(scene) {}

    // `size` goes in as the scale of the box mesh and `centre` as its position, so a part that
    // should stand on a surface needs a centre half its height above it.
    void Box(Vector3 centre, Vector3 size, Color c, Quaternion r = Quaternion::identity()) {
        scene_.instances.push_back({Matrix4x4::TRS(centre, r, size), c, PrimitiveMesh::Box, false});
    }

    // One storey: slab, walls, a front of pillars with framed glass windows, a balcony, some furniture.
    void Room(int floor, Color wall) {
        // The building is centred on x = 0, with its front at z = 0 and its rooms running back to
        // z = 10. Storey 2 starts at y = 25.
        const float y = static_cast<float>(floor) * kRoomHeight, w = kRoomWidth, d = kRoomDepth,
                    h = kRoomHeight;
        const Color slab{0.62f, 0.62f, 0.6f, 1}, frame{0.95f, 0.93f, 0.88f, 1},
            glass{0.55f, 0.75f, 0.9f, 0.45f};
        Box({0, y + 0.5f, d / 2}, {w + 1, 1, d + 1}, slab);
        // The slab fills y to y + 1, so the walls are h - 1 high and centred half a unit above the
        // middle: they run from y + 1 to y + 12.5, where the next slab begins.
        Box({0, y + h / 2 + 0.5f, d - 0.25f}, {w, h - 1, 0.5f}, wall * 0.9f);
        for (float s : {-1.0f, 1.0f})
            Box({s * (w / 2 - 0.25f), y + h / 2 + 0.5f, d / 2}, {0.5f, h - 1, d}, wall);
        Box({0, y + 2.5f, 0.25f}, {w, 3, 0.5f}, wall);
        Box({0, y + h - 1.0f, 0.25f}, {w, 2, 0.5f}, wall);
        // Four pillars share the width evenly, their centres running from x = -9.4 to 9.4 in steps
        // of 18.8 / 3, about 6.27.
        for (int p = 0; p < 4; ++p)
            Box({-w / 2 + 0.6f + static_cast<float>(p) * (w - 1.2f) / 3, y + 7, 0.25f}, {1.2f, 6, 0.5f},
                wall);
        // Each window is centred between two pillars, and its width is the pillar spacing less one
        // pillar: 6.27 - 1.2, about 5.07. The first centre is at x = -6.27.
        for (int win = 0; win < 3; ++win) {
            float cx = -w / 2 + 0.6f + (static_cast<float>(win) + 0.5f) * (w - 1.2f) / 3,
                  ww = (w - 1.2f) / 3 - 1.2f;
            // The frame bars are 0.6 deep around z = 0.1, so they stand 0.2 out from the wall's
            // front face and do not share a plane with it.
            Box({cx, y + 4.1f, 0.1f}, {ww, 0.3f, 0.6f}, frame);
            Box({cx, y + 9.9f, 0.1f}, {ww, 0.3f, 0.6f}, frame);
            Box({cx, y + 7, 0.1f}, {0.25f, 5.5f, 0.6f}, frame);
            // The pane lies within the depth of the frame bars and is the one part of the room
            // with an alpha below 1.
            Box({cx, y + 7, 0.3f}, {ww, 5.5f, 0.1f}, glass);
        }
        Box({0, y + 1.2f, -1.2f}, {8, 0.4f, 2.4f}, slab);
        Box({0, y + 2.2f, -2.3f}, {8, 0.15f, 0.15f}, frame);
        // Posts at x = -4, -2, 0, 2 and 4 carry the rail along the balcony's outer edge.
        for (int p = 0; p < 5; ++p)
            Box({-4 + static_cast<float>(p) * 2.0f, y + 1.8f, -2.3f}, {0.15f, 1.0f, 0.15f}, frame);
        // Both pieces rest on the slab's top at y + 1: their centres are 1 and 0.75 above it, half
        // of their heights.
        Box({-5, y + 2, 6}, {3, 2, 1.5f}, {0.45f, 0.3f, 0.2f, 1});
        Box({4, y + 1.75f, 7}, {4, 1.5f, 2}, {0.3f, 0.45f, 0.65f, 1});
    }

    // A chunky box-person of eleven bones: hips, chest, head, helmet, arms and legs in two parts.
    void Worker(Vector3 feet, float turn) {
        const Color overalls{1, 0.5f, 0.1f, 1}, skin{0.95f, 0.75f, 0.6f, 1}, helmet{1, 0.85f, 0.1f, 1};
        Quaternion r = Quaternion::Euler(0, turn, 0);
        // Turns an offset about the feet before adding it. Each box is also given `r`, so the
        // figure turns as one body instead of its parts spinning in place.
        auto at = [&](float x, float y, float z) { return feet + r * Vector3(x, y, z); };
        Box(at(0, 1.9f, 0), {0.9f, 0.5f, 0.5f}, overalls, r);
        Box(at(0, 2.6f, 0), {1.0f, 0.9f, 0.55f}, overalls, r);
        Box(at(0, 3.45f, 0), {0.75f, 0.75f, 0.7f}, skin, r);
        Box(at(0, 3.9f, 0), {0.85f, 0.3f, 0.8f}, helmet, r);
        // Mirrors the limbs: each pass adds two arm boxes and two leg boxes on one side, which
        // with the four above makes 12 instances per worker.
        for (float s : {-1.0f, 1.0f}) {
            Box(at(s * 0.65f, 2.75f, 0), {0.3f, 0.6f, 0.3f}, overalls, r);
            Box(at(s * 0.65f, 2.2f, 0.1f), {0.28f, 0.55f, 0.28f}, skin, r);
            Box(at(s * 0.25f, 1.25f, 0), {0.35f, 0.8f, 0.4f}, overalls, r);
            Box(at(s * 0.25f, 0.45f, 0.05f), {0.35f, 0.8f, 0.45f}, {0.3f, 0.25f, 0.2f, 1}, r);
        }
    }

    void Platform(float y) {
        const Color deck{0.5f, 0.53f, 0.56f, 1}, black{0.12f, 0.12f, 0.12f, 1}, yellow{1, 0.8f, 0.1f, 1};
        Box({0, y, 2}, {24, 0.8f, 10}, deck);
        // Sixteen stripes of 1.5 cover the deck's width of 24 exactly, from x = -12 to 12,
        // starting with yellow. They reach slightly in front of the deck's edge at z = -3, so the
        // deck does not hide them.
        for (int i = 0; i < 16; ++i)
            Box({-11.25f + static_cast<float>(i) * 1.5f, y + 0.1f, -3.05f}, {1.5f, 0.9f, 0.2f},
                i % 2 ? black : yellow);
        // Nine posts 3 apart span the same 24 units along the back. They rise from the deck's top
        // at y + 0.4 to the rail at y + 2.
        for (int i = 0; i < 9; ++i)
            Box({-12 + static_cast<float>(i) * 3.0f, y + 1.2f, 6.8f}, {0.2f, 1.6f, 0.2f}, deck * 0.8f);
        Box({0, y + 2, 6.8f}, {24, 0.2f, 0.2f}, deck * 0.8f);
    }

    void Debris(int count, float y) {
        // A fixed seed gives the same debris in each run, so timings stay comparable. Dust does
        // not seed, so in MakeScene it continues this sequence.
        Random::InitState(7);
        for (int i = 0; i < count; ++i) {
            Vector3 p{Random::Range(-14.0f, 14.0f), y + Random::Range(-4.0f, 8.0f),
                      Random::Range(-6.0f, 8.0f)};
            float s = Random::Range(0.3f, 1.4f);
            Box(p, {s, s * 0.6f, s * 0.8f},
                Color::Lerp({0.62f, 0.6f, 0.56f, 1}, {0.85f, 0.55f, 0.4f, 1}, Random::value()),
                Random::rotation());
        }
    }

    void Dust(int count, float y) {
        for (int i = 0; i < count; ++i) {
            Vector3 p{Random::Range(-12.0f, 12.0f), y + Random::Range(-3.0f, 6.0f),
                      Random::Range(-5.0f, 5.0f)};
            scene_.particles.push_back(
                {p, Random::Range(0.6f, 2.0f), {0.85f, 0.8f, 0.72f, Random::Range(0.2f, 0.6f)}});
        }
    }

private:
    RenderScene& scene_;
};

// The art direction's view: the building's front from slightly above, the platform in the upper third.
RenderScene MakeBuilding(int floors) {
    RenderScene s;
    // The roof height, from which the camera, platform and workers are placed: 100 for eight
    // floors.
    const float top = static_cast<float>(floors) * kRoomHeight;
    s.cameraPosition = {0, top + 9, -58};
    s.cameraRotation = Quaternion::Euler(12, 0, 0);
    s.fieldOfView = 38;
    s.skyTop = {0.3f, 0.52f, 0.85f, 1};
    s.skyHorizon = {0.78f, 0.87f, 0.96f, 1};
    s.lightDirection = {0.45f, -0.8f, 0.55f};
    s.ambient = {0.45f, 0.47f, 0.52f, 1};
    s.fog = true;
    s.fogColor = {0.78f, 0.86f, 0.95f, 1};
    // The building's front is more than 45 from the camera, so the fog already reaches it.
    s.fogStart = 45;
    s.fogEnd = 140;
    SceneBuilder b(s);
    const Color walls[] = {{0.6f, 0.6f, 0.58f, 1},  {0.9f, 0.78f, 0.6f, 1}, {0.72f, 0.33f, 0.26f, 1},
                           {0.85f, 0.75f, 0.9f, 1}, {0.4f, 0.85f, 0.7f, 1}, {0.5f, 0.58f, 0.7f, 1}};
    // The ground floor keeps the first colour. Above it, f * 7 % 5 steps through the other five
    // without repeating on neighbouring floors: floors 1 to 5 take entries 3, 5, 2, 4 and 1.
    for (int f = 0; f < floors; ++f) b.Room(f, walls[f == 0 ? 0 : 1 + (f * 7) % 5]);
    b.Platform(top + 14);
    // Feet at top + 14.4 stand on the deck, whose centre is at top + 14 and whose thickness is
    // 0.8.
    for (int i = 0; i < 3; ++i) b.Worker({-6.0f + static_cast<float>(i) * 6.0f, top + 14.4f, -1.5f}, 180);
    for (int i = 0; i < 3; ++i) b.Worker({-7.0f + static_cast<float>(i) * 7.0f, top + 3.0f, -3.5f}, 180);
    // Thin rods at the same x and z as the three lower workers, reaching from their helmets up to
    // the platform.
    for (int i = 0; i < 3; ++i)
        b.Box({-7.0f + static_cast<float>(i) * 7.0f, top + 10.5f, -3.5f}, {0.1f, 7.5f, 0.1f},
              {0.15f, 0.12f, 0.1f, 1});
    return s;
}

// `boxes` is a total for building and debris together, while the workers for `bones` and the
// particles come on top of it.
RenderScene MakeScene(int boxes, int bones, int particles) {
    RenderScene s = MakeBuilding(8);
    SceneBuilder b(s);
    const float top = 8 * kRoomHeight;
    // Counted before anything is added. Eight floors give 350: 31 for each room, 27 for the
    // platform, 72 for six workers and 3 rods. A request for 1000 therefore adds 650 pieces of
    // debris, and one below 350 adds none.
    const int built = static_cast<int>(s.instances.size());
    if (boxes > built) b.Debris(boxes - built, top - 3);
    // One worker for each full 11 in `bones`, in rows of ten: 440 gives forty workers in four
    // rows, and a remainder is dropped.
    for (int i = 0; (i + 1) * 11 <= bones; ++i)
        b.Worker(
            {-14.0f + static_cast<float>(i % 10) * 3.0f, top + 20.0f + static_cast<float>(i / 10) * 5.0f, 12},
            180);
    b.Dust(particles, top);
    return s;
}

// The peer's scene: cubes of 4 units in rows of 20, 5 apart and staggered three deep; random colours
// in 80..249 per channel; a white light from (200, 400, -300) over an ambient of 0.35; linear fog
// from 80 to 600; the camera at (0, 70, -160) looking along +Z, 0.9 radians high; no sky.
RenderScene MakePeerBoxes(int boxes) {
    RenderScene s;
    s.cameraPosition = {0, 70, -160};
    s.cameraRotation = Quaternion::identity();
    // The scene's field of view is in degrees, so 0.9 radians becomes about 51.6.
    s.fieldOfView = 0.9f * Mathf::Rad2Deg;
    s.nearClip = 1;
    s.farClip = 3000;
    s.skyEnabled = false;
    s.clearColor = {150 / 255.0f, 190 / 255.0f, 240 / 255.0f, 1};
    s.lightColor = Color::white();
    s.ambient = {0.35f, 0.35f, 0.35f, 1};
    s.fog = true;
    s.fogColor = {180 / 255.0f, 200 / 255.0f, 230 / 255.0f, 1};
    s.fogStart = 80;
    s.fogEnd = 600;
    // Reseeded so that the colours are the same for every call with the same count.
    Random::InitState(1);
    Vector3 middle;
    for (int i = 0; i < boxes; ++i) {
        // Box 25 is in column 5 of row 1 and has 25 % 3 = 1, which puts it at (-25, 5, 5).
        const int col = i % 20, row = i / 20;
        const Vector3 at{static_cast<float>(col - 10) * 5.0f, static_cast<float>(row) * 5.0f,
                         static_cast<float>(i % 3) * 5.0f};
        // Adds up the mean position, used below to aim the light. With no boxes the loop does not
        // run, so nothing is divided by zero.
        middle += at / static_cast<float>(boxes);
        auto channel = [] { return static_cast<float>(Random::Range(80, 250)) / 255.0f; };
        // The three declarators are evaluated in order, so the random draws go to red, green and
        // blue in a fixed sequence.
        const float r = channel(), g = channel(), b = channel();
        s.instances.push_back({Matrix4x4::TRS(at, Quaternion::identity(), Vector3::one() * 4),
                               {r, g, b, 1},
                               PrimitiveMesh::Box,
                               false});
    }
    // The peer's point light is far from the grid against its size: a directional light from it to the
    // grid's middle.
    s.lightDirection = (middle - Vector3(200, 400, -300)).normalized();
    return s;
}

// The frame's scene as the game's gathering makes it (and the peer's scene manager): what lies wholly
// outside the view is left out, every frame.
class ViewCulledScene {
public:
    // `frame_` starts as a full copy and so keeps the camera, light and fog; Gather replaces only
    // its instances.
    explicit ViewCulledScene(RenderScene all) : all_(std::move(all)), frame_(all_) {}
    const RenderScene& Gather(const RenderTarget& target) {
        // Clearing a vector keeps its capacity, so the per-frame refill needs no new allocation.
        frame_.instances.clear();
        // The view depends on the target's aspect ratio, so it is worked out from the target about
        // to be drawn.
        const ViewFrustum view(
            CameraMatrices::From(all_, static_cast<float>(target.width) / static_cast<float>(target.height)));
        for (const RenderInstance& r : all_.instances)
            if (view.MayShow(r.localToWorld, r.mesh)) frame_.instances.push_back(r);
        // Refers to the member scene, so the next Gather overwrites what the caller holds.
        return frame_;
    }
    // The count from the latest Gather; before the first one it is the whole scene.
    size_t drawn() const { return frame_.instances.size(); }

private:
    // The order matters: members are initialised as declared, and `frame_` is copied from `all_`.
    RenderScene all_, frame_;
};

DrawList2D MakeHud() {
    DrawList2D hud;
    hud.AddQuad(Rect(20, 20, 200, 60), Rect(0, 0, 1, 1), 0xE0202020u);
    // Three buttons 170 apart, at x = 30, 200 and 370, so the last ends at 510 of the 540 width.
    // Each has a smaller quad inset by 15 on all sides.
    for (int i = 0; i < 3; ++i) {
        hud.AddQuad(Rect(30 + static_cast<float>(i) * 170.0f, 820, 140, 110), Rect(0, 0, 1, 1), 0xFF30B0FFu);
        hud.SetState(nullptr, false, false, {}, i == 2);
        hud.AddQuad(Rect(45 + static_cast<float>(i) * 170.0f, 835, 110, 80), Rect(0, 0, 1, 1), 0xFF1060E0u);
    }
    hud.SetState(nullptr, false, true, Rect(500, 200, 20, 300), false);
    hud.AddQuad(Rect(500, 200, 20, 300), Rect(0, 0, 1, 1), 0xFF20D040u);
    return hud;
}

// Members are destroyed in reverse order, so both renderers go before the context they draw with.
struct Gl {
    std::unique_ptr<OffscreenGLContext> context;
    std::unique_ptr<Renderer3D> renderer3d;
    std::unique_ptr<Renderer2D> renderer2d;
    std::string error;
    // Each step runs only if the one before succeeded, so `error` comes from the step that failed
    // and a non-null 2D renderer means that all three exist.
    bool Open() {
        context = OffscreenGLContext::Create(kWidth, kHeight, &error);
        if (context) renderer3d = Renderer3D::Create(&error);
        if (renderer3d) renderer2d = Renderer2D::Create(&error);
        return renderer2d != nullptr;
    }
};

void BM_RenderBoxesWithFog(benchmark::State& state) {
    Gl gl;
    if (!gl.Open()) return state.SkipWithError(gl.error.c_str());
    ViewCulledScene scene(MakePeerBoxes(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const RenderTarget target = gl.context->target();
        gl.renderer3d->Render(scene.Gather(target), target);
        // Waits until the GL has finished the frame; otherwise the loop would time little more
        // than handing over commands.
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = gl.renderer3d->drawCalls();
    // Read after the loop, so it describes the last frame. The view and boxes do not change, so
    // the other frames drew as many.
    state.counters["boxes_drawn"] = static_cast<double>(scene.drawn());
    state.SetLabel(gl.context->description());
}
// Wall time counts rendering done on threads other than this one, and the fps rate is taken from
// it too.
BENCHMARK(BM_RenderBoxesWithFog)->Arg(0)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();

// As the peer measures: each frame drawn into a window and presented (no vsync), events polled. The
// scenes of no boxes give the floor: clearing and presenting alone.
void BM_RenderBoxesWithFogWindowed(benchmark::State& state) {
    OsWindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    // With vsync on, presenting could wait for the display and the result would show its refresh
    // rate.
    options.vsync = false;
    std::string error;
    auto window = OsWindow::Create(options, &error);
    if (!window) return state.SkipWithError(("no window: " + error).c_str());
    // The renderer creates its GL objects in the current context, so this must come first.
    window->context().MakeCurrent();
    auto renderer = Renderer3D::Create(&error);
    if (!renderer) return state.SkipWithError(error.c_str());
    ViewCulledScene scene(MakePeerBoxes(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        window->PollEvents();
        const RenderTarget target = window->context().target();
        renderer->Render(scene.Gather(target), target);
        window->Present();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(window->context().description());
    // Releases the renderer while the window and its context still exist.
    renderer.reset();
}
BENCHMARK(BM_RenderBoxesWithFogWindowed)->Arg(0)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();

// Draws the whole scene without culling, so the load stays the same in every frame. The
// environment switches each leave out one part, to show what it costs; being set is enough,
// whatever the value.
void BM_BusyGameFrame(benchmark::State& state) {
    Gl gl;
    if (!gl.Open()) return state.SkipWithError(gl.error.c_str());
    RenderScene scene = MakeScene(1000, 440, getenv("NOPART") ? 0 : 400);
    if (getenv("NOSKY")) scene.skyEnabled = false;
    // Removes the building, debris and workers but leaves the particles.
    if (getenv("NOBOX")) scene.instances.clear();
    DrawList2D hud = MakeHud();
    if (getenv("NOHUD")) hud.Clear();
    for (auto _ : state) {
        // The scene goes first, since the HUD is drawn over it in the same target.
        gl.renderer3d->Render(scene, gl.context->target());
        gl.renderer2d->Render(hud, gl.context->target());
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // 1480 without switches: 1000 for building and debris, and 12 for each of the forty extra
    // workers.
    state.counters["instances"] = static_cast<double>(scene.instances.size());
}
BENCHMARK(BM_BusyGameFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Draws the 600-box scene once, without culling, and saves it. Either failure is printed to stderr
// and returns false, which main turns into exit code 1.
bool WriteScreenshot(const char* path) {
    Gl gl;
    if (!gl.Open()) {
        std::fprintf(stderr, "render_boxes: %s\n", gl.error.c_str());
        return false;
    }
    gl.renderer3d->Render(MakePeerBoxes(600), gl.context->target());
    std::string error;
    if (Screenshot::CapturePng(gl.context->target(), path, &error)) return true;
    std::fprintf(stderr, "render_boxes: %s\n", error.c_str());
    return false;
}

}  // namespace

// The screenshot option is handled before the benchmark library sees the arguments, as the library
// would reject it as unrecognised. The first match ends the program without running a benchmark.
int main(int argc, char** argv) {
    const char* prefix = "--screenshot=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0)
            return WriteScreenshot(argv[i] + std::strlen(prefix)) ? 0 : 1;
    // Initialize takes out the flags it knows, so whatever remains for the next check is a mistake
    // on the command line.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
