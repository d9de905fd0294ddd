#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// Packaged content by name. "maps/normal_3" is the file "maps/normal_3.<any extension>" under
// the assets folder; when several exist, ".json" wins, then ".txt", then the rest by name. An
// overlay folder, when set, is searched first, so testers can swap single files in.
class Resources {
public:
    Resources() = default;
    explicit Resources(std::filesystem::path root, std::filesystem::path overlay = {});

    // The process-wide instance the game loads through.
    static Resources& Instance();

    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    void SetOverlay(std::filesystem::path overlay) { overlay_ = std::move(overlay); }
    const std::filesystem::path& Root() const { return root_; }

    // Names come from data and scripts: one that is absolute or climbs out with ".." is refused
    // with a log line.
    std::optional<std::filesystem::path> Find(std::string_view name) const;
    // Far above any level, catalogue or language file; a larger file is damage, not content.
    static constexpr std::uintmax_t MaxTextBytes = 16 * 1024 * 1024;

    // The file's text, without a leading UTF-8 byte order mark; a file over MaxTextBytes is a
    // log line and nothing.
    std::optional<std::string> LoadText(std::string_view name) const;

    static bool IsSafeName(std::string_view name);

private:
    std::filesystem::path root_;
    std::filesystem::path overlay_;
};

} // namespace tw
