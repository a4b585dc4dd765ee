#pragma once
// Before anything is read or saved: the data folder locked for this process and its store opened.
namespace wreckcrew {

// kExitOk, or the exit code after one line on standard error.
int ClaimDataFolder();

}  // namespace wreckcrew
