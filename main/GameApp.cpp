#include "main/GameApp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/FileOutput.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/ResourceDecodeThread.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gui/Stage.h"
#include "engine/platform/DesktopBridgeHandlers.h"
#include "engine/render/GLDialect.h"
#include "engine/scene3d/Screen.h"
#include "engine/video/VideoDecoder.h"
#include "foundation/net/WebRequestPump.h"
#include "game/config/ConfigManager.h"
#include "main/DataFolderClaim.h"
#include "main/DevOverlay.h"
#include "main/ExitCodes.h"
#include "main/FramePresenter.h"
#include "main/RunReport.h"
#include "main/SignalShutdown.h"
#include "main/StartupWatchdog.h"
#include "main/ServiceStack.h"
#include "main/bot/AutoPlay.h"
#include "main/bot/BotStrategy.h"
#include "sdk/ThirdSDK.h"
#include "ui/framework/WinTool.h"
#include "ui/localisation/LangueTool.h"
#include "screens/PreloadWindow.h"

namespace wreckcrew {
namespace {
constexpr float kHeadlessDelta = 1.0f / 60.0f;

// A display the environment names; whether it answers is found by opening the window on it.
bool DisplayNamed() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}
}  // namespace

bool GameApp::ShouldStop(long long frames) const {
    if (engine::Application::quitRequested() || SignalShutdown::Requested()) return true;
    if (o_.frames && frames >= *o_.frames) return true;
    if (o_.seconds && engine::Time::time() >= *o_.seconds - 1e-6) return true;
    if (o_.levels && RunReport::inst().endedLevels() >= *o_.levels) return true;
    return false;
}

bool GameApp::WriteReport(long long frames, double wallSeconds) const {
    if (o_.report.empty()) return true;
    std::string text = RunReport::inst().ToJson(frames, engine::Time::time(), wallSeconds).dump(2) + "\n";
    const bool toStdout = o_.report == "-";
    std::string why;
    if (toStdout ? engine::FileOutput::Write(stdout, text, why) : engine::FileOutput::Write(o_.report, text, why))
        return true;
    std::fprintf(stderr, "wreckcrew: report not written to %s: %s\n", toStdout ? "standard output" : o_.report.c_str(),
                 why.c_str());
    return false;
}

