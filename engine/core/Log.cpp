#include "engine/core/Log.h"

#include "engine/core/DiskRoom.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>

namespace tw {
namespace {

struct LogState {
    std::ofstream file;
    std::filesystem::path path;
    std::uintmax_t size = 0;
    std::uintmax_t limit = Log::DefaultFileLimit;
    std::uintmax_t reserve = SaveReserveBytes;
    // Bytes written since the disk's free room was last looked at, and what it said.
    std::uintmax_t unchecked = 0;
    bool roomy = true;
    bool echo = true;
    std::deque<std::string> recent;
    std::map<int, Log::Listener> listeners;
    int nextListener = 1;
};

LogState& State()
{
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Warning: return "[warn] ";
    case LogLevel::Error: return "[error] ";
    case LogLevel::Info: break;
    }
    return "";
}

// The full file becomes "<name>.1" (replacing the one before) and a fresh file starts, so a
// long session keeps at most two files' worth of log.
void Rotate(LogState& s)
{
    s.file.close();
    KeepAsOld(s.path);
    s.file.clear();
    s.file.open(s.path, std::ios::app);
    std::error_code ec;
    s.size = std::filesystem::file_size(s.path, ec);
    if (ec) {
        s.size = 0;
    }
}

// Looked at once per this many bytes: often enough that a line cannot eat the reserve.
constexpr std::uintmax_t RoomCheckBytes = 16 * 1024;

bool HasRoom(LogState& s, std::uintmax_t bytes)
{
    if (s.unchecked == 0 || s.unchecked + bytes > RoomCheckBytes) {
        s.roomy = LeavesRoom(s.path.parent_path(), RoomCheckBytes, s.reserve);
        s.unchecked = 0;
    }
    s.unchecked += bytes;
    return s.roomy;
}

} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message)
{
    auto& s = State();
    std::string line = Prefix(level);
    // One message is one line, whatever the caller passed in.
    for (char c : message) {
        line.push_back(c == '\n' || c == '\r' ? ' ' : c);
    }
    if (s.echo) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (s.file.is_open() && HasRoom(s, line.size() + 1)) {
        if (s.size > 0 && s.size + line.size() + 1 > s.limit) {
            Rotate(s);
        }
        s.file << line << '\n';
        s.file.flush();
        s.size += line.size() + 1;
    }
    s.recent.push_back(line);
    if (s.recent.size() > RecentCapacity) {
        s.recent.pop_front();
    }
    // Copy so that a listener may remove itself.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) {
        listener(level, message);
    }
}

void Log::SetFile(const std::filesystem::path& path, std::uintmax_t limitBytes, std::uintmax_t reserveBytes)
{
    auto& s = State();
    s.reserve = reserveBytes;
    s.unchecked = 0;
    s.file.close();
    s.file.clear();
    s.path = path;
    s.limit = limitBytes;
    s.file.open(path, std::ios::app);
    std::error_code ec;
    s.size = std::filesystem::file_size(path, ec);
    if (ec) {
        s.size = 0;
    }
    if (s.file.is_open() && s.size >= s.limit) {
        Rotate(s);
    }
    if (!s.file.is_open()) {
        Warning("log: cannot open " + path.string() + ", logging to stderr only");
    }
}

void Log::SetEcho(bool toStderr) { State().echo = toStderr; }

const std::deque<std::string>& Log::Recent() { return State().recent; }

void Log::ClearRecent() { State().recent.clear(); }

int Log::AddListener(Listener listener)
{
    auto& s = State();
    int id = s.nextListener++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

} // namespace tw
