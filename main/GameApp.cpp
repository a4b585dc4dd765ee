#include "main/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/FileOutput.h"
#include "engine/core/FileRoots.h"
#include "engine/core/InputLog.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StepClock.h"
#include "engine/core/Time.h"
#include "engine/gui/Stage.h"
#include "engine/physics/Physics.h"
#include "engine/platform/DesktopBridgeHandlers.h"
#include "engine/platform/GLDriverWarmUp.h"
#include "engine/platform/OsWindow.h"
#include "engine/render/GLDialect.h"
#include "engine/scene3d/RenderInterpolation.h"
#include "engine/scene3d/Screen.h"
#include "game/config/ConfigManager.h"
#include "game/flow/GameManager.h"
#include "main/DevOverlay.h"
#include "main/ExitCodes.h"
#include "main/FocusPause.h"
#include "main/FramePresenter.h"
#include "main/RunReport.h"
#include "main/RunServices.h"
#include "main/SignalShutdown.h"
#include "main/StartupWatchdog.h"
#include "main/WindowPlacement.h"
#include "main/bot/AutoPlay.h"
#include "main/bot/BotStrategy.h"
#include "main/replay/ReplayInput.h"
#include "main/replay/ReplayRecorder.h"
#include "screens/GameMainWindow.h"
#include "screens/PreloadWindow.h"
#include "screens/TutorialHand.h"
#include "ui/framework/WindowManager.h"
#include "ui/localisation/LangueTool.h"

