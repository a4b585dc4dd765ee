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
    // Whether changes this run made are still not on disk (a save failed and nothing has written them
    // since).
    static bool HasUnsavedChanges();

    // How a key this run wrote meets the stored value when the store could only be read late (it was
    // held by another process at start-up, so the run began from the defaults). Newer: this run's
    // value stands. Larger (ints: progress counters and levels): the larger of the two stands, so a
    // late read never lowers stored progress.
    enum class MergeRule { Newer, Larger };
    static void SetMergeRule(const std::string& key, MergeRule rule);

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
    // Flushes (one more try after a short pause when the first fails) and closes; the next use opens
    // the default file again. False when changes could not be written and are lost.
    static bool Close();
    // Closes without writing: the changes since the last Save are dropped (a finished test case's).
    static void Discard();
};

}  // namespace engine
