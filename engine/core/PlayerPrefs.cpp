/*
 * Serves preferences from one process-wide in-memory Store, which loads its rows the first time a
 * value is touched. Setters and deletions change the map and mark what differs from disk; Flush
 * turns those marks into a single PrefsDatabase write. If the database was busy at load, Flush
 * first reopens it and merges the late rows with this run's changes. Close, OpenAt and process
 * exit go through Shut, which flushes, retries once and empties the store, while Discard empties
 * it without writing.
 */
#include "engine/core/PlayerPrefs.h"

#include <charconv>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <variant>

#include "engine/core/Check.h"
#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsDatabase.h"

namespace engine {
namespace {
using Value = std::variant<int, float, std::string>;

// The map holds the current view; dirty and clearAll hold its difference from disk. A key in dirty
// but absent from values stands for a deletion, so both must be updated together.
struct Store {
    PrefsDatabase db;
    // Set once loading was attempted, whatever came of it, so later calls do not load again over
    // this run's values.
    bool opened = false;
    std::map<std::string, Value> values;
    std::set<std::string> dirty;   // keys written or deleted since the last flush
    bool clearAll = false;         // DeleteAll since the last flush
    bool lastFlushFailed = false;  // pending changes are only "unsaved" once a write was refused
    std::map<std::string, PlayerPrefs::MergeRule> rules;
    std::map<std::string, int> floors;  // stored values of Larger keys read late

    // The flush at exit may log, so the log must outlive this store: constructing it first ensures that.
    Store() { Log::WarningCount(); }
    ~Store();
};

// Built on first use, so other static initialisers may call in; its destructor saves pending
// changes at exit.
Store& S() {
    static Store s;
    return s;
}

// The shortest text of a float fits easily in 32 bytes, so ec needs no test. The format does not
// depend on the locale.
std::string FloatText(float f) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, end);
}

template <class T>
bool ParseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be consumed: "12" is an int, "12x" stops early and "" has no digits, so
    // the last two are refused, as is a number out of range.
    return ec == std::errc() && ptr == end;
}

std::optional<Value> Parse(const PlayerPrefs::Entry& e) {
    switch (e.type) {
        case PlayerPrefs::Type::Int:
            if (int i; ParseWhole(e.value, i)) return i;
            return std::nullopt;
        case PlayerPrefs::Type::Float:
            if (float f; ParseWhole(e.value, f)) return f;
            return std::nullopt;
        case PlayerPrefs::Type::String:
            return e.value;
    }
    return std::nullopt;
}

PlayerPrefs::Entry ToEntry(const std::string& key, const Value& v) {
    if (const int* i = std::get_if<int>(&v)) return {key, PlayerPrefs::Type::Int, std::to_string(*i)};
    if (const float* f = std::get_if<float>(&v)) return {key, PlayerPrefs::Type::Float, FloatText(*f)};
    return {key, PlayerPrefs::Type::String, std::get<std::string>(v)};
}

bool IsLarger(const Store& s, const std::string& key) {
    auto rule = s.rules.find(key);
    return rule != s.rules.end() && rule->second == PlayerPrefs::MergeRule::Larger;
}

// Rows read at start-up fill the store. Rows read late (the store was busy at start-up) fill only
// the keys this run has not changed, and the stored values of keys kept by the larger become floors
// that this run's lower values never go under: the run began from the defaults.
void Merge(Store& s, const std::vector<PlayerPrefs::Entry>& rows, bool late) {
    // After DeleteAll the stored rows are due to be wiped, so none may return to memory or set a
    // floor.
    if (s.clearAll) return;
    for (const PlayerPrefs::Entry& row : rows) {
        std::optional<Value> v = Parse(row);
        if (!v) {
            // A key this run changed needs no warning: the coming write replaces or removes its
            // row.
            if (!s.dirty.contains(row.key))
                Log::Warning("preferences file ", s.db.file().string(), ": key \"", row.key,
                             "\" holds an unreadable value \"", row.value, "\"; ignored (left in the file)");
            continue;
        }
        // Recorded even for a dirty key, since that is where this run's value may be the lower
        // one.
        if (const int* stored = std::get_if<int>(&*v); late && stored && IsLarger(s, row.key))
            s.floors.insert_or_assign(row.key, *stored);
        // The dirty test also keeps a key deleted by this run, which is missing from values, from
        // coming back.
        if (!s.dirty.contains(row.key)) s.values.emplace(row.key, std::move(*v));
    }
}

// With 12 stored and 3 written by this run, the 3 becomes 12; a 15 would stand. Deleted keys and
// values that are no longer ints are passed over. Floors stay after a flush, so a lower value set
// later is raised again at the next one.
void RaiseToFloors(Store& s) {
    for (const auto& [key, floor] : s.floors) {
        auto it = s.values.find(key);
        if (it == s.values.end()) continue;
        int* mine = std::get_if<int>(&it->second);
        if (!mine || *mine >= floor) continue;
        Log::Warning("preferences file ", s.db.file().string(), ": key \"", key, "\" keeps the stored ",
                     floor, " over this run's ", *mine, " (the store was read late)");
        *mine = floor;
    }
}

void Load(Store& s, const std::filesystem::path& file) {
    std::vector<PlayerPrefs::Entry> rows;
    s.db.Open(file, rows);
    s.opened = true;
    Merge(s, rows, false);
}

