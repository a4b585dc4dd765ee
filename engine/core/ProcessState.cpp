#include "engine/core/ProcessState.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/FileRoots.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/ServiceStack.h"
#include "engine/core/Time.h"

namespace engine {

ProcessState& ProcessState::inst() {
    static ProcessState* state = new ProcessState();
    return *state;
}

void ProcessState::OnReset(std::function<void()> end, std::function<void()> begin) {
    std::lock_guard lock(mutex_);
    holders_.push_back({std::move(end), std::move(begin)});
}

bool ProcessState::EndRun() {
    // The scene's hooks (a window saving on close, a component ending a transfer) still see every
    // service, and what they save is flushed below.
    Runtime::inst().Shutdown();
    Log::Info("stopped the scene");
    ServiceStack::inst().StopAll();
    const bool saved = PlayerPrefs::Close();
    Log::Info("stopped the preferences store");
    return saved;
}

void ProcessState::Reset() {
    Runtime::inst().Shutdown();
    ServiceStack::inst().StopAll();
    PlayerPrefs::Discard();
    // Not under the lock: a holder beginning again may make another one, which registers.
    std::vector<Holder> holders;
    {
        std::lock_guard lock(mutex_);
        holders = holders_;
    }
    for (auto it = holders.rbegin(); it != holders.rend(); ++it)
        if (it->end) it->end();
    // The engine's plain state before the holders begin again, which read it.
    Resources::Reset();
    FileRoots::Reset();
    Time::Reset();
    Application::Reset();
    Input::Reset();
    Random::InitState(1);
    Log::RemoveAllListeners();
    Log::ResetCounts();
    for (const Holder& holder : holders)
        if (holder.begin) holder.begin();
}

}  // namespace engine
