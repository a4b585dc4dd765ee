#include "engine/core/Resources.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/ResourcePath.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
struct Kind {
    std::vector<std::string> extensions;
    Resources::Loader loader;
};
struct Pending {
    std::type_index kind;
    std::string path;
    std::function<void(std::shared_ptr<Asset>)> done;
};
struct State {
    std::map<std::type_index, Kind> kinds;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
    std::deque<Pending> pending;
    bool textRegistered = false;
};
State& S() {
    static State s;
    return s;
}

const std::initializer_list<std::string_view> kTextExtensions = {".json", ".txt", ".xml", ".bytes", ".csv"};

void EnsureTextKind() {
    State& s = S();
    if (s.textRegistered) return;
    s.textRegistered = true;
    s.kinds[std::type_index(typeid(TextAsset))] =
        Kind{{".json", ".txt", ".xml", ".bytes", ".csv"}, [](const std::string&, const std::string& file) {
                 auto text = ResourcePath::ReadFile(file);
                 return text ? std::make_shared<TextAsset>(StripBom(std::move(*text))) : nullptr;
             }};
}
}  // namespace

std::string StripBom(std::string text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

void Resources::RegisterKind(std::type_index kind, std::vector<std::string> extensions, Loader loader) {
    EnsureTextKind();
    S().kinds[kind] = Kind{std::move(extensions), std::move(loader)};
}

std::shared_ptr<Asset> Resources::Load(std::type_index kind, std::string_view path) {
    EnsureTextKind();
    State& s = S();
    auto k = s.kinds.find(kind);
    if (k == s.kinds.end()) {
        Log::Error("no loader for the kind of resource \"", path, "\"");
        return nullptr;
    }
    auto key = std::make_pair(kind, std::string(path));
    if (auto c = s.cache.find(key); c != s.cache.end() && c->second && c->second->IsAlive()) return c->second;
    if (!ResourcePath::IsSafe(path)) {
        Log::Warning("refused resource path outside the resource root: \"", path, "\"");
        return nullptr;
    }
    for (const std::string& ext : k->second.extensions) {
        auto file = ResourcePath::Find(path, {ext});
        if (!file) continue;
        std::shared_ptr<Asset> a = k->second.loader(std::string(path), file->string());
        if (!a) return nullptr;  // the loader has said why
        a->setResourcePath(std::string(path));
        if (a->name().empty()) {
            auto slash = path.rfind('/');
            a->setName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
        }
        s.cache[key] = a;
        return a;
    }
    return nullptr;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = ResourcePath::Find(path, kTextExtensions);
    if (!file) return std::nullopt;
    auto text = ResourcePath::ReadFile(*file);
    if (!text) return std::nullopt;
    return StripBom(std::move(*text));
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    auto file = ResourcePath::Find(path, {"", ".bytes", ".json", ".txt", ".xml", ".png", ".jpg", ".wav"});
    if (!file) return std::nullopt;
    auto text = ResourcePath::ReadFile(*file);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

void Resources::LoadAsync(std::type_index kind, std::string_view path, std::function<void(std::shared_ptr<Asset>)> done) {
    static const int pumpSystem [[maybe_unused]] = Runtime::inst().AddSystem(Phase::BeginFrame, 0, [] { Pump(); });
    S().pending.push_back(Pending{kind, std::string(path), std::move(done)});
}

void Resources::Pump() {
    State& s = S();
    if (s.pending.empty()) return;
    Pending p = std::move(s.pending.front());
    s.pending.pop_front();
    auto a = Load(p.kind, p.path);
    if (p.done) p.done(a);
}

size_t Resources::pendingAsyncCount() { return S().pending.size(); }

void Resources::UnloadAll() { S().cache.clear(); }

}  // namespace engine