int GameApp::Run() {
    engine::LogLevel level = engine::LogLevel::Info;
    engine::Log::ParseLevel(o_.logLevel, level);
    engine::Log::SetPrintLevel(level);
    if (int code = ClaimDataFolder()) return code;

    if (o_.gles) engine::GLDialect::Set(engine::GLApi::ES);
    std::unique_ptr<FramePresenter> presenter;
    if (!o_.headless) {
        if (DisplayNamed()) {
            // A named display that does not answer (a dead X server) is a failure, not a headless run.
            std::string why;
            presenter = FramePresenter::CreateWindowed(o_.windowWidth, o_.windowHeight, &why);
            if (!presenter) {
                std::fprintf(stderr, "wreckcrew: cannot open the game's window: %s\n", why.c_str());
                return 3;
            }
        } else {
            std::fprintf(stderr, "wreckcrew: no display; playing offscreen with the bot\n");
            o_.headless = true;
            o_.autoplay = true;
            if (!o_.levels && !o_.frames && !o_.seconds) o_.levels = 3;
            if (o_.report.empty()) o_.report = "-";
        }
    }
    engine::Application::setHeadless(o_.headless);
    // A headless run's screen is the size its screenshot will have, from the first frame on.
    if (!presenter) engine::Screen::SetSize(o_.windowWidth, o_.windowHeight);
    engine::Application::setDevelopment(o_.dev);
    Game::PreloadWindow::minShowSeconds = o_.preloadSeconds;
    ui::LangueTool::SetLangueOverride(o_.lang);
    // A windowed game takes decoded resources when they are ready; headless runs wait, so they repeat.
    engine::Resources::SetWaitForDecodes(o_.headless);
    engine::Random::InitState(o_.seed);

    std::string dataError;
    if (!cfg::ConfigManager::Validate(dataError)) {
        std::fprintf(stderr, "wreckcrew: cannot start: %s\n", dataError.c_str());
        return kExitDataError;
    }
    RunReport::inst().Listen();
    InstallUi(presenter.get());

    // Started in this order, stopped in the reverse one on every way out; the preferences are
    // flushed after the last of them.
    ServiceStack services;
    engine::AudioSystem::inst().OpenInBackground(o_.headless);
    services.Started("the audio device", [] { engine::AudioSystem::inst().Close(); });
    services.Started("the web transfers", [] { foundation::WebRequestPump::Shutdown(); });
    services.Started("the resource decode thread", [] { engine::ResourceDecodeThread::inst().Stop(); });
    services.Started("the video decoders", [] { engine::VideoDecoder::StopAll(); });
    // The start-up scene starts the SDK worker; stopping it first writes its analytics log.
    services.Started("the SDK worker", [] { ThirdSdk::ThirdSDK::Shutdown(); });
    if (!o_.country.empty()) engine::DesktopBridgeHandlers::SetCountry(o_.country);

    BotStrategy::Set(*BotStrategy::Parse(o_.botStrategy));
    if (o_.autoplay || o_.levels) AutoPlay::Enable(o_.autoplay);

    if (!engine::SceneManager::LoadSceneNow(o_.scene)) {
        std::fprintf(stderr, "wreckcrew: cannot start: scene \"%s\" could not be loaded\n", o_.scene.c_str());
        engine::Runtime::inst().Shutdown();
        services.StopAll();
        engine::PlayerPrefs::Close();
        return kExitDataError;
    }
    if (o_.scene == Options().scene) StartupWatchdog::Install(o_.scene, o_.preloadSeconds);

    auto wallStart = std::chrono::steady_clock::now();
    long long frames = 0;
    int code = 0;
    if (presenter) {
        if (!RunWindowed(*presenter, frames)) code = kExitScreenshot;
    } else {
        while (!ShouldStop(frames)) {
            float realtime = static_cast<float>(frames + 1) * kHeadlessDelta;
            engine::Runtime::inst().Tick(kHeadlessDelta, realtime);
            ++frames;
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    if (!o_.screenshot.empty() && !presenter) {
        // Headless runs draw only the frame they keep.
        std::string why;
        auto offscreen = FramePresenter::CreateOffscreen(o_.windowWidth, o_.windowHeight, &why);
        if (offscreen) {
            offscreen->drawOverlay = overlay_;
            offscreen->Draw();
            if (!offscreen->SaveScreenshot(o_.screenshot, &why)) offscreen.reset();
        }
        if (!offscreen) {
            std::fprintf(stderr, "wreckcrew: screenshot not written: %s\n", why.c_str());
            code = kExitScreenshot;
        }
    }
    if (engine::Application::quitOnDataError() && code == 0) code = kExitDataError;
    engine::Log::ReportRepeats();
    if (!WriteReport(frames, wall) && code == 0) code = kExitReport;
    // Tear the scene down with its hooks while every service still exists, then stop the services and
    // flush the saves.
    engine::Runtime::inst().Shutdown();
    services.StopAll();
    if (!engine::PlayerPrefs::Close()) {
        std::fprintf(stderr, "wreckcrew: this run's progress could not be saved (see the log above)\n");
        if (code == kExitOk) code = kExitDataFolderUnusable;
    }
    return code;
}

void GameApp::InstallUi(FramePresenter* presenter) {
    // As the start-up scene does, for runs that begin in another scene.
    ui::WinTool::RegisterWindows();
    auto& stage = engine::gui::Stage::inst();
    stage.SetWindowSize(static_cast<float>(o_.windowWidth), static_cast<float>(o_.windowHeight));
    engine::Runtime::inst().AddSystem(engine::Phase::AfterLateUpdate, 0, [] {
        engine::gui::Stage::inst().Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    });
    std::shared_ptr<DevOverlay> dev;
    if (o_.dev) {
        dev = std::make_shared<DevOverlay>(
            engine::Vector2(static_cast<float>(o_.windowWidth), static_cast<float>(o_.windowHeight)));
        engine::Runtime::inst().AddSystem(engine::Phase::BeginFrame, 0,
                                          [dev] { dev->Update(engine::Time::unscaledDeltaTime()); });
    }
    auto draw = [dev](engine::DrawList2D& list, float w, float h) {
        auto& st = engine::gui::Stage::inst();
        if (st.windowSize().x != w || st.windowSize().y != h) st.SetWindowSize(w, h);
        st.Draw(list);
        if (dev) dev->Draw(list, w, h);
    };
    if (presenter) presenter->drawOverlay = draw;
    overlay_ = draw;
}

bool GameApp::RunWindowed(FramePresenter& presenter, long long& frames) {
    bool shot = true;
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    auto last = start;
    while (!ShouldStop(frames)) {
        if (!presenter.PollEvents()) break;
        auto now = Clock::now();
        // A long stall (a dragged window) must not fling the simulation forward.
        float delta = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        last = now;
        engine::Runtime::inst().Tick(delta, std::chrono::duration<float>(now - start).count());
        ++frames;
        presenter.Draw();
        if (!o_.screenshot.empty() && ShouldStop(frames)) {
            std::string why;
            if (!presenter.SaveScreenshot(o_.screenshot, &why)) {
                std::fprintf(stderr, "wreckcrew: screenshot not written: %s\n", why.c_str());
                shot = false;
            }
        }
        presenter.Present();
        int fps = engine::Application::targetFrameRate();
        if (fps > 0) {
            auto frameEnd =
                now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    return shot;
}

}  // namespace wreckcrew
