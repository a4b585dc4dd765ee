/*
 * Loads assets by kind and path and caches them. Load does the whole work at once, while LoadAsync
 * either sends the decoding half to the decode thread or queues the request for Pump, which runs
 * at the start of a frame. Both ways end in Adopt, which names and caches a new asset. The tables
 * and queues sit in one unlocked State; the work given to the decode thread gets its own copies
 * and does not use it.
 */
#include "engine/core/Resources.h"

#include <deque>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/ResourceDecodeThread.h"
#include "engine/core/ResourcePath.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
struct Kind {
    std::vector<std::string> extensions;
    Resources::Loader loader;
    Resources::Decoder decoder;  // set for kinds decoded off the main thread
};
// A request not yet begun; kind and path are looked up only when Pump takes it, so a kind
// registered in the meantime is found.
struct Pending {
    std::type_index kind;
    std::string path;
    std::function<void(std::shared_ptr<Asset>)> done;
};
struct Decoding {
    std::type_index kind;
    std::string path;
    std::shared_ptr<ResourceDecodeThread::Job> job;
    std::function<void(std::shared_ptr<Asset>)> done;
};
struct State {
    std::map<std::type_index, Kind> kinds;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
    // Files whose loader refused them: a damaged template asked for by every room would otherwise be
    // read and refused again each time (a large one for seconds), with the same error.
    std::set<std::pair<std::type_index, std::string>> refused;
    std::deque<Pending> pending;
    std::deque<Decoding> decoding;
    bool waitForDecodes = true;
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
    // Set before registering, because RegisterDecodedKind calls back into this function and would
    // otherwise recurse without end.
    s.textRegistered = true;
    Resources::RegisterDecodedKind(
        std::type_index(typeid(TextAsset)), {".json", ".txt", ".xml", ".bytes", ".csv"},
        [](const std::string&, const std::string& file) -> std::function<std::shared_ptr<Asset>()> {
            auto text = ResourcePath::ReadFile(file);
            if (!text) return nullptr;
            // The finisher moves the text out of the shared string, so it is good for one run.
            return [t = std::make_shared<std::string>(StripBom(std::move(*text)))] {
                return std::make_shared<TextAsset>(std::move(*t));
            };
        });
}

// The part of a load that follows the loader: the asset learns its path and name and is cached.
std::shared_ptr<Asset> Adopt(std::type_index kind, std::string_view path, std::shared_ptr<Asset> a) {
    // Null passes through without being cached.
    if (!a) return nullptr;
    a->setResourcePath(std::string(path));
    if (a->name().empty()) {
        auto slash = path.rfind('/');
        // A name set by the loader stays; otherwise the last segment is used, so
        // "Prefabs/Workers/DrillWorker" is named "DrillWorker".
        a->setName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    }
    S().cache[std::make_pair(kind, std::string(path))] = a;
    return a;
}

// The file an uncached resource of a kind reads, or none (a refused path is logged).
std::optional<std::string> FileOf(const Kind& k, std::string_view path) {
    // Tested here once, as Find would log its refusal again for each extension.
    if (!ResourcePath::IsSafe(path)) {
        Log::Warning("refused resource path outside the resource root: \"", path, "\"");
        return std::nullopt;
    }
    for (const std::string& ext : k.extensions) {
        if (auto file = ResourcePath::Find(path, {ext})) return file->string();
    }
    return std::nullopt;
}

void FinishDecoded() {
    State& s = S();
    const bool wait = s.waitForDecodes;
    // Only the front job is looked at, so callbacks run in request order even if a later file is
    // small. When waiting, the loop blocks until the queue is empty, so the frame in which an
    // asset arrives does not depend on decoding speed; otherwise it stops at the first unfinished
    // job.
    while (!s.decoding.empty() && ResourceDecodeThread::inst().Ready(*s.decoding.front().job, wait)) {
        Decoding d = std::move(s.decoding.front());
        // Removed before the callback runs, since that may call LoadAsync and add to this queue.
        s.decoding.pop_front();
        std::shared_ptr<Asset> a = d.job->result ? Adopt(d.kind, d.path, d.job->result()) : nullptr;
        if (d.done) d.done(a);
    }
}
}  // namespace

