#include "main/RunServices.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/ServiceStack.h"
#include "main/DataFolderClaim.h"
#include "main/SignalShutdown.h"

namespace wreckcrew {

RunServices::RunServices() {
    SignalShutdown::Install();
}

int RunServices::ClaimDataFolder() {
    return wreckcrew::ClaimDataFolder();
}

bool RunServices::Close() {
    if (closed_) return saved_;
    closed_ = true;
    // The scene's hooks (a window saving on close, a component ending a transfer) still see every
    // service, and what they save is flushed below.
    engine::Runtime::inst().Shutdown();
    engine::Log::Info("stopped the scene");
    engine::ServiceStack::inst().StopAll();
    saved_ = engine::PlayerPrefs::Close();
    engine::Log::Info("stopped the preferences store");
    return saved_;
}

}  // namespace wreckcrew