namespace wreckcrew {
namespace {
constexpr const char* kStartScene = "Preload";
}  // namespace

GameApp::GameApp(Options o) : o_(std::move(o)) {}
GameApp::~GameApp() = default;

// Whichever limit is reached first ends the run. Both loops ask before a frame, so a limit of 0
// frames runs none.
bool GameApp::ShouldStop(long long frames) const {
    if (engine::Application::quitRequested() || SignalShutdown::Requested()) return true;
    if (o_.frames && frames >= *o_.frames) return true;
    // The tolerance is for game time summed from steps of 1/60: the sum can land a hair under the
    // limit, which would otherwise cost an extra frame.
    if (o_.seconds && engine::Time::time() >= *o_.seconds - 1e-6) return true;
    if (o_.levels && RunReport::inst().endedLevels() >= *o_.levels) return true;
    return false;
}

bool GameApp::WriteReport(long long frames, double wallSeconds) const {
    if (o_.report.empty()) return true;
    std::string text = RunReport::inst().ToJson(frames, engine::Time::time(), wallSeconds).dump(2) + "\n";
    const bool toStdout = o_.report == "-";
    std::string why;
    if (toStdout ? engine::FileOutput::Write(stdout, text, why)
                 : engine::FileOutput::Write(o_.report, text, why))
        return true;
    std::fprintf(stderr, "wreckcrew: report not written to %s: %s\n",
                 toStdout ? "standard output" : o_.report.c_str(), why.c_str());
    return false;
}

WindowPlacement GameApp::OpeningPlacement() const {
    const WindowPlacement asked{o_.windowWidth, o_.windowHeight, false};
    // A size on the command line is a window of that size; otherwise the window the player left.
    return o_.windowSizeGiven ? asked : WindowPlacement::Remembered(asked);
}

int GameApp::Run() {
    RunServices services;
    int code = Start(services);
    if (code == kExitOk) code = Loop();
    return Stop(services, code);
}

int GameApp::PlayOffscreenWithTheBot() {
    std::string where = "the data folder " + engine::FileRoots::ChosenPersistentDataPath().string();
    if (o_.dataDir.empty()) {
        std::string why;
        throwAwayData_.emplace("bot", why);
        if (throwAwayData_->path().empty()) {
            std::fprintf(stderr, "wreckcrew: no throw-away data folder for the bot: %s\n", why.c_str());
            return kExitDataFolderUnusable;
        }
        engine::FileRoots::SetPersistentDataPath(throwAwayData_->path());
        where = "a throw-away data folder (" + throwAwayData_->path().string() + ", removed at the end)";
    }
    std::fprintf(stderr, "wreckcrew: no display; playing offscreen with the bot in %s\n", where.c_str());
    o_.headless = true;
    o_.autoplay = true;
    if (!o_.levels && !o_.frames && !o_.seconds) o_.levels = 3;
    if (o_.report.empty()) o_.report = "-";
    return kExitOk;
}

int GameApp::Start(RunServices& services) {
    engine::LogLevel level = engine::LogLevel::Info;
    engine::Log::ParseLevel(o_.logLevel, level);
    engine::Log::SetPrintLevel(level);
    if (!o_.headless && !FramePresenter::DisplayNamed()) {
        if (int code = PlayOffscreenWithTheBot()) return code;
    }
    if (!o_.headless) {
        engine::OsWindow::LeaveComposeTableUnread();
        engine::GLDriverWarmUp::Start();
    }
    if (int code = services.ClaimDataFolder()) return code;

    engine::Application::setHeadless(o_.headless);
    // Every run steps in fixed time and takes the other threads' results at fixed steps, so that its
    // recorded input plays it again exactly.
    engine::Application::setLockstep(true);
    // What only shows is left still in a run that never draws; a replay does as its recording did.
    if (!o_.showsFrames) o_.showsFrames = !o_.headless || !o_.screenshot.empty() || o_.cosmetics;
    const bool cosmetics = *o_.showsFrames;
    engine::Application::setShowsCosmetics(cosmetics);
    engine::Physics::setSimulateCosmetic(cosmetics);
    engine::Animator::SetPoseEveryStep(cosmetics);
    // A headless run's screen is the size its screenshot will have, from the first frame on.
    if (o_.headless) engine::Screen::SetSize(o_.windowWidth, o_.windowHeight);
    engine::Application::setDevelopment(o_.dev);
    Game::PreloadWindow::minShowSeconds = o_.preloadSeconds;
    ui::LangueTool::SetLangueOverride(o_.lang);
    // Decoded resources arrive at the step that asked for them, so that every run repeats.
    engine::Resources::SetWaitForDecodes(true);
    engine::Random::InitState(o_.seed);

    std::string dataError;
    if (!cfg::ConfigManager::Validate(dataError)) {
        std::fprintf(stderr, "wreckcrew: cannot start: %s\n", dataError.c_str());
        return kExitDataError;
    }
    // The window opens once the rest of the start-up that needs none is done: its GL driver loads
    // meanwhile.
    if (o_.gles) engine::GLDialect::Set(engine::GLApi::ES);
    if (!o_.headless) {
        // A named display that does not answer (a dead X server) is a failure, not a headless run.
        std::string why;
        const WindowPlacement placement = OpeningPlacement();
        presenter_ =
            FramePresenter::CreateWindowed(placement.width, placement.height, placement.fullscreen, &why);
        if (!presenter_) {
            std::fprintf(stderr, "wreckcrew: cannot open the game's window: %s\n", why.c_str());
            return 3;
        }
        // A replay is watched: the player's own clicks would play another game.
        if (replayInput_) presenter_->SetFeedsInput(false);
        engine::OsWindow& window = *presenter_->window();
        window.onFullscreenChanged = [&window](bool) { WindowPlacement::Remember(window); };
        // The stage starts at the size the window opened with, which the recording notes.
        o_.windowWidth = window.width();
        o_.windowHeight = window.height();
    }
    RunReport::inst().Listen();
    InstallUi(presenter_.get());

    // The other threads and handles (the SDK worker from the start-up scene, the decode thread, the
    // web transfers) register their stops as they start.
    engine::AudioSystem::inst().OpenInBackground(o_.headless);
    if (!o_.country.empty()) engine::DesktopBridgeHandlers::SetCountry(o_.country);

    BotStrategy::Set(*BotStrategy::Parse(o_.botStrategy));
    if (o_.autoplay || o_.levels) AutoPlay::Enable(o_.autoplay);

    if (o_.record) {
        recorder_ = std::make_unique<ReplayRecorder>();
        recorder_->Begin(o_, engine::FileRoots::PersistentDataPath() / "replays");
    }
    // Every run starts up as the game does (language, windows, SDK layer); a scene named on the command
    // line is where the preload window goes in place of the level.
    const bool elsewhere = o_.scene != kStartScene && engine::SceneManager::Exists(o_.scene);
    if (elsewhere) Game::PreloadWindow::levelScene = o_.scene;
    if (!engine::SceneManager::LoadSceneNow(elsewhere ? kStartScene : o_.scene)) {
        std::fprintf(stderr, "wreckcrew: cannot start: scene \"%s\" could not be loaded\n", o_.scene.c_str());
        return kExitDataError;
    }
    if (o_.scene == Options().scene) StartupWatchdog::Install(o_.scene, o_.preloadSeconds);
    return kExitOk;
}

int GameApp::Loop() {
    auto wallStart = std::chrono::steady_clock::now();
    long long frames = 0;
    int code = kExitOk;
    // A replay holds still where its recording lost the focus, shown in a window or not.
    std::optional<FocusPause> focusPause;
    if (presenter_ || replayInput_) focusPause.emplace();
    if (presenter_) {
        if (!RunWindowed(*presenter_, frames)) code = kExitScreenshot;
        WindowPlacement::Remember(*presenter_->window());
    } else {
        while (!ShouldStop(frames)) {
            Step(frames);
            if (o_.screenshotAt && frames == *o_.screenshotAt && !SaveOffscreenScreenshot())
                code = kExitScreenshot;
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    if (!o_.screenshot.empty() && !presenter_ && !o_.screenshotAt && !SaveOffscreenScreenshot())
        code = kExitScreenshot;
    if (o_.screenshotAt && frames < *o_.screenshotAt) {
        std::fprintf(stderr, "wreckcrew: screenshot not written: the run ended at step %lld\n", frames);
        code = kExitScreenshot;
    }
    if (engine::Application::quitOnDataError() && code == kExitOk) code = kExitDataError;
    Game::GameManager& gm = Game::GameManager::inst();
    RunReport::inst().UpdateRunning(gm.LevelSoFar());
    // With the level under way as the report gives it.
    if (recorder_) recorder_->Write();
    if (!WriteReport(frames, wall) && code == kExitOk) code = kExitReport;
    // However the game quits, the crew keeps the strength of a level under way, and the tutorial the
    // lesson learnt in it.
    const auto window = ui::WindowManager::GetWindow(ui::WindowId::GAME_MAIN);
    if (auto* hud = dynamic_cast<Game::GameMainWindow*>(window.get()))
        if (Game::TutorialHand* hand = hud->tutorialHand()) hand->KeepLessons();
    gm.SaveQuitLevel();
    return code;
}

void GameApp::Step(long long& steps) {
    const long long step = steps + 1;
    if (replayInput_) replayInput_->Feed(static_cast<uint32_t>(step));
    engine::RenderInterpolation::BeforeStep();
    engine::Runtime::inst().Tick(engine::StepClock::STEP, engine::StepClock::SecondsAt(step));
    steps = step;
    if (recorder_ && recorder_->CheckpointDue()) {
        RunReport::inst().UpdateRunning(Game::GameManager::inst().LevelSoFar());
        recorder_->Write();
    }
}

bool GameApp::SaveOffscreenScreenshot() const {
    // Headless runs draw only the frame they keep.
    std::string why;
    auto offscreen = FramePresenter::CreateOffscreen(o_.windowWidth, o_.windowHeight, &why);
    if (offscreen) {
        offscreen->drawOverlay = overlay_;
        offscreen->Draw();
        if (offscreen->SaveScreenshot(o_.screenshot, &why)) return true;
    }
    std::fprintf(stderr, "wreckcrew: screenshot not written: %s\n", why.c_str());
    return false;
}

int GameApp::Stop(RunServices& services, int code) {
    engine::GLDriverWarmUp::Finish();
    engine::Log::ReportRepeats();
    if (!services.Close()) {
        std::fprintf(stderr, "wreckcrew: this run's progress could not be saved (see the log above)\n");
        if (code == kExitOk) code = kExitDataFolderUnusable;
    }
    presenter_.reset();
    return code;
}

void GameApp::InstallUi(FramePresenter* presenter) {
    auto& stage = engine::gui::Stage::inst();
    // A window wider than a phone keeps the HUD in an upright phone's column; the scene fills the sides.
    stage.SetWidestAspect(stage.designResolution().x / stage.designResolution().y);
    stage.SetWindowSize(static_cast<float>(engine::Screen::width()),
                        static_cast<float>(engine::Screen::height()));
    engine::Runtime::inst().AddSystem(engine::Phase::AfterLateUpdate, 0, [] {
        engine::gui::Stage::inst().Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    });
    std::shared_ptr<DevOverlay> dev;
    if (o_.dev) {
        dev = std::make_shared<DevOverlay>(
            engine::Vector2(static_cast<float>(o_.windowWidth), static_cast<float>(o_.windowHeight)));
        // Its frame time is the real one of the frame that runs the step, not the fixed step.
        engine::Runtime::inst().AddSystem(engine::Phase::BeginFrame, 0,
                                          [dev, this] { dev->Update(frameSeconds_); });
    }
    if (presenter) notice_ = std::make_shared<PlayerNotice>();
    // A replay's stage keeps the recorded window's size, whatever the window it is watched in.
    const bool followWindow = !replayInput_;
    auto draw = [dev, followWindow, notice = notice_](engine::DrawList2D& list, float w, float h) {
        auto& st = engine::gui::Stage::inst();
        if (followWindow && (st.windowSize().x != w || st.windowSize().y != h)) {
            engine::InputLog::Record(engine::InputEventKind::Resize, 0, 0, w, h);
            st.SetWindowSize(w, h);
        }
        st.Draw(list);
        if (dev) dev->Draw(list, w, h);
        if (notice) notice->Draw(list, w, h);
    };
    if (presenter) presenter->drawOverlay = draw;
    overlay_ = draw;
}

bool GameApp::RunWindowed(FramePresenter& presenter, long long& frames) {
    bool shot = true;
    engine::RenderInterpolation::Enable(true);
    using Clock = std::chrono::steady_clock;
    // A faster replay runs more steps per frame, with the same room to fall behind.
    const int maxSteps =
        std::max(engine::StepClock::DEFAULT_MAX_STEPS, static_cast<int>(std::ceil(o_.replaySpeed)) * 2);
    engine::StepClock clock(maxSteps);
    auto last = Clock::now();
    bool open = true;
    while (!ShouldStop(frames)) {
        auto now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        int steps = clock.Advance(elapsed * o_.replaySpeed);
        // The first frame shows the first step: before it the scene holds nothing to draw, and drawing
        // it anyway would put one more frame before the game's first.
        if (frames == 0) steps = std::max(steps, 1);
        last = now;
        if (steps > 0) frameSeconds_ = static_cast<float>(elapsed / steps);
        // Events wait for a frame that steps, so that none of them is lost between steps.
        if (steps > 0 && !presenter.PollEvents()) {
            open = false;
            break;
        }
        if (o_.screenshotAt && frames < *o_.screenshotAt)
            steps = static_cast<int>(std::min<long long>(steps, *o_.screenshotAt - frames));
        for (int i = 0; i < steps && !ShouldStop(frames); ++i) Step(frames);
        const bool keep = o_.screenshotAt ? steps > 0 && frames == *o_.screenshotAt : ShouldStop(frames);
        // A kept frame shows its step exactly; the others are drawn between the last two steps.
        engine::RenderInterpolation::SetFraction(
            keep && !o_.screenshot.empty() ? 1.0f : static_cast<float>(clock.fraction()));
        presenter.Draw();
        if (!o_.screenshot.empty() && keep) {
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
    engine::RenderInterpolation::Enable(false);
    if (open && engine::Application::quitOnDataError() && !SignalShutdown::Requested())
        ShowFatalError(presenter);
    return shot;
}

void GameApp::ShowFatalError(FramePresenter& presenter) {
    if (!notice_) return;
    notice_->ShowFatalError();
    // The scene stands still under the panel; only the window is served.
    constexpr auto kPanelFrame = std::chrono::milliseconds(33);
    while (!SignalShutdown::Requested() && presenter.PollEvents()) {
        presenter.Draw();
        presenter.Present();
        if (notice_->QuitChosen()) break;
        std::this_thread::sleep_for(kPanelFrame);
    }
}

}  // namespace wreckcrew
