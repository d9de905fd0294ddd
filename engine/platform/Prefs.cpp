/*
 * Keeps settings in a sorted map and mirrors them to one JSON file. Opening a store parses the
 * file and checks each entry; a file with anything unusable in it is renamed out of the way, and
 * the entries that could be read are kept. Setters and deletions raise the dirty flag only when
 * something really changed, and Flush writes the whole map and lowers the flag once that succeeds.
 * One shared store serves the process. Nothing here takes a lock, so calls must not overlap
 * between threads.
 */
#include "engine/platform/Prefs.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

#include <ctime>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <system_error>

namespace tw {
namespace {

// On disk every entry names its kind: {"coin": {"int": 5}, "skinunlock": {"text": "0="}}.
constexpr const char* IntTag = "int";
constexpr const char* TextTag = "text";

// The file is read and written with a sorted map, not the order-keeping JSON value: that one
// finds a key by walking all of them, which made a file of 200,000 keys take a minute. Sorted
// is the store's own order, so the file keeps its order.
using FileJson = nlohmann::json;

// Accepts an object with exactly one member whose tag matches the kind of its value. {"int": 5}
// gives the integer 5, while a bare 5, {"int": "5"} or an object with both tags gives nothing and
// is counted as unreadable by Load.
std::optional<Prefs::Entry> ReadEntry(const FileJson& value)
{
    if (!value.is_object() || value.size() != 1) {
        return std::nullopt;
    }
    if (auto it = value.find(IntTag); it != value.end() && it->is_number_integer()) {
        auto number = it->get<std::int64_t>();
        // The parser holds non-negative numbers as unsigned, and those must be compared as such.
        // 18446744073709551615 turns into -1 as a signed 64-bit value and would pass the range
        // check below; compared unsigned it exceeds 2147483647 and is refused.
        bool fits = it->is_number_unsigned() ? it->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                                             : number >= std::numeric_limits<std::int32_t>::min() &&
                                                   number <= std::numeric_limits<std::int32_t>::max();
        if (fits) {
            return Prefs::Entry{static_cast<std::int32_t>(number)};
        }
    }
    if (auto it = value.find(TextTag); it != value.end() && it->is_string()) {
        return Prefs::Entry{it->get<std::string>()};
    }
    return std::nullopt;
}

// Local time to the second, with no characters that would trouble a file name.
std::string LocalStamp()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::unique_ptr<Prefs>& Shared()
{
    static auto store = std::make_unique<Prefs>();
    return store;
}

} // namespace

Prefs::Prefs(const std::filesystem::path& dataDir) : path_(dataDir / FileName) { Load(); }

Prefs& Prefs::Instance() { return *Shared(); }

// The former store is destroyed here, so a reference taken earlier from Instance or Open must be
// fetched again.
Prefs& Prefs::Open(const std::filesystem::path& dataDir)
{
    // Must come before the new store is built: its constructor reads the file at once, and when
    // both use the same folder it would otherwise miss the pending changes.
    Shared()->FlushIfDirty();
    Shared() = std::make_unique<Prefs>(dataDir);
    return *Shared();
}

void Prefs::RemoveLeftovers() const
{
    // Temporaries of a game killed while it saved. The data folder belongs to one running game,
    // so none of them is being written now.
    RemoveAtomicLeftovers(path_);
}

void Prefs::Load()
{
    RemoveLeftovers();
    std::error_code ec;
    auto status = std::filesystem::status(path_, ec);
    if (!std::filesystem::exists(status)) {
        return; // A first run: nothing stored yet.
    }
    // A directory of that name is moved away as well, so that it does not block later writes.
    if (!std::filesystem::is_regular_file(status)) {
        SetAside("is not a file");
        return;
    }
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    if (in.is_open()) {
        text << in.rdbuf();
    }
    if (!in.is_open() || in.bad()) {
        SetAside("cannot be read");
        return;
    }
    const std::string content = text.str();
    // Measured on the raw text, so that a file nested too deeply never reaches the parser.
    const bool tooDeep = json::NestedTooDeep(content);
    // With exceptions off, a syntax error also yields a discarded value, so both failures meet in
    // the test below. An empty file ends there too, as invalid JSON.
    FileJson root = tooDeep ? FileJson(FileJson::value_t::discarded) : FileJson::parse(content, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        SetAside(tooDeep ? "is nested deeper than " + std::to_string(json::MaxDepth) + " levels"
                 : root.is_discarded() ? "is not valid JSON"
                                       : "is not a JSON object");
        return;
    }
    int unreadable = 0;
    for (const auto& [key, value] : root.items()) {
        if (auto entry = ReadEntry(value)) {
            // Keys arrive in ascending order, so the end is the right place for each and no search
            // of the map is needed.
            entries_.emplace_hint(entries_.end(), key, std::move(*entry));
        } else {
            ++unreadable;
        }
    }
    if (unreadable > 0) {
        SetAside(Format("has {0} unreadable entries (kept the other {1})", unreadable, entries_.size()));
        // Write the readable entries back so the next start finds a clean file.
        dirty_ = true;
    }
}

// Renames the file beside itself and leaves the entries in memory alone, which lets Load call it
// after keeping the readable ones. A failed rename is only logged.
void Prefs::SetAside(const std::string& reason)
{
    std::filesystem::path aside = path_;
    aside += ".damaged-" + LocalStamp();
    std::filesystem::path candidate = aside;
    // The stamp changes once a second, so a second damaged file within the same second gets "-2",
    // the next "-3", instead of replacing the earlier one.
    for (int n = 2; std::filesystem::exists(candidate); ++n) {
        candidate = aside;
        candidate += "-" + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(path_, candidate, ec);
    if (ec) {
        Log::Error(Format("prefs: {0} {1} and cannot be set aside ({2}); starting with defaults", path_.string(),
                          reason, ec.message()));
        return;
    }
    Log::Warning(Format("prefs: {0} {1}; set aside as {2}", path_.string(), reason, candidate.filename().string()));
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t fallback) const
{
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        return fallback;
    }
    // Gives null when the key holds a text, which leads to the fallback rather than to an
    // exception.
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const
{
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        return std::string(fallback);
    }
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(fallback);
}

// The one path for both setters. Storing an equal value leaves the flag alone, so code that sets
// the same value every frame causes no writes. The kind is part of the comparison: the integer 5
// replaces the text "5".
void Prefs::Store(std::string_view key, Entry entry)
{
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(entry));
    } else if (it->second != entry) {
        it->second = std::move(entry);
    } else {
        return;
    }
    dirty_ = true;
}

