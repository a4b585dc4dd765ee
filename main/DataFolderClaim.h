#pragma once
// Before anything is read or saved: the data folder locked for this process and its store opened.
namespace wreckcrew {

// kExitOk when the data folder is known (given, or found from HOME / XDG_DATA_HOME), or the exit code
// after one line on standard error saying how to name one.
int RequireDataFolder();

// kExitOk, or the exit code after one line on standard error.
int ClaimDataFolder();

}  // namespace wreckcrew
