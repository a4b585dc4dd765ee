#pragma once
// The executable's exit codes (the README's command-line section lists them).
namespace wreckcrew {

constexpr int kExitOk = 0;
constexpr int kExitNoSuchKey = 1;
constexpr int kExitUsage = 2;
constexpr int kExitDataError = 3;
constexpr int kExitScreenshot = 4;
constexpr int kExitReport = 5;
constexpr int kExitDataFolderUnusable = 6;
constexpr int kExitDataFolderInUse = 7;

}  // namespace wreckcrew
