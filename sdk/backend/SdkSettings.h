#pragma once
// The SDK layer's settings: `<data>/sdk_settings.json`, an object of the keys below, every one
// optional (an absent file means every default). Keys and secrets of outside services live here,
// never in the source, and are never logged. A malformed file or a value of the wrong type is reported
// with the file and the key, and the default stays.
#include <filesystem>
#include <string>

namespace ThirdInnerSdk {

struct SdkSettings {
    std::string analytics_url;         // collector that batches of the analytics log are POSTed to
    std::string remote_config_url;     // remote-configuration values fetched over HTTP
    std::string fb_deferred_app_link;  // the deferred app link the social SDK answers on the first launch
    std::string facebook_app_id;
    std::string facebook_client_token;
    std::string singular_key;
    std::string singular_secret;
    double analytics_retry_seconds = 1.0;  // first back-off after a failed upload; doubles up to 60 s
    double analytics_batch_seconds = 0.2;  // how long new events wait to be written together

    static std::filesystem::path File();
    // Read on first use; Set replaces them (tests).
    static SdkSettings Current();
    static void Set(const SdkSettings& settings);
    static SdkSettings Load(const std::filesystem::path& file);
};

}  // namespace ThirdInnerSdk
