#pragma once
// What the SDK tests share: a fresh data folder and preferences per test, a main-thread hand-off that
// runs in explicit passes, log capture, and the analytics log as records.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "sdk/ThirdEvent.h"
#include "sdk/ThirdThread.h"
#include "sdk/backend/AnalyticsLog.h"
#include "sdk/backend/SdkSettings.h"
#include "sdk/backend/SdkWorker.h"

namespace sdktest {

// The main thread's queue as the tests drive it: one Pass runs what waits now; what those actions post
// waits for the next pass.
class PassQueue {
public:
    void Push(foundation::Action a) {
        std::lock_guard<std::mutex> g(_lock);
        _items.push_back(std::move(a));
    }
    size_t Pass() {
        std::vector<foundation::Action> batch;
        {
            std::lock_guard<std::mutex> g(_lock);
            batch.swap(_items);
        }
        for (auto& a : batch) a();
        return batch.size();
    }
    size_t waiting() {
        std::lock_guard<std::mutex> g(_lock);
        return _items.size();
    }
    // Passes until nothing waits.
    void Drain() {
        for (int i = 0; i < 1000 && Pass() > 0;) ++i;
    }
    // Passes (waiting for the worker's answers) until `done` holds; the bound is generous, as a loaded
    // machine stretches the worker's time.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 60) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            if (Pass() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

private:
    std::mutex _lock;
    std::vector<foundation::Action> _items;
};

class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("sdk_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::FileRoots::SetPersistentDataPath(dir);
        engine::PlayerPrefs::OpenAt(dir / "prefs.sqlite");
        ThirdInnerSdk::SdkSettings::Set({});
        ThirdSdk::ThirdThread::inst().SetMainThread(
            ThirdSdk::ThirdEventMainThread([this](foundation::Action a) { queue.Push(std::move(a)); }));
        logListener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard<std::mutex> g(logLock);
            logs.emplace_back(level, std::string(text));
        });
    }
    void TearDown() override {
        ThirdInnerSdk::SdkWorker::inst().Stop();
        ThirdSdk::ThirdThread::inst().SetMainThread({});
        engine::Log::RemoveListener(logListener);
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }

    // The social SDK answers this deferred link on the first launch.
    static void UseDeferredAppLink(const std::string& link) {
        ThirdInnerSdk::SdkSettings settings;
        settings.fb_deferred_app_link = link;
        ThirdInnerSdk::SdkSettings::Set(settings);
    }

    int LogCount(const std::string& part, engine::LogLevel level = engine::LogLevel::Warning) {
        std::lock_guard<std::mutex> g(logLock);
        int n = 0;
        for (const auto& [l, t] : logs) n += l == level && t.find(part) != std::string::npos;
        return n;
    }

    // Every record of the analytics log, oldest first (waiting ones are written first while the worker
    // is not running).
    std::vector<nlohmann::json> LoggedEvents() {
        if (!ThirdInnerSdk::SdkWorker::inst().isRunning()) ThirdInnerSdk::AnalyticsLog::inst().Flush();
        std::vector<nlohmann::json> out;
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir / "analytics", ec))
            if (e.path().extension() == ".jsonl") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            std::ifstream in(f);
            for (std::string line; std::getline(in, line);)
                if (!line.empty()) out.push_back(nlohmann::json::parse(line));
        }
        return out;
    }
    std::vector<std::string> LoggedNames() {
        std::vector<std::string> names;
        for (const auto& r : LoggedEvents()) names.push_back(r.value("event", ""));
        return names;
    }

    std::filesystem::path dir;
    PassQueue queue;
    std::mutex logLock;
    std::vector<std::pair<engine::LogLevel, std::string>> logs;
    int logListener = -1;
};

// Records the payloads an event delivered. What it listens to through Listen it stops listening to
// when it goes: the event hub outlives the case.
struct EventRecorder {
    EventRecorder() = default;
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;
    ~EventRecorder() {
        for (int32_t event : events_) ThirdSdk::ThirdEvent::inst().RemoveListener(event, Listener());
    }

    std::vector<std::any> payloads;
    void On(std::any p) { payloads.push_back(std::move(p)); }
    void Listen(int32_t event) {
        ThirdSdk::ThirdEvent::inst().AddListener(event, Listener());
        events_.push_back(event);
    }

private:
    ThirdSdk::ThirdEventListener Listener() { return ThirdSdk::ThirdEventListener(this, &EventRecorder::On); }
    std::vector<int32_t> events_;
};

}  // namespace sdktest
