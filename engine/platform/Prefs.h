#pragma once

#include "engine/platform/Json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tw {

// The key-value preferences store: 32-bit integers and texts by key, kept in "prefs.json" in the
// data folder. Changes stay in memory until flushed; the main loop flushes at the end of every
// frame that changed something, so a crash loses at most the frame in progress.
class Prefs {
public:
    using Entry = std::variant<std::int32_t, std::string>;
    static constexpr const char* FileName = "prefs.json";

    // A store kept only in memory (nothing is read or written).
    Prefs() = default;
    // Reads "prefs.json" in `dataDir`. A damaged file is set aside and the store starts empty.
    explicit Prefs(const std::filesystem::path& dataDir);

    // The process-wide store; in memory only until Open is called.
    static Prefs& Instance();
    // Makes the store of `dataDir` the process-wide one, flushing the one it replaces.
    static Prefs& Open(const std::filesystem::path& dataDir);

    // A key stored with the other kind reads as the default.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now if anything changed since the last good write; false on failure (the
    // values stay in memory and the next flush tries again).
    bool Flush();
    bool Dirty() const { return dirty_; }
    // True when it wrote the file.
    bool FlushIfDirty();

    // Runs at the first failed write after a good one (once per run of failures), so that the
    // player can be told once, not every frame the store retries.
    static void SetSaveFailedAction(std::function<void()> action);
    // Runs that action for a failure found after the file was written (a browser's storage
    // refusing its copy).
    static void TellSaveFailed();

    const std::map<std::string, Entry, std::less<>>& Entries() const { return entries_; }
    // Every key with its value as a plain JSON number or string, keys in order.
    json::Value Dump() const;
    // Empty for a store kept only in memory.
    const std::filesystem::path& FilePath() const { return path_; }

private:
    static std::function<void()>& SaveFailedAction();
    void Load();
    void RemoveLeftovers() const;
    void SetAside(const std::string& reason);
    void Store(std::string_view key, Entry entry);

    std::filesystem::path path_;
    std::map<std::string, Entry, std::less<>> entries_;
    bool dirty_ = false;
    int failedWrites_ = 0;
};

} // namespace tw
