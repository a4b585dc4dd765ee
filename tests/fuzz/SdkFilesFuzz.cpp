// The SDK layer's files in the data folder, each read as a new run reads it. The first byte picks the
// file, the rest is its content.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/data/DailyData.h"
#include "app/data/PrefsDef.h"
#include "engine/core/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "sdk/backend/AnalyticsLog.h"
#include "sdk/backend/AnalyticsUploader.h"
#include "sdk/backend/InstanceId.h"
#include "sdk/backend/RemoteConfigBackend.h"
#include "sdk/backend/SdkSettings.h"

namespace {

namespace fs = std::filesystem;
using namespace ThirdInnerSdk;

const fs::path& Data() {
    static const fs::path dir = [] {
        auto d = fuzz::Scratch() / "data";
        fs::create_directories(d / "analytics");
        engine::FileRoots::SetPersistentDataPath(d);
        engine::PlayerPrefs::OpenAt(d / "prefs.sqlite");
        return d;
    }();
    return dir;
}

void Write(const std::string& rel, const uint8_t* data, size_t size) {
    fuzz::WriteScratch("data/" + rel, data, size);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    Data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t* body = data + 1;
    const size_t n = size - 1;
    switch (data[0] % 6) {
        case 0:
            Write("sdk_settings.json", body, n);
            (void)SdkSettings::Load(SdkSettings::File());
            break;
        case 1:
            Write("remote_config.json", body, n);
            SdkSettings::Set({});
            (void)RemoteConfigBackend::FetchNow(0);
            break;
        case 2:
            Write("instance_id", body, n);
            InstanceId::Reset();
            (void)InstanceId::Get();
            break;
        case 3: {
            // The upload position against a collector that refuses at once.
            Write("analytics/upload_state.json", body, n);
            SdkSettings s;
            s.analytics_url = "http://127.0.0.1:1/collect";
            SdkSettings::Set(s);
            AnalyticsUploader::inst().UploadOnce(0.2);
            break;
        }
        case 4:
            // A log the next record is appended to: its cut last line and its last record's number.
            Write("analytics/2027-01-01.jsonl", body, n);
            engine::FileRoots::SetPersistentDataPath(Data() / "elsewhere");
            engine::FileRoots::SetPersistentDataPath(Data());
            AnalyticsLog::inst().Append({{"source", "fuzz"}, {"event", "e"}});
            AnalyticsLog::inst().Flush();
            fs::remove(Data() / "analytics" / "2027-01-01.jsonl");
            break;
        default:
            engine::PlayerPrefs::SetString(app::PrefsDef::DAILY_RESET,
                                           std::string(reinterpret_cast<const char*>(body), n));
            (void)app::DailyData::FetchCache();
            break;
    }
    return 0;
}
