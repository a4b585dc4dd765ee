#pragma once
// The player's key-value preferences: an int, float or string per key, kept in memory and flushed to disk on
// Save.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes every change since the last flush in one transaction; durable when it returns.
    // A failed write is logged and kept pending for the next Save. True when everything is on disk.
    static bool Save();

    enum class Type { Int, Float, String };
    struct Entry {
        std::string key;
        Type type;
        std::string value;  // as text: decimal int, shortest round-trip float, or the string itself
    };
    static std::vector<Entry> Entries();  // sorted by key

    // Opens the store at FileRoots::PersistentDataPath()/"prefs.sqlite" on first use; tests may point it
    // elsewhere. A store already open is flushed and closed first.
    static void OpenAt(const std::filesystem::path& file);
    // Whether saving can work: the store is open, or was only busy (held by another process) and is
    // tried again on the next Save.
    static bool StoreUsable();
    // Flushes and closes; the next use opens the default file again.
    static void Close();
};

}  // namespace engine
