/*
 * Holds the build version and tells pause listeners about focus changes, each change being logged
 * as input first.
 */
#include "engine/core/Application.h"

#include <utility>
#include <vector>

#include "engine/core/InputLog.h"

namespace engine {
namespace {
std::vector<std::pair<int, std::function<void(bool)>>>& Listeners() {
    static std::vector<std::pair<int, std::function<void(bool)>>> l;
    return l;
}
// Not set back by Reset, so an id from before it cannot remove a newer listener.
int g_nextListener = 1;
}  // namespace

const std::string& Application::version() {
    static const std::string v = WRECKCREW_VERSION;
    return v;
}

void Application::SetFocused(bool focused) {
    if (s_.focused == focused) return;
    InputLog::Record(InputEventKind::Focus, 0, focused ? 1 : 0);
    s_.focused = focused;
    // Listeners may add or remove listeners while being called; iterating the list itself would
    // then break.
    auto copy = Listeners();
    for (auto& [id, l] : copy) l(!focused);
}

int Application::AddPauseListener(std::function<void(bool)> l) {
    int id = g_nextListener++;
    Listeners().emplace_back(id, std::move(l));
    return id;
}

void Application::RemovePauseListener(int id) {
    std::erase_if(Listeners(), [id](auto& p) { return p.first == id; });
}

void Application::Reset() {
    s_ = ApplicationState{};
    Listeners().clear();
}

}  // namespace engine
