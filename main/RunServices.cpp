/*
 * Installs the signal handlers, passes on the folder claim and ends the run once.
 */
#include "main/RunServices.h"

#include "engine/core/ProcessState.h"
#include "main/DataFolderClaim.h"
#include "main/SignalShutdown.h"

namespace wreckcrew {

RunServices::RunServices() {
    SignalShutdown::Install();
}

int RunServices::ClaimDataFolder() {
    // Unqualified, the name would find this method and recurse.
    return wreckcrew::ClaimDataFolder();
}

bool RunServices::Close() {
    if (closed_) return saved_;
    // Set first, so a repeated Close returns the first result.
    closed_ = true;
    saved_ = engine::ProcessState::EndRun();
    return saved_;
}

}  // namespace wreckcrew
