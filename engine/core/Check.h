#pragma once
// Invariants the code relies on, checked where they can break. A broken one is a fault of ours, not of
// the data: in the builds the tests use (no NDEBUG) it aborts with the file, the line and what broke; in
// a release build it logs one error per place and the caller goes on with its safe way out.
//
//     if (!ENGINE_CHECK(p != this, "a transform made its own parent")) return;
//     ENGINE_CHECK_MAIN_THREAD();
#include <string_view>

namespace engine {

class Check {
public:
    // Aborts (tests) or logs once per place (release); false, for the caller's way out.
    static bool Failed(const char* file, int line, const char* condition, std::string_view what);
    // True on the thread that started the process, which runs the frames.
    static bool OnMainThread();
    // Whether a broken check aborts (tests) or is only logged (release).
    static constexpr bool aborts() {
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }
};

}  // namespace engine

#define ENGINE_CHECK(condition, what) \
    (static_cast<bool>(condition) || ::engine::Check::Failed(__FILE__, __LINE__, #condition, (what)))

// For the entry points a worker thread could reach by mistake: the object store, the UI stage, the
// windows, the preferences and the SDK facade are the main thread's alone.
#define ENGINE_CHECK_MAIN_THREAD()                \
    ENGINE_CHECK(::engine::Check::OnMainThread(), \
                 "called off the main thread; post it to the main thread instead")