Store& Opened() {
    Store& s = S();
    if (!s.opened) Load(s, FileRoots::PersistentDataPath() / "prefs.sqlite");
    return s;
}

bool HasPending(const Store& s) {
    return s.clearAll || !s.dirty.empty();
}

bool Flush(Store& s) {
    // With nothing pending, even a busy database is not reopened, and the result is true.
    if (!HasPending(s)) return true;
    std::string error;
    if (!s.db.IsOpen() && s.db.busy()) {
        std::vector<PlayerPrefs::Entry> rows;
        if (!s.db.Reopen(rows, error)) {
            Log::Error("cannot save preferences to ", s.db.file().string(), ": ", error);
            s.lastFlushFailed = true;
            return false;
        }
        Merge(s, rows, true);
    }
    // Must precede the collection below, so that the raised number is the one written. No new
    // dirty mark is needed: a value under its floor was set by this run and is still marked.
    RaiseToFloors(s);
    std::vector<std::string> removed;
    std::vector<PlayerPrefs::Entry> written;
    for (const std::string& key : s.dirty) {
        auto it = s.values.find(key);
        if (it == s.values.end())
            removed.push_back(key);
        else
            written.push_back(ToEntry(key, it->second));
    }
    // A failed write changes nothing on disk; the changes stay pending for the next Save.
    if (!s.db.Write(s.clearAll, removed, written, error)) {
        Log::Error("cannot save preferences to ", s.db.file().string(), ": ", error);
        s.lastFlushFailed = true;
        return false;
    }
    s.dirty.clear();
    s.clearAll = false;
    s.lastFlushFailed = false;
    return true;
}

// A write that failed (a full device, a store held a moment longer) may pass a little later.
constexpr auto kFinalRetryPause = std::chrono::milliseconds(250);

// Leaves the merge rules in place, so they still apply to the next file opened.
void Forget(Store& s) {
    s.db.Close();
    s.values.clear();
    s.dirty.clear();
    s.floors.clear();
    s.clearAll = false;
    s.lastFlushFailed = false;
    s.opened = false;
}

// A store that was never opened has nothing to save, so exit does not create or open one. The
// retry blocks the calling thread for 250 ms, and the store is emptied even when both attempts
// fail.
bool Shut(Store& s) {
    if (!s.opened) return true;
    bool saved = Flush(s);
    if (!saved) {
        std::this_thread::sleep_for(kFinalRetryPause);
        saved = Flush(s);
    }
    if (!saved)
        Log::Error("preferences: this run's changes could not be saved to ", s.db.file().string(),
                   "; the store keeps its last saved state");
    Forget(s);
    return saved;
}

Store::~Store() {
    Shut(*this);
}

// Replaces any earlier value whatever its type, so a key can change from int to string. Only
// memory changes here; disk waits for a flush.
void Set(const std::string& key, Value v) {
    if (!ENGINE_CHECK_MAIN_THREAD()) return;
    Store& s = Opened();
    s.values.insert_or_assign(key, std::move(v));
    s.dirty.insert(key);
}

// Types are not converted: a key holding the int 3 read through GetFloat gives the default, just
// as a missing key does.
template <class T>
T Get(const std::string& key, const T& defaultValue) {
    Store& s = Opened();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : defaultValue;
}
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Opened().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (!ENGINE_CHECK_MAIN_THREAD()) return;
    Store& s = Opened();
    s.values.erase(key);
    // Otherwise a later, smaller SetInt would be raised to the value just deleted.
    s.floors.erase(key);
    s.dirty.insert(key);  // also removes a row that could not be read, which is not in memory
}

void PlayerPrefs::DeleteAll() {
    if (!ENGINE_CHECK_MAIN_THREAD()) return;
    Store& s = Opened();
    s.values.clear();
    // clearAll covers the earlier marks; keys set afterwards are marked anew and go out in the
    // same write.
    s.dirty.clear();
    s.floors.clear();
    s.clearAll = true;
}

bool PlayerPrefs::Save() {
    if (!ENGINE_CHECK_MAIN_THREAD()) return false;
    return Flush(Opened());
}

bool PlayerPrefs::HasUnsavedChanges() {
    // Uses S() rather than Opened(), so asking does not open the store. Changes merely waiting for
    // their first flush do not count.
    return S().opened && S().lastFlushFailed && HasPending(S());
}

// Consulted when late rows are merged, so a rule must be set before the flush that reopens a busy
// store.
void PlayerPrefs::SetMergeRule(const std::string& key, MergeRule rule) {
    S().rules.insert_or_assign(key, rule);
}

std::vector<PlayerPrefs::Entry> PlayerPrefs::Entries() {
    std::vector<Entry> out;
    for (const auto& [key, v] : Opened().values) out.push_back(ToEntry(key, v));
    return out;
}

void PlayerPrefs::OpenAt(const std::filesystem::path& file) {
    // Pending changes go to the old file before the new one replaces the contents of memory.
    Shut(S());
    Load(S(), file);
}

bool PlayerPrefs::StoreUsable() {
    const Store& s = Opened();
    return s.db.IsOpen() || s.db.busy();
}

bool PlayerPrefs::Close() {
    return Shut(S());
}

void PlayerPrefs::Discard() {
    Forget(S());
    S().rules.clear();
}

}  // namespace engine
