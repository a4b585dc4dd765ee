/*
 * Tests a typed key-value store kept in an SQLite file, and above all what survives when something
 * goes wrong. Setters change values in memory, and Save or Close carries them to the file, so
 * cases close and reopen the store to tell what was written from what was only remembered.
 * Crashes, full devices and exit codes are played out in child processes, while damage and locks
 * come from writing to the file directly or through a second SQLite connection. The fixture gives
 * each case its own folder and collects logged warnings and errors, whose counts the cases check.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

using namespace engine;
using Type = PlayerPrefs::Type;

namespace {
// Cases that count messages rely on both lists starting empty, since GoogleTest builds a new
// fixture object for each test.
class PrefsFixture : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::filesystem::path file;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    int listener = 0;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the case name keep test processes that run at the same time out of
        // each other's folders. A process id can be reused, so leftovers under the same name are
        // deleted first.
        dir = std::filesystem::temp_directory_path() /
              ("wc_prefs_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / "prefs.sqlite";
        // Registered before the store is opened, so that messages logged while opening are
        // collected too.
        listener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        PlayerPrefs::OpenAt(file);
    }
    // The order matters: Close may still write to the file and log, so it comes before the
    // listener goes and before the folder is deleted. The listener captures this fixture and must
    // not outlive it.
    void TearDown() override {
        PlayerPrefs::Close();
        Log::RemoveListener(listener);
        std::filesystem::remove_all(dir);
    }
    // Close writes pending changes, so what is read afterwards comes from the file and not from
    // values left in memory.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::OpenAt(file);
    }
    // Runs `body` in a child process that starts with no store open; returns its wait status.
    int InChild(const std::function<void()>& body) {
        // An SQLite connection must not be carried across a fork, so the store is closed first. It
        // stays closed in the parent, and callers open it again to look at the result.
        PlayerPrefs::Close();
        // Output still buffered here would be copied into the child and could be printed twice.
        std::fflush(nullptr);
        pid_t pid = ::fork();
        if (pid == 0) {
            // A body that returns ends in _exit, which skips exit handlers and static destructors.
            // No flush at exit can then hide what the body itself failed to save.
            body();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }
    // The files that damaged stores were renamed to, found by their name prefix in the case's
    // folder.
    std::vector<std::filesystem::path> Aside() const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().starts_with("prefs.sqlite.damaged-")) out.push_back(e.path());
        return out;
    }
};

// Tells the intended kill from a child that exited by itself or died of another signal, such as a
// crash before the kill.
bool KilledBySigkill(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Only the value field that matches the type counts; the other two keep their defaults and are not
// stored.
struct ValueCase {
    std::string key;
    Type type;
    int i = 0;
    float f = 0.0f;
    std::string s = "";
    std::string text = "";  // expected form in Entries()
};

void Store(const ValueCase& c) {
    switch (c.type) {
        case Type::Int:
            PlayerPrefs::SetInt(c.key, c.i);
            break;
        case Type::Float:
            PlayerPrefs::SetFloat(c.key, c.f);
            break;
        case Type::String:
            PlayerPrefs::SetString(c.key, c.s);
            break;
    }
}

// A plain comparison would let 0.0 pass for -0.0, so the bits are compared. NaN is the exception:
// it is only required to stay some NaN, whatever its payload.
void ExpectSameFloat(float expected, float actual) {
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual));
    else
        EXPECT_EQ(std::bit_cast<std::uint32_t>(expected), std::bit_cast<std::uint32_t>(actual));
}

// The value under its own type; the defaults under the two others.
void ExpectReads(const ValueCase& c) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
    // These defaults differ from the values the cases store, so a default coming back cannot be
    // mistaken for a stored value.
    int i = PlayerPrefs::GetInt(c.key, -17);
    float f = PlayerPrefs::GetFloat(c.key, -2.5f);
    std::string s = PlayerPrefs::GetString(c.key, "fallback");
    EXPECT_EQ(i, c.type == Type::Int ? c.i : -17);
    ExpectSameFloat(c.type == Type::Float ? c.f : -2.5f, f);
    EXPECT_EQ(s, c.type == Type::String ? c.s : "fallback");
}

const std::vector<ValueCase>& Cases() {
    using L = std::numeric_limits<int>;
    using F = std::numeric_limits<float>;
    // Values at the edges of their types, plus text that would break a careless store. The keys
    // and values with quotes would change the SQL if they were pasted into a statement. The
    // strings with a zero byte are built with an explicit length, 7 for the key and 3 for the
    // value, because construction from a plain literal would stop at the zero.
    static const std::vector<ValueCase> cases = {
        {.key = "LevelCount", .type = Type::Int, .i = 12, .text = "12"},
        {.key = "int_min", .type = Type::Int, .i = L::min(), .text = std::to_string(L::min())},
        {.key = "int_max", .type = Type::Int, .i = L::max(), .text = std::to_string(L::max())},
        {.key = "float_third", .type = Type::Float, .f = 1.0f / 3.0f, .text = "0.33333334"},
        {.key = "float_negative_zero", .type = Type::Float, .f = -0.0f, .text = "-0"},
        {.key = "float_denormal", .type = Type::Float, .f = F::denorm_min(), .text = "1e-45"},
        {.key = "float_infinity", .type = Type::Float, .f = -F::infinity(), .text = "-inf"},
        {.key = "float_nan", .type = Type::Float, .f = F::quiet_NaN(), .text = "nan"},
        {.key = "langue_code", .type = Type::String, .s = "zh-CN 中文", .text = "zh-CN 中文"},
        {.key = "empty_string", .type = Type::String, .s = "", .text = ""},
        {.key = "x'); DROP TABLE prefs; --",
         .type = Type::String,
         .s = "'; DELETE FROM prefs; --",
         .text = "'; DELETE FROM prefs; --"},
        {.key = std::string("nul\0key", 7),
         .type = Type::String,
         .s = std::string("a\0b", 3),
         .text = std::string("a\0b", 3)},
    };
    return cases;
}
}  // namespace

TEST_F(PrefsFixture, EveryKindOfValueRoundTripsAndOtherTypesReadAsDefault) {
    for (const ValueCase& c : Cases()) Store(c);
    // The first round of reads is answered by the open store, the second, after reopening, by the
    // file.
    for (const ValueCase& c : Cases()) ExpectReads(c);
    PlayerPrefs::Save();
    Reopen();
    for (const ValueCase& c : Cases()) ExpectReads(c);

    std::vector<PlayerPrefs::Entry> entries = PlayerPrefs::Entries();
    ASSERT_EQ(entries.size(), Cases().size());
    // Strictly ascending keys prove both the order and that no key is listed twice.
    for (size_t n = 1; n < entries.size(); ++n) EXPECT_LT(entries[n - 1].key, entries[n].key);
    for (const ValueCase& c : Cases()) {
        auto it = std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e.key == c.key; });
        // Has to be an ASSERT: the lines after it dereference the iterator.
        ASSERT_NE(it, entries.end()) << c.key;
        EXPECT_EQ(it->type, c.type) << c.key;
        EXPECT_EQ(it->value, c.text) << c.key;
    }
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsFixture, MissingKeysGiveTheDefault) {
    EXPECT_FALSE(PlayerPrefs::HasKey("LevelCount"));
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCount", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("zefnook_threshold_index"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("subscription_expire_time", "0"), "0");
}

TEST_F(PrefsFixture, SettingAnotherTypeReplacesTheKey) {
    // The key goes from int to string to float, with a save in between so that a string row
    // already exists in the file. A single entry at the end shows that the type is not part of a
    // row's identity.
    PlayerPrefs::SetInt("vibrate", 1);
    PlayerPrefs::SetString("vibrate", "off");
    PlayerPrefs::Save();
    PlayerPrefs::SetFloat("vibrate", 0.5f);
    Reopen();
    ExpectReads({.key = "vibrate", .type = Type::Float, .f = 0.5f});
    ASSERT_EQ(PlayerPrefs::Entries().size(), 1u);
}

TEST_F(PrefsFixture, DeleteKeyAndDeleteAllReachTheFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();
    // No Save follows, so the deletion reaches the file only through the Close inside Reopen.
    PlayerPrefs::DeleteKey("b");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("b", -1), -1);
    Reopen();  // Close flushes
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);

    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Entries().empty());
    // Set after DeleteAll and before any save, so the flush must clear the old rows first and
    // still write this one.
    PlayerPrefs::SetString("d", "kept");
    Reopen();
    std::vector<PlayerPrefs::Entry> entries = PlayerPrefs::Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "d");
    EXPECT_EQ(entries[0].value, "kept");
}

TEST_F(PrefsFixture, ProcessKilledRightAfterSaveLosesNothing) {
    // SIGKILL cannot be caught, so no handler or destructor gets to finish the work. The three
    // values are found later only if Save had already handed them over when it returned.
    int status = InChild([&] {
        PlayerPrefs::OpenAt(file);
        PlayerPrefs::SetInt("LevelCount", 7);
        PlayerPrefs::SetFloat("zefnook_total_accumulate_paid", 0.125f);
        PlayerPrefs::SetString("langue_code", "de");
        PlayerPrefs::Save();
        ::raise(SIGKILL);
    });
    ASSERT_TRUE(KilledBySigkill(status));
    PlayerPrefs::OpenAt(file);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("zefnook_total_accumulate_paid"), 0.125f);
    EXPECT_EQ(PlayerPrefs::GetString("langue_code"), "de");
}

TEST_F(PrefsFixture, ProcessKilledBeforeSaveLeavesTheLastFlush) {
    PlayerPrefs::SetInt("LevelCount", 3);
    PlayerPrefs::SetInt("DestroyRoomCount", 40);
    PlayerPrefs::Save();
    int status = InChild([&] {
        PlayerPrefs::OpenAt(file);
        PlayerPrefs::SetInt("LevelCount", 4);
        PlayerPrefs::Save();
        // The 9 and the DeleteAll are never saved and must vanish with the child. The parent
        // therefore finds 4 from the child's own Save and 40 from the flush before it.
        PlayerPrefs::SetInt("LevelCount", 9);
        PlayerPrefs::DeleteAll();
        ::raise(SIGKILL);
    });
    ASSERT_TRUE(KilledBySigkill(status));
    PlayerPrefs::OpenAt(file);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("DestroyRoomCount"), 40);
}

TEST_F(PrefsFixture, ProcessKilledDuringSavesLeavesOneWholeFlush) {
    // A flush gives all 300 keys the same generation number, so a flush that was only partly
    // applied would show as keys with different numbers.
    constexpr int kKeys = 300;
    // The child writes one byte after its first Save and the parent's read blocks until then. At
    // least generation 1 is therefore in the file before the kill.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // Forked by hand because InChild waits for the child to end, while here the parent has to kill
    // a child that is still running.
    PlayerPrefs::Close();
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        PlayerPrefs::OpenAt(file);
        // Runs without end; only the parent's SIGKILL stops it.
        for (int generation = 1;; ++generation) {
            for (int k = 0; k < kKeys; ++k) PlayerPrefs::SetInt("key" + std::to_string(k), generation);
            PlayerPrefs::Save();
            if (generation == 1) (void)!::write(ready[1], "x", 1);
        }
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    // Gives the child time to get into later generations. The kill may land between two saves or
    // inside one, and the expectations hold either way.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_TRUE(KilledBySigkill(status));

    PlayerPrefs::OpenAt(file);
    int generation = PlayerPrefs::GetInt("key0", -1);
    EXPECT_GE(generation, 1);
    // Any generation from 1 on is acceptable, but the whole set must agree with key0.
    for (int k = 0; k < kKeys; ++k)
        ASSERT_EQ(PlayerPrefs::GetInt("key" + std::to_string(k), -1), generation) << k;
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsFixture, NormalProcessExitFlushes) {
    // A process started afresh, not a fork: the exit of a fork would also run the exit handlers of the
    // libraries this one loaded so far (the GL driver's joins threads the fork does not have). It finds
    // this case's store through its environment (the case runs again in it up to here, so the
    // variable is not overwritten) and leaves its own case folder behind.
    PlayerPrefs::Close();
    ::setenv("WRECKCREW_TEST_PREFS_FILE", file.c_str(), 0);
    // The body calls neither Save nor Close after setting the value, so the 5 can reach the file
    // only through what std::exit runs.
    EXPECT_EXIT(
        {
            std::filesystem::remove_all(dir);
            PlayerPrefs::OpenAt(std::getenv("WRECKCREW_TEST_PREFS_FILE"));
            PlayerPrefs::SetInt("MaxLayerCount", 5);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    ::unsetenv("WRECKCREW_TEST_PREFS_FILE");
    PlayerPrefs::OpenAt(file);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLayerCount"), 5);
}

TEST_F(PrefsFixture, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    // Each entry spoils a closed store in its own way; the loop then expects the same recovery
    // from both.
    struct Damage {
        const char* what;
        std::function<void(const std::filesystem::path&)> apply;
    };
    const std::vector<Damage> damages = {
        {"not a database",
         [](const std::filesystem::path& p) {
             // Truncating first leaves nothing of the old file, its SQLite header included.
             std::ofstream out(p, std::ios::binary | std::ios::trunc);
             for (int n = 0; n < 512; ++n) out << "garbage\x01\xfe";
         }},
        {"corrupt pages",
         [](const std::filesystem::path& p) {
             // Keep SQLite's header, overwrite the pages after the first.
             auto size = std::filesystem::file_size(p);
             // Opened for reading and writing without truncation, so the bytes before the seek
             // position stay as they were.
             std::fstream io(p, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(4096);
             for (auto n = 4096u; n < size; ++n) io.put(static_cast<char>(0xA5));
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // 400 values of 100 characters are 40,000 bytes, well past the first 4096, so the second
        // kind of damage has pages to overwrite.
        for (int k = 0; k < 400; ++k)
            PlayerPrefs::SetString("filler" + std::to_string(k), std::string(100, 'z'));
        PlayerPrefs::Close();
        d.apply(file);
        // Read before the store is opened again, to compare later with the file moved aside: the
        // damaged data has to be kept byte for byte.
        std::ifstream in(file, std::ios::binary);
        std::string damaged{std::istreambuf_iterator<char>(in), {}};
        warnings.clear();

        PlayerPrefs::OpenAt(file);
        EXPECT_TRUE(PlayerPrefs::Entries().empty());
        std::vector<std::filesystem::path> aside = Aside();
        ASSERT_EQ(aside.size(), 1u);
        std::string suffix = aside[0].filename().string().substr(std::string("prefs.sqlite.damaged-").size());
        EXPECT_FALSE(suffix.empty());
        EXPECT_EQ(suffix.find_first_not_of("0123456789"), std::string::npos) << suffix;
        std::ifstream kept(aside[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
        // One message has to name both the original path and the new one, so that a reader of the
        // log can find the old data.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(aside[0].string()), std::string::npos) << warnings[0];

        PlayerPrefs::SetInt("LevelCount", 2);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), 2);
        // Still the one warning from before: the fresh store reopens without a new complaint.
        EXPECT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(errors.empty());
        // Sets the folder back for the next round, which again expects exactly one file moved
        // aside and starts from an empty store.
        PlayerPrefs::Close();
        std::filesystem::remove(aside[0]);
        std::filesystem::remove(file);
        PlayerPrefs::OpenAt(file);
    }
}

TEST_F(PrefsFixture, RowsThatCannotBeReadAreSkippedAndKept) {
    PlayerPrefs::SetInt("good", 1);
    PlayerPrefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    // Written past PlayerPrefs through a second connection: one row whose value is no number, and
    // one with type 9, which the store does not accept.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES('bad_int', 0, 'twelve'), ('bad_type', 9, '1')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    PlayerPrefs::OpenAt(file);
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("bad_int"));
    EXPECT_FALSE(PlayerPrefs::HasKey("bad_type"));
    // One warning for each unreadable row, and the file is not moved aside: a bad row does not
    // make the whole store damaged.
    ASSERT_EQ(warnings.size(), 2u);
    for (const std::string& w : warnings) EXPECT_NE(w.find(file.string()), std::string::npos) << w;
    EXPECT_TRUE(Aside().empty());

    PlayerPrefs::SetInt("good", 2);  // a flush of other keys leaves those rows alone
    Reopen();
    // The count runs on across openings. Both rows are still there, so the second opening adds two
    // and makes 4. With bad_int deleted, the third adds only one and makes 5, which also shows
    // that a row can be deleted without being readable.
    EXPECT_EQ(warnings.size(), 4u);
    PlayerPrefs::DeleteKey("bad_int");
    Reopen();
    EXPECT_EQ(warnings.size(), 5u);
}

TEST_F(PrefsFixture, AStoreThatCannotBeOpenedReportsEverySave) {
    // The parent folder does not exist, and SQLite does not create folders.
    std::filesystem::path unreachable = dir / "missing" / "prefs.sqlite";
    PlayerPrefs::OpenAt(unreachable);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(unreachable.string()), std::string::npos) << errors[0];
    PlayerPrefs::SetInt("LevelCount", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), 3);  // still usable in memory
    PlayerPrefs::Save();
    // One error from opening and one from Save: a failing save is reported again and not just the
    // first time.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PrefsFixture, AStoreHeldElsewhereAtStartIsTriedAgainAtTheNextSave) {
    PlayerPrefs::SetInt("LevelCount", 9);
    PlayerPrefs::SetString("Name", "kept");
    PlayerPrefs::Close();
    // Another program holds the file for writing while the game starts.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
    // The open exclusive transaction keeps the store from being read as well as written, so the
    // stored 9 cannot be seen below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    PlayerPrefs::OpenAt(file);
    EXPECT_TRUE(errors.empty()) << errors.at(0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("is in use"), std::string::npos) << warnings[0];
    // A held store counts as usable and gives a warning, not an error, because a later save may
    // still reach it.
    EXPECT_TRUE(PlayerPrefs::StoreUsable());
    EXPECT_FALSE(PlayerPrefs::HasKey("LevelCount"));  // not readable yet
    PlayerPrefs::SetInt("LevelCount", 10);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // With the lock gone, this Save first reads the stored rows, then lays the run's own changes
    // over them and writes the result. LevelCount goes from the stored 9 to 10, and Name comes
    // from the file.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), 10);   // this run's change wins
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "kept");  // the rest of the store is read in
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), 10);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "kept");
}

namespace {
// Another program holding the store for writing, as long as this object lives.
class StoreHolder {
public:
    // Failure to get the lock is only recorded in held. ASSERT macros cannot be used in a
    // constructor, so the case has to check it.
    explicit StoreHolder(const std::filesystem::path& file) {
        sqlite3_open(file.string().c_str(), &db_);
        held = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreHolder() { Release(); }
    // Clearing the pointer makes a second call do nothing, which the destructor relies on after an
    // early release.
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }
    bool held = false;

private:
    sqlite3* db_ = nullptr;
};

// Runs SQL on a connection of its own and closes it before returning, so that it leaves no lock in
// the way of the store. The ASSERT leaves only this function, not the calling case.
void Exec(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}
}  // namespace

TEST_F(PrefsFixture, AStoreReadLateNeverLowersProgressAndKeepsTheNewerSwitches) {
    PlayerPrefs::SetInt("LevelCount", 6);
    PlayerPrefs::SetInt("DestroyRoomCount", 150);
    PlayerPrefs::SetInt("music_mute", 0);
    PlayerPrefs::SetString("langue_code", "de");
    PlayerPrefs::Close();
    // Larger keeps the higher of the stored and the new number when a store is read late.
    // music_mute gets no such rule, so the newer value wins there even if it is lower.
    for (const char* key : {"LevelCount", "DestroyRoomCount", "MaxLayerCount"})
        PlayerPrefs::SetMergeRule(key, PlayerPrefs::MergeRule::Larger);

    StoreHolder other(file);
    ASSERT_TRUE(other.held);
    PlayerPrefs::OpenAt(file);
    // The run plays from the defaults while the store is held.
    PlayerPrefs::SetInt("LevelCount", 4);
    PlayerPrefs::SetInt("DestroyRoomCount", 100);
    PlayerPrefs::SetInt("MaxLayerCount", 30);
    PlayerPrefs::SetInt("music_mute", 1);
    EXPECT_FALSE(PlayerPrefs::Save());  // still held: nothing written, nothing lost
    other.Release();

    EXPECT_TRUE(PlayerPrefs::Save());
    // Stored 6 against this run's 4 gives 6, and stored 150 against 100 gives 150.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("DestroyRoomCount"), 150);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLayerCount"), 30);  // not stored before: this run's value
    EXPECT_EQ(PlayerPrefs::GetInt("music_mute"), 1);      // a switch: the newer value
    EXPECT_EQ(PlayerPrefs::GetString("langue_code"), "de");
    // The game goes on writing from what it read at start-up: still never below the stored progress,
    // and progress beyond it is kept.
    PlayerPrefs::SetInt("LevelCount", 5);
    // The rule outlasts the merge itself: 5 stays below the stored 6 and is not taken, while 180
    // exceeds 150 and is.
    PlayerPrefs::SetInt("DestroyRoomCount", 180);
    EXPECT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("DestroyRoomCount"), 180);
    EXPECT_EQ(PlayerPrefs::GetInt("music_mute"), 1);
    // A store read in time follows this run's values (a wiped save, a lowered setting).
    PlayerPrefs::SetInt("LevelCount", 2);
    // The Reopen before this found the file free and read it at once, so the rule no longer holds
    // values up and LevelCount may drop from 6 to 2.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), 2);
}

TEST_F(PrefsFixture, FailedSavesKeepTheLastGoodStoreAndAreRetried) {
    PlayerPrefs::SetInt("LevelCount", 3);
    PlayerPrefs::SetString("langue_code", "fr");
    // A change that waits for the next save is not a failure the player is told about.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    ASSERT_TRUE(PlayerPrefs::Save());
    // A way to make writes fail while the file itself stays sound: refuse installs the obstacle
    // and allow removes it.
    struct Refusal {
        const char* what;
        const char* refuse;
        const char* allow;
    };
    for (const Refusal& r : {
             Refusal{
                 "a trigger refuses new rows",
                 "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                 "DROP TRIGGER refuse;"},
             Refusal{
                 "a trigger refuses deletions",
                 "CREATE TRIGGER refuse BEFORE DELETE ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                 "DROP TRIGGER refuse;"},
         }) {
        SCOPED_TRACE(r.what);
        errors.clear();
        // The trigger is stored in the database, so it also stops the statements of the connection
        // that PlayerPrefs still has open.
        Exec(file, r.refuse);
        PlayerPrefs::SetInt("LevelCount", 4);  // a replaced row is a deletion and an insertion
        // The two changes together give either trigger something to refuse: the new LevelCount row
        // for the first, this deletion for the second.
        PlayerPrefs::DeleteKey("langue_code");
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &st, nullptr);
            ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
            // Counted through a separate connection to see the file and not the store's memory.
            // Had the deletion of langue_code gone through without the other change, one row would
            // be left.
            EXPECT_EQ(sqlite3_column_int(st, 0), 2);  // the last good store, whole
            sqlite3_finalize(st);
            sqlite3_close(db);
        }
        Exec(file, r.allow);
        EXPECT_TRUE(PlayerPrefs::Save());  // the pending changes are written at the next save
        EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), 4);
        EXPECT_FALSE(PlayerPrefs::HasKey("langue_code"));
        // Puts back the two rows the next round starts from; without langue_code it would have
        // nothing to delete, and the count of 2 would fail.
        PlayerPrefs::SetString("langue_code", "fr");
        PlayerPrefs::SetInt("LevelCount", 3);
        ASSERT_TRUE(PlayerPrefs::Save());
    }
}

TEST_F(PrefsFixture, ARunThatCannotSaveWhatItPlayedSaysSoAtClose) {
    PlayerPrefs::SetInt("LevelCount", 3);
    PlayerPrefs::SetInt("DestroyRoomCount", 40);
    PlayerPrefs::Close();
    struct Case {
        const char* what;
        // Exit code 6 stands for Close returning false, and 0 for a save that went through. The
        // code is how the child passes that result to the parent.
        std::function<void()> body;  // in a child: opens the store, plays, and exits with Close's verdict
    };
    const std::vector<Case> cases = {
        {"the device is full",
         [&] {
             // Writes beyond the file's present size fail as on a full device.
             std::error_code ec;
             const auto size = static_cast<rlim_t>(std::filesystem::file_size(file, ec));
             ::signal(SIGXFSZ, SIG_IGN);
             // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing
             // the process. The limit cannot trouble the other cases, because it is set in the
             // child and ends with it.
             rlimit limit{size, size};
             ::setrlimit(RLIMIT_FSIZE, &limit);
             PlayerPrefs::OpenAt(file);
             // 200 values of 4000 characters are 800,000 bytes, which cannot fit below a limit set
             // at the size of a store with two small rows.
             for (int k = 0; k < 200; ++k)
                 PlayerPrefs::SetString("filler" + std::to_string(k), std::string(4000, 'x'));
             PlayerPrefs::SetInt("LevelCount", 9);
         }},
        {"the store stays held by another program",
         [&] {
             // The lock lasts only as long as this object, so this body closes the store and exits
             // by itself. If it returned, the destructor would release the lock and the Close in
             // the caller could succeed.
             StoreHolder other(file);
             PlayerPrefs::OpenAt(file);
             PlayerPrefs::SetInt("LevelCount", 9);
             ::_exit(PlayerPrefs::Close() ? 0 : 6);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The Close in this lambda serves the full-device case; the other body has left the
        // process before reaching it.
        int status = InChild([&] {
            c.body();
            ::_exit(PlayerPrefs::Close() ? 0 : 6);
        });
        // Rules out death by a signal, for which the exit status read below would mean nothing.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 6);
        PlayerPrefs::OpenAt(file);
        // The failed flush must leave no trace: the old 3 and 40 are whole, and not even the first
        // filler was kept.
        EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), 3);
        EXPECT_EQ(PlayerPrefs::GetInt("DestroyRoomCount"), 40);
        EXPECT_FALSE(PlayerPrefs::HasKey("filler0"));
        PlayerPrefs::Close();
    }
}
