/*
 * Turns a resource name without an extension into a file and reads its text. LoadText goes through
 * Find, which checks the name, then searches the overlay folder and after it the root. The shared
 * instance starts with both folders empty and finds nothing until one is set.
 */
#include "engine/platform/Resources.h"

#include "engine/core/Log.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace tw {
namespace {

// Lower is better.
int ExtensionRank(const std::filesystem::path& file)
{
    auto extension = file.extension();
    if (extension == ".json") {
        return 0;
    }
    return extension == ".txt" ? 1 : 2;
}

// The best file under `folder` for a checked name, if any.
std::optional<std::filesystem::path> FindIn(const std::filesystem::path& folder, std::string_view name)
{
    if (folder.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path wanted = folder / std::filesystem::path(name);
    const std::filesystem::path leaf = wanted.filename();
    std::error_code ec;
    std::vector<std::filesystem::path> matches;
    // A folder that does not exist yields an empty loop through the error code, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(wanted.parent_path(), ec)) {
        const auto& file = entry.path();
        // The first test allows a name that spells out its extension. The stem drops only the last
        // one, so "normal_3" matches "normal_3.json" but not "normal_3.old.json".
        if ((file.filename() == leaf || file.stem() == leaf) && entry.is_regular_file(ec)) {
            matches.push_back(file);
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    auto best = matches.front();
    for (const auto& file : matches) {
        int rank = ExtensionRank(file);
        int bestRank = ExtensionRank(best);
        // Directory order is unspecified, so equal ranks are settled by file name to give the same
        // answer on every machine.
        if (rank < bestRank || (rank == bestRank && file.filename() < best.filename())) {
            best = file;
        }
    }
    return best;
}

} // namespace

Resources::Resources(std::filesystem::path root, std::filesystem::path overlay)
    : root_(std::move(root)), overlay_(std::move(overlay))
{
}

Resources& Resources::Instance()
{
    static Resources resources;
    return resources;
}

bool Resources::IsSafeName(std::string_view name)
{
    // Joining a folder with an absolute path would discard the folder, hence the test for a
    // leading slash.
    if (name.empty() || name.front() == '/' || name.back() == '/' || name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        std::string_view segment = name.substr(start, end - start);
        // Whole segments are compared: "a/../b" and "a//b" are refused, while "a..b" passes.
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view name) const
{
    if (!IsSafeName(name)) {
        Log::Warning("resources: refused the name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    // Any match here wins, even a ".txt" over a ".json" in the root.
    if (auto found = FindIn(overlay_, name)) {
        return found;
    }
    return FindIn(root_, name);
}

std::optional<std::string> Resources::LoadText(std::string_view name) const
{
    auto path = Find(name);
    if (!path) {
        return std::nullopt;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(*path, error);
    // Exactly 16777216 bytes still passes. If the size cannot be read, opening the file decides.
    if (!error && size > MaxTextBytes) {
        Log::Error("resources: " + path->string() + " is " + std::to_string(size) + " bytes, more than the " +
                   std::to_string(MaxTextBytes) + " a resource may have; not read");
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    if (in.is_open()) {
        text << in.rdbuf();
    }
    if (!in.is_open() || in.bad()) {
        Log::Error("resources: cannot read " + path->string());
        return std::nullopt;
    }
    std::string content = std::move(text).str();
    // Parsers further on would take these three bytes for content.
    if (content.starts_with("\xEF\xBB\xBF")) {
        content.erase(0, 3);
    }
    return content;
}

} // namespace tw
