/*
 * Tests the daily record, which counts login days and clears the daily counters when the local
 * date advances. Time is fully controlled: the zone is fixed, the UTC source is replaced and the
 * engine's real time is pushed on so that the new value is read. LaunchAt combines these steps
 * with DailyInitData to imitate a start of the game. Results are checked both in the live model
 * and in the text kept in preferences, which is what the next start reads.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "app/data/DailyResetModel.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "foundation/support/TempDir.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/SystemClock.h"

using app::DailyResetModel;
using engine::PlayerPrefs;
using foundation::DateTime;

namespace {
class DailyResetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // POSIX offsets count hours west of Greenwich, so the minus sign puts the zone east; tzset
        // makes the C library take up the change.
        setenv("TZ", "CST-8", 1);  // UTC+8 all year
        tzset();
        dir = scratch_.path();
        std::filesystem::create_directories(dir);
        PlayerPrefs::OpenAt(dir / "prefs.sqlite");
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        // The replaced clock is global, so it is handed back here to keep later tests from running
        // at a frozen time.
        foundation::SystemClock::SetUtcSource({});
        PlayerPrefs::Close();
    }
    // Starts the game at this local time: the clock moves there and the daily record is initialised.
    uint32_t LaunchAt(int y, int mo, int d, int h, int mi) {
        auto utc = DateTime::Create(y, mo, d, h, mi, 0, foundation::DateTimeKind::Local).ToUniversalTime();
        double s = static_cast<double>(utc.wallMilliseconds()) / 1000.0;
        // Captured by value, because the source goes on being called after this function has
        // returned.
        foundation::SystemClock::SetUtcSource([s] { return s; });
        realtime += 10;  // past the clock's cache
        engine::Time::BeginFrame(0.016f, realtime);
        DailyResetModel::inst().DailyInitData();
        return static_cast<uint32_t>(s);
    }
    // Dereferences the model's data, so a launch must have come first.
    const app::DailyData& Record() { return *DailyResetModel::inst().data(); }

    std::filesystem::path dir;

    testing_support::TempDir scratch_{"daily"};
    float realtime = 0;
};
}  // namespace

TEST_F(DailyResetTest, FirstLaunchMakesAFreshRecord) {
    uint32_t now = LaunchAt(2024, 5, 6, 9, 30);
    EXPECT_EQ(
        PlayerPrefs::GetString("daily_reset"),
        "{\"LoginDay\":1,\"LastLoginUtc\":" + std::to_string(now) + ",\"JoinGameCnt\":0,\"HasSign\":0}");
    EXPECT_EQ(DailyResetModel::inst().LoginDay(), 1);
    EXPECT_FALSE(DailyResetModel::inst().HasSignIn());
}

TEST_F(DailyResetTest, DayArithmeticOnTheLocalCalendar) {
    struct Case {
        const char* what;
        int day, hour, minute;  // of May 2024, local; the first launch is on the 6th at 23:59
        int loginDay;
        bool reset;
    } cases[] = {
        {"same date, later hour", 6, 23, 59, 1, false},
        {"00:01 the next day", 7, 0, 1, 2, true},
        {"three dates later", 9, 12, 0, 4, true},
        {"clock set back a day", 8, 12, 0, 4, false},
    };
    // The first launch is one minute before midnight, so 00:01 is two minutes later yet counts as
    // a new day: dates matter, not 24-hour spans.
    uint32_t first = LaunchAt(2024, 5, 6, 23, 59);
    // Gives both daily fields a non-zero value, so that a reset can be told from a record that was
    // never touched.
    DailyResetModel::inst().OnJoinGameOnce();
    DailyResetModel::inst().OnSignIn();
    uint32_t lastReset = first;
    for (auto& c : cases) {
        // A copy, because Record() refers to the live data that the next launch may change.
        app::DailyData before = Record();
        uint32_t now = LaunchAt(2024, 5, c.day, c.hour, c.minute);
        // The day grows by the number of dates passed: 1 on the 6th, 2 on the 7th, then 2 + 2 = 4
        // on the 9th. Going back to the 8th leaves it at 4.
        EXPECT_EQ(Record().LoginDay, c.loginDay) << c.what;
        // The stored time moves only with a reset, so a launch on the same date or with the clock
        // set back keeps the earlier one.
        if (c.reset) lastReset = now;
        EXPECT_EQ(Record().LastLoginUtc, lastReset) << c.what;
        EXPECT_EQ(Record().JoinGameCnt, c.reset ? 0 : before.JoinGameCnt) << c.what;
        EXPECT_EQ(Record().HasSign, c.reset ? 0 : before.HasSign) << c.what;
        // Leaves a count above 0 for the next case; without it, a reset to 0 after the previous
        // reset would show nothing.
        DailyResetModel::inst().OnJoinGameOnce();
    }
    // What was kept is what a new start-up reads.
    auto stored = app::DailyData::FetchCache();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->LoginDay, 4);
    EXPECT_EQ(stored->JoinGameCnt, Record().JoinGameCnt);
}

TEST_F(DailyResetTest, AStoredTextThatIsNotARecordStartsAFreshOne) {
    std::vector<std::string> warnings;
    int l = engine::Log::AddListener([&](engine::LogLevel lv, std::string_view s) {
        if (lv == engine::LogLevel::Warning) warnings.emplace_back(s);
    });
    // The texts are cut-off JSON, an array in place of an object, and a negative time for an
    // unsigned field.
    for (const char* bad : {"{\"LoginDay\":", "[]", "{\"LastLoginUtc\":-5}"}) {
        PlayerPrefs::SetString("daily_reset", bad);
        LaunchAt(2024, 5, 6, 9, 0);
        ASSERT_TRUE(DailyResetModel::inst().data()) << bad;
        EXPECT_EQ(DailyResetModel::inst().LoginDay(), 1);
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(PlayerPrefs::GetString("daily_reset").rfind("{\"LoginDay\":1,", 0), 0u);
    }
    engine::Log::RemoveListener(l);
    // One warning for each of the three texts: the fresh record that replaces a bad one is written
    // without another.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("daily_reset"), std::string::npos);
}

TEST_F(DailyResetTest, AnEmptyStoredTextCountsAsNoRecord) {
    PlayerPrefs::SetString("daily_reset", "");
    LaunchAt(2024, 5, 6, 9, 0);
    EXPECT_EQ(DailyResetModel::inst().LoginDay(), 1);
    EXPECT_TRUE(app::DailyData::FetchCache());
}

TEST_F(DailyResetTest, LoginOnALaterDateAppliesTheDailyReset) {
    LaunchAt(2024, 5, 6, 22, 0);
    DailyResetModel::inst().OnSignIn();
    auto utc = DateTime::Create(2024, 5, 7, 8, 0, 0, foundation::DateTimeKind::Local).ToUniversalTime();
    const double s = static_cast<double>(utc.wallMilliseconds()) / 1000.0;
    // The clock is moved by hand because LaunchAt would call DailyInitData, which applies the
    // reset itself; here Login() has to do it.
    foundation::SystemClock::SetUtcSource([s] { return s; });
    engine::Time::BeginFrame(0.016f, realtime + 10);
    DailyResetModel::inst().Login();
    EXPECT_EQ(DailyResetModel::inst().LoginDay(), 2);
    EXPECT_FALSE(DailyResetModel::inst().HasSignIn());
}

TEST_F(DailyResetTest, AStoredLoginDayAtTheLimitStaysThereAfterLaterDates) {
    const auto last =
        static_cast<uint32_t>(DateTime::Create(2024, 5, 6, 9, 0, 0, foundation::DateTimeKind::Local)
                                  .ToUniversalTime()
                                  .wallMilliseconds() /
                              1000);
    // Three dates later the sum would be 2147483646 + 3 = 2147483649, beyond the int maximum of
    // 2147483647, so the count must stop at the maximum instead of wrapping to a negative number.
    PlayerPrefs::SetString("daily_reset", "{\"LoginDay\":2147483646,\"LastLoginUtc\":" +
                                              std::to_string(last) + ",\"JoinGameCnt\":4,\"HasSign\":1}");
    LaunchAt(2024, 5, 9, 9, 0);  // three days later
    EXPECT_EQ(DailyResetModel::inst().LoginDay(), std::numeric_limits<int>::max());
    // The limit affects only the day count; the daily counters are still cleared, here from 4 to
    // 0.
    EXPECT_EQ(DailyResetModel::inst().JoinGameCnt(), 0);
}
