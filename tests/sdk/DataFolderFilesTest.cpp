// The SDK layer's files in the data folder can be replaced by anything: a named pipe (opening it waits for
// a writer for ever), a link to an endless device, a file far larger than its kind. Every reader gives up
// on such a file at once and goes on as without it; the files the layer writes are replaced, never
// written through.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/BoundedFileReader.h"
#include "foundation/time/TimeUtils.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/backend/AnalyticsLog.h"
#include "sdk/backend/AnalyticsUploader.h"
#include "sdk/backend/InstanceId.h"
#include "sdk/backend/RemoteConfigBackend.h"
#include "sdk/backend/SdkSettings.h"
#include "support/LocalHttpServer.h"

using namespace ThirdInnerSdk;
namespace fs = std::filesystem;

namespace {

constexpr const char* kStoredId = "0123456789abcdef0123456789abcdef";

enum class Damage { None, Pipe, EndlessDevice, Oversized };

const char* NameOf(Damage d) {
    switch (d) {
        case Damage::None:
            return "intact";
        case Damage::Pipe:
            return "pipe";
        case Damage::EndlessDevice:
            return "/dev/zero";
        case Damage::Oversized:
            return "oversized";
    }
    return "";
}

bool IsRegular(const fs::path& p) {
    return fs::is_regular_file(fs::symlink_status(p));
}

std::string Read(const fs::path& p) {
    std::ostringstream s;
    s << std::ifstream(p).rdbuf();
    return s.str();
}

class DataFolderFilesTest : public sdktest::SdkTest {
protected:
    // Puts `intact` at `file`, or the damage in its place; an oversized file is the intact text padded
    // with blanks past the reader's cap, so only the cap refuses it.
    static void Place(const fs::path& file, Damage damage, const std::string& intact, std::size_t cap) {
        fs::create_directories(file.parent_path());
        switch (damage) {
            case Damage::None:
                std::ofstream(file, std::ios::binary) << intact;
                break;
            case Damage::Pipe:
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
                break;
            case Damage::EndlessDevice:
                fs::create_symlink("/dev/zero", file);
                break;
            case Damage::Oversized:
                std::ofstream(file, std::ios::binary) << intact << std::string(cap + 1 - intact.size(), ' ');
                break;
        }
    }
    int ReadErrors(const fs::path& file) {
        return LogCount("cannot read " + file.string(), engine::LogLevel::Warning) +
               LogCount("cannot read " + file.string(), engine::LogLevel::Error);
    }
};

struct ReaderCase {
    const char* file;    // in the data folder
    std::string intact;  // what a sound file of the kind holds
    std::size_t cap;     // the most the reader takes
    bool reportsDamage;  // a damaged file is named in the log (the sequence falls back on the log silently)
    // Reads the file as the game does; true when the reader used what the intact file holds.
    std::function<bool(const fs::path& data)> readsIntact;
};

TEST_F(DataFolderFilesTest, EveryReaderRefusesPipesEndlessDevicesAndOversizedFiles) {
    const uint32_t now = foundation::TimeUtils::UtcSecond();
    testing_support::LocalHttpServer collector;
    const ReaderCase cases[] = {
        {"sdk_settings.json", R"({"analytics_url": "http://127.0.0.1:9/c"})",
         engine::BoundedFileReader::kMaxSettingsBytes, true,
         [](const fs::path&) {
             return SdkSettings::Load(SdkSettings::File()).analytics_url == "http://127.0.0.1:9/c";
         }},
        {"remote_config.json", R"({"k": "v"})", std::size_t{4} << 20, true,
         [](const fs::path&) {
             SdkSettings::Set({});
             return RemoteConfigBackend::FetchNow(0).Status == LastFetchStatus::Success;
         }},
        // A fresh cache answers without asking the server, which refuses every connection.
        {"remote_config_cache.json",
         R"({"fetched_utc": )" + std::to_string(now) + R"(, "values": {"k": "v"}})", std::size_t{8} << 20,
         true,
         [](const fs::path&) {
             SdkSettings s;
             s.remote_config_url = "http://127.0.0.1:1/config";
             SdkSettings::Set(s);
             return RemoteConfigBackend::FetchNow(3600).Status == LastFetchStatus::Success;
         }},
        {"instance_id", std::string(kStoredId) + "\n", 4096, true,
         [](const fs::path& data) {
             InstanceId::Reset();
             const std::string id = InstanceId::Get();
             EXPECT_EQ(id.size(), 32u);
             EXPECT_TRUE(IsRegular(data / "instance_id"));  // a pipe or a link is replaced by the new id
             EXPECT_EQ(Read(data / "instance_id"), id + "\n");
             return id == kStoredId;
         }},
        // The position says the one record was sent; without it the record goes out again.
        {"analytics/upload_state.json", R"({"sent": {"2027-01-01.jsonl": 14}})",
         engine::BoundedFileReader::kMaxSettingsBytes, true,
         [&collector](const fs::path& data) {
             std::ofstream(data / "analytics" / "2027-01-01.jsonl") << R"({"event":"a"})"
                                                                    << "\n";
             SdkSettings s;
             s.analytics_url = collector.Url("/collect");
             SdkSettings::Set(s);
             const std::size_t before = collector.Accepted().size();
             AnalyticsUploader::inst().UploadOnce(5);
             return collector.Accepted().size() == before;
         }},
        {"analytics/sequence", "1000\n", 32, false,
         [this](const fs::path& data) {
             AnalyticsLog::inst().Append({{"source", "test"}, {"event", "e"}});
             AnalyticsLog::inst().Flush();
             EXPECT_TRUE(IsRegular(data / "analytics" / "sequence"));
             const auto records = LoggedEvents();
             return !records.empty() && records.back()["seq"] == 1000;
         }},
    };
    const fs::path base = dir;
    int folder = 0;
    for (const ReaderCase& c : cases) {
        for (Damage damage : {Damage::None, Damage::Pipe, Damage::EndlessDevice, Damage::Oversized}) {
            SCOPED_TRACE(std::string(c.file) + ", " + NameOf(damage));
            // A folder per case: the readers keep what they read per data folder.
            dir = base / std::to_string(++folder);
            fs::create_directories(dir / "analytics");
            engine::FileRoots::SetPersistentDataPath(dir);
            const fs::path file = dir / c.file;
            Place(file, damage, c.intact, c.cap);
            EXPECT_EQ(c.readsIntact(dir), damage == Damage::None);
            if (c.reportsDamage) {
                EXPECT_EQ(ReadErrors(file), damage == Damage::None ? 0 : 1);
            }
        }
    }
    dir = base;
}

// The day's log that the layer appends to.
TEST_F(DataFolderFilesTest, ALogThatIsAPipeKeepsTheRecordsWaitingInsteadOfBlocking) {
    fs::create_directories(dir / "analytics");
    const fs::path log = dir / "analytics" / AnalyticsLog::FileNameFor(foundation::TimeUtils::UtcSecond());
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    AnalyticsLog::inst().Append({{"source", "test"}, {"event", "e"}});
    AnalyticsLog::inst().Flush();
    EXPECT_EQ(AnalyticsLog::inst().pendingCount(), 1u);
    EXPECT_EQ(LogCount("cannot write " + log.string(), engine::LogLevel::Error), 1);
    fs::remove(log);
    AnalyticsLog::inst().Flush();
    EXPECT_EQ(AnalyticsLog::inst().pendingCount(), 0u);
    EXPECT_EQ(LoggedEvents().size(), 1u);
}

// A record is one line of a few hundred bytes; a line far past the line cap is passed over in pieces
// and never sent, and the records around it still are.
TEST_F(DataFolderFilesTest, AnOverlongLogLineIsNotSentAndTheRecordsAroundItAre) {
    testing_support::LocalHttpServer collector;
    SdkSettings s;
    s.analytics_url = collector.Url("/collect");
    SdkSettings::Set(s);
    fs::create_directories(dir / "analytics");
    const std::string overlong(3 * engine::BoundedFileReader::kMaxLogLineBytes + 7, 'x');
    const std::string longest(engine::BoundedFileReader::kMaxLogLineBytes, 'y');
    std::ofstream(dir / "analytics" / "2027-01-01.jsonl") << R"({"event":"a"})"
                                                          << "\n"
                                                          << overlong << "\n"
                                                          << longest << "\n"
                                                          << R"({"event":"b"})"
                                                          << "\n";
    AnalyticsUploader::inst().UploadOnce(5);
    std::string sent;
    for (const std::string& body : collector.Accepted()) sent += body;
    EXPECT_EQ(sent, R"({"event":"a"})"
                    "\n" +
                        longest +
                        "\n"
                        R"({"event":"b"})"
                        "\n");
    EXPECT_EQ(LogCount("a line of " + std::to_string(overlong.size()) + " bytes is not a record"), 1);

    // An overlong line still being written is not passed over: its end may come later.
    std::ofstream(dir / "analytics" / "2027-01-01.jsonl", std::ios::app) << overlong;
    AnalyticsUploader::inst().UploadOnce(5);
    std::ofstream(dir / "analytics" / "2027-01-01.jsonl", std::ios::app) << "\n"
                                                                         << R"({"event":"c"})"
                                                                         << "\n";
    AnalyticsUploader::inst().UploadOnce(5);
    sent.clear();
    for (const std::string& body : collector.Accepted()) sent += body;
    EXPECT_EQ(sent, R"({"event":"a"})"
                    "\n" +
                        longest +
                        "\n"
                        R"({"event":"b"})"
                        "\n"
                        R"({"event":"c"})"
                        "\n");
    EXPECT_EQ(LogCount("a line of " + std::to_string(overlong.size()) + " bytes is not a record"), 2);
}

}  // namespace
