#pragma once
// SIGTERM, SIGINT and SIGHUP ask for the orderly shutdown (the frame loop stops, the report is
// written, the preferences are flushed); a second one ends the process at once.
namespace wreckcrew {

class SignalShutdown {
public:
    static void Install();
    // The default dispositions again, for commands with no frame loop to look at the flag.
    static void Restore();
    static bool Requested();
};

}  // namespace wreckcrew