void Prefs::SetInt(std::string_view key, std::int32_t value) { Store(key, Entry{value}); }

void Prefs::SetString(std::string_view key, std::string_view value) { Store(key, Entry{std::string(value)}); }

bool Prefs::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void Prefs::DeleteKey(std::string_view key)
{
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        entries_.erase(it);
        dirty_ = true;
    }
}

void Prefs::DeleteAll()
{
    if (!entries_.empty()) {
        entries_.clear();
        dirty_ = true;
    }
}

bool Prefs::Flush()
{
    if (!dirty_) {
        return true;
    }
    // A memory-only store has nowhere to write, so its changes count as saved.
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    FileJson root = FileJson::object();
    for (const auto& [key, entry] : entries_) {
        FileJson item = FileJson::object();
        if (const auto* number = std::get_if<std::int32_t>(&entry)) {
            item[IntTag] = *number;
        } else {
            item[TextTag] = std::get<std::string>(entry);
        }
        root.emplace(key, std::move(item));
    }
    // A text that is not valid UTF-8 is written with replacement characters rather than lost.
    std::string text = root.dump(2, ' ', false, FileJson::error_handler_t::replace) + "\n";
    std::string error;
    if (!WriteFileAtomically(path_, text, &error)) {
        // The main loop retries every frame; one line per run of failures is enough.
        if (failedWrites_++ == 0) {
            Log::Error("prefs: not saved, will retry: " + error);
            TellSaveFailed();
        }
        return false;
    }
    if (failedWrites_ > 0) {
        Log::Info(Format("prefs: saved after {0} failed attempts", failedWrites_));
        failedWrites_ = 0;
    }
    // Lowered only after a good write; the early return above leaves it raised, which is what
    // makes the next flush try again.
    dirty_ = false;
    return true;
}

bool Prefs::FlushIfDirty() { return dirty_ && Flush(); }

// Unlike the file, the result carries no kind tags: an entry saved as {"coin": {"int": 5}} appears
// as "coin": 5.
json::Value Prefs::Dump() const
{
    json::Value out = json::Value::object();
    // The keys are unique already: appended straight, not looked up one by one.
    auto& members = static_cast<json::Value::object_t::Container&>(out.get_ref<json::Value::object_t&>());
    members.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) {
        std::visit([&, &name = key](const auto& value) { members.emplace_back(name, json::Value(value)); }, entry);
    }
    return out;
}

void Prefs::SetSaveFailedAction(std::function<void()> action) { SaveFailedAction() = std::move(action); }

void Prefs::TellSaveFailed()
{
    if (SaveFailedAction()) {
        SaveFailedAction()();
    }
}

// Static, so one action serves every store and stays in place when Open swaps the shared one. An
// empty action means nobody is told.
std::function<void()>& Prefs::SaveFailedAction()
{
    static std::function<void()> action;
    return action;
}

} // namespace tw