std::string StripBom(std::string text) {
    // The casts matter where char is signed: there 0xEF reads as -17 and would not compare equal.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

void Resources::RegisterKind(std::type_index kind, std::vector<std::string> extensions, Loader loader) {
    // The built-in text kind goes in first, so a caller's own registration for TextAsset replaces
    // it and is not replaced by it.
    EnsureTextKind();
    S().kinds[kind] = Kind{std::move(extensions), std::move(loader), nullptr};
}

void Resources::RegisterDecodedKind(std::type_index kind, std::vector<std::string> extensions,
                                    Decoder decoder) {
    // For a direct Load, both halves run in turn on the caller's thread. The decoder is captured
    // by copy because the original is moved into the Kind below.
    Loader loader = [decoder](const std::string& path, const std::string& file) -> std::shared_ptr<Asset> {
        auto finish = decoder(path, file);
        return finish ? finish() : nullptr;
    };
    EnsureTextKind();
    S().kinds[kind] = Kind{std::move(extensions), std::move(loader), std::move(decoder)};
}

void Resources::RegisterTextKind(std::type_index kind, std::vector<std::string> extensions,
                                 ParseSource source, TextParser parse) {
    RegisterKind(kind, std::move(extensions),
                 [source, parse = std::move(parse)](const std::string& path,
                                                    const std::string& file) -> std::shared_ptr<Asset> {
                     auto text = ResourcePath::ReadFile(file);
                     if (!text) {
                         Log::Error("cannot read ", file);
                         return nullptr;
                     }
                     // The parser gets either the resource path or the file name as its source, as
                     // chosen at registration.
                     return parse(StripBom(std::move(*text)), source == ParseSource::Path ? path : file);
                 });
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
    // A cached asset that is no longer alive counts as absent; it is loaded again and Adopt
    // overwrites its entry.
    if (auto c = s.cache.find(key); c != s.cache.end() && c->second && c->second->IsAlive()) return c->second;
    if (s.refused.contains(key)) return nullptr;
    auto file = FileOf(k->second, path);
    // A missing file is not remembered as refused, so one that appears later is found.
    if (!file) return nullptr;
    // A loader that answers null has said why.
    std::shared_ptr<Asset> loaded = Adopt(kind, path, k->second.loader(std::string(path), *file));
    if (!loaded) s.refused.insert(std::move(key));
    return loaded;
}

// Reads the file anew on each call; neither the cache nor the refused set takes part.
std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = ResourcePath::Find(path, kTextExtensions);
    if (!file) return std::nullopt;
    auto text = ResourcePath::ReadFile(*file);
    if (!text) return std::nullopt;
    return StripBom(std::move(*text));
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    // The empty extension comes first, so a path that already names its file in full wins over the
    // same path with ".bytes" added.
    auto file = ResourcePath::Find(path, {"", ".bytes", ".json", ".txt", ".xml", ".png", ".jpg", ".wav"});
    if (!file) return std::nullopt;
    auto text = ResourcePath::ReadFile(*file);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

void Resources::LoadAsync(std::type_index kind, std::string_view path,
                          std::function<void(std::shared_ptr<Asset>)> done) {
    // A static initializer runs once, so the first call registers Pump with the runtime and later
    // calls add nothing.
    static const int pumpSystem [[maybe_unused]] =
        Runtime::inst().AddSystem(Phase::BeginFrame, 0, [] { Pump(); });
    EnsureTextKind();
    State& s = S();
    auto k = s.kinds.find(kind);
    const auto key = std::make_pair(kind, std::string(path));
    const auto cached = s.cache.find(key);
    const bool isCached = cached != s.cache.end() && cached->second && cached->second->IsAlive();
    // An unknown kind, one without a decoder, a cached asset or a file not found goes to the
    // pending queue. Load then answers or logs it from Pump, so done is not called from inside
    // LoadAsync.
    if (k != s.kinds.end() && k->second.decoder && !isCached) {
        if (auto file = FileOf(k->second, path)) {
            // The job owns copies of the decoder and both strings, since it may run after this
            // call has returned.
            auto job =
                ResourceDecodeThread::inst().Submit([decoder = k->second.decoder, p = std::string(path),
                                                     f = std::move(*file)] { return decoder(p, f); });
            s.decoding.push_back(Decoding{kind, std::string(path), std::move(job), std::move(done)});
            return;
        }
    }
    s.pending.push_back(Pending{kind, std::string(path), std::move(done)});
}

void Resources::Pump() {
    FinishDecoded();
    State& s = S();
    if (s.pending.empty()) return;
    // One queued request per call, so a burst of direct loads is spread over several frames
    // instead of stalling one.
    Pending p = std::move(s.pending.front());
    s.pending.pop_front();
    auto a = Load(p.kind, p.path);
    if (p.done) p.done(a);
}

void Resources::SetWaitForDecodes(bool wait) {
    S().waitForDecodes = wait;
}

void Resources::UnloadAll() {
    // Drops only the cache's share; an asset still held elsewhere lives on, but the next Load
    // builds a new one.
    S().cache.clear();
    S().refused.clear();
}

void Resources::Reset() {
    UnloadAll();
    // Queued requests are dropped without their callbacks being called. Registered kinds stay, and
    // a decode already running keeps its job alive through its own shared pointer.
    S().pending.clear();
    S().decoding.clear();
    S().waitForDecodes = true;
}

}  // namespace engine
