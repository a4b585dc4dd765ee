/*
 * Pairs the numbers a run can end with and the sentences that explain them, so that code returning
 * a status and text describing it share one set of constants.
 */
#pragma once
// The executable's exit codes; the help and the manual page list them from kExitCodes.
#include <string_view>

namespace wreckcrew {

// Has to stay 0: start-up steps are tested with "if (int code = ...)", where a nonzero value ends
// the run.
constexpr int kExitOk = 0;
constexpr int kExitNoSuchKey = 1;
constexpr int kExitUsage = 2;
constexpr int kExitDataError = 3;
constexpr int kExitScreenshot = 4;
constexpr int kExitReport = 5;
constexpr int kExitDataFolderUnusable = 6;
constexpr int kExitDataFolderInUse = 7;

struct ExitCodeMeaning {
    int code;
    std::string_view meaning;
};

// The constants and this table are not tied by the compiler, so a new code needs its own entry
// here to be listed.
inline constexpr ExitCodeMeaning kExitCodes[] = {
    {kExitOk, "a normal end (also after SIGTERM, SIGINT or SIGHUP)"},
    {kExitNoSuchKey, "prefs get or prefs set: no such key"},
    {kExitUsage, "bad arguments (also --assets naming no folder, a prefs set value of the wrong type)"},
    {kExitDataError,
     "a fatal data error (a malformed level table or scene, a missing scene, a level that can never end)"},
    {kExitScreenshot, "a requested screenshot could not be written"},
    {kExitReport, "the report could not be written (missing folder, full device)"},
    {kExitDataFolderUnusable,
     "the data folder or its preferences store cannot be used (no HOME, a file in its place, an unopenable "
     "or unwritable store)"},
    {kExitDataFolderInUse, "another wreckcrew is using the same data folder"},
};

}  // namespace wreckcrew
