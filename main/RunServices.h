#pragma once
// The owner of the process-wide state a run creates. Created in the order written here, destroyed in
// the reverse one before GameApp::Run returns, whichever way the run ends (its end, a closed window, a
// signal, a failed start):
//   1. the signal handlers, so a signal during start-up already asks for the orderly end;
//   2. the data folder's claim and its preferences store: everything after reads or saves them;
//   3. the services that own a thread or an OS handle (audio device, decode thread, SDK worker, web
//      transfers, video decoders): each registers its stop in engine::ServiceStack where it starts
//      its thread, so they stop in the order they really started, not in an order written here;
//   4. the runtime: the scene, its objects and their hooks, which may still use every service above.
// The singletons stay reached through inst(); this owner decides when the ones holding a thread, a
// handle or unsaved data end. Each step logs one line, so a test can read the order.
namespace wreckcrew {

class RunServices {
public:
    RunServices();
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;
    ~RunServices() { Close(); }

    // kExitOk, or the exit code after one line on standard error.
    int ClaimDataFolder();
    // The scene torn down, the services stopped last-started first, the preferences flushed. Once.
    // False when the preferences store could not take this run's changes.
    bool Close();

private:
    bool closed_ = false;
    bool saved_ = true;
};

}  // namespace wreckcrew
