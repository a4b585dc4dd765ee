#pragma once
// The SQLite file behind PlayerPrefs: one row per key (key, type, value as text).
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"

struct sqlite3;

namespace engine {

class PrefsDatabase {
public:
    PrefsDatabase() = default;
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;
    ~PrefsDatabase();

    // Opens or creates the file and reads its rows. A damaged file is moved aside with a warning and
    // an empty store takes its place. Returns false (logged) when no usable store can be had.
    bool Open(const std::filesystem::path& file, std::vector<PlayerPrefs::Entry>& rows);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    // The last open failed only because another process held the file; Write tries again.
    bool busy() const { return busy_; }
    const std::filesystem::path& file() const { return file_; }

    // After a busy open: tries once more, with the rows read on success.
    bool Reopen(std::vector<PlayerPrefs::Entry>& rows, std::string& error);
    // One transaction: optionally clear every row, then delete `removed` and write `written`.
    // On failure nothing changes on disk and the reason is returned in `error`.
    bool Write(bool clearAll, const std::vector<std::string>& removed,
               const std::vector<PlayerPrefs::Entry>& written, std::string& error);

private:
    enum class OpenResult { Ok, Damaged, Busy, Unavailable };
    OpenResult TryOpen(std::vector<PlayerPrefs::Entry>& rows, std::string& error);
    bool MoveAside(const std::string& reason);

    sqlite3* db_ = nullptr;
    bool busy_ = false;
    std::filesystem::path file_;
};

}  // namespace engine
