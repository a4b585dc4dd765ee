/*
 * Reads the SDK settings from a JSON file into a struct whose initial values are the defaults.
 * Load works without shared state; Current calls it once and keeps the result in g_current, which
 * Set can replace. Both hand over copies under g_lock, so any thread may call them.
 */
#include "sdk/backend/SdkSettings.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/BoundedFileReader.h"
#include "engine/core/FileRoots.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace ThirdInnerSdk {
namespace {

std::mutex g_lock;
std::optional<SdkSettings> g_current;

// Leaves out untouched unless the key holds a string, so the caller's default survives; an absent
// key is not reported.
void ReadString(const nlohmann::json& j, const char* key, std::string& out, const std::string& file) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string())
        out = it->get<std::string>();
    else
        engine::Log::Warning(file, ": \"", key, "\" must be a string; the default stays");
}

void ReadSeconds(const nlohmann::json& j, const char* key, double& out, const std::string& file) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // Both bounds are allowed and whole numbers are accepted: 5 becomes 5.0. A 0, a negative
    // number or the text "5" is refused with a warning, so a wait read from the file is never
    // zero.
    if (it->is_number() && it->get<double>() >= 0.001 && it->get<double>() <= 3600)
        out = it->get<double>();
    else
        engine::Log::Warning(file, ": \"", key,
                             "\" must be a number of seconds (0.001..3600); the default stays");
}

}  // namespace

std::filesystem::path SdkSettings::File() {
    return engine::FileRoots::PersistentDataPath() / "sdk_settings.json";
}

SdkSettings SdkSettings::Load(const std::filesystem::path& file) {
    SdkSettings s;
    const engine::BoundedFileReader::Result text =
        engine::BoundedFileReader::Read(file, engine::BoundedFileReader::kMaxSettingsBytes);
    // Having no file is normal and gives the defaults without a message.
    if (text.status == engine::BoundedFileReader::Status::Missing) return s;
    if (!text.ok()) {
        engine::Log::Error("cannot read ", text.error, "; the SDK settings keep their defaults");
        return s;
    }
    const std::string name = file.string();
    nlohmann::json j = engine::JsonText::ParseOrDiscarded(text.text);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error(name, ": not a JSON object; the SDK settings keep their defaults");
        return s;
    }
    // Each key is judged alone, so one bad value does not cost the others. Keys not listed here
    // are ignored silently.
    ReadString(j, "analytics_url", s.analytics_url, name);
    ReadString(j, "remote_config_url", s.remote_config_url, name);
    ReadString(j, "fb_deferred_app_link", s.fb_deferred_app_link, name);
    ReadString(j, "facebook_app_id", s.facebook_app_id, name);
    ReadString(j, "facebook_client_token", s.facebook_client_token, name);
    ReadString(j, "singular_key", s.singular_key, name);
    ReadString(j, "singular_secret", s.singular_secret, name);
    ReadSeconds(j, "analytics_retry_seconds", s.analytics_retry_seconds, name);
    ReadSeconds(j, "analytics_batch_seconds", s.analytics_batch_seconds, name);
    return s;
}

SdkSettings SdkSettings::Current() {
    std::lock_guard<std::mutex> g(g_lock);
    // Loaded while the lock is held, so two first callers cannot both read the file. Later edits
    // to the file are not seen in this run.
    if (!g_current) g_current = Load(File());
    return *g_current;
}

// Called before the first Current, this keeps the file from being read at all.
void SdkSettings::Set(const SdkSettings& settings) {
    std::lock_guard<std::mutex> g(g_lock);
    g_current = settings;
}

}  // namespace ThirdInnerSdk
