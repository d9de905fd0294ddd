// levelcheck [--normal | --puzzle] FILE_OR_FOLDER...
// Checks level files; prints one line per fault and exits 1 when there is any.
#include "src/levelcheck/LevelCheck.h"
#include "tools/levelkit/LevelFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::levels;

int main(int argc, char** argv)
{
    // Applied after the whole command line is read, so the option covers files named before it as
    // well; if both are given, the last one wins.
    std::optional<Config::GameModel> forced;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--normal") {
            forced = Config::GameModel::Normal;
        } else if (arg == "--puzzle") {
            forced = Config::GameModel::Puzzle;
        } else if (fs::is_directory(arg)) {
            std::vector<fs::path> found;
            for (const auto& entry : fs::directory_iterator(arg)) {
                if (entry.path().extension() == ".json") {
                    found.push_back(entry.path());
                }
            }
            // Folders are listed in no fixed order. Sorting within each folder makes the output
            // repeatable, while the arguments keep their own order.
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else {
            files.emplace_back(arg);
        }
    }
    // Also reached when the only folders given hold no .json files.
    if (files.empty()) {
        std::fprintf(stderr, "usage: levelcheck [--normal | --puzzle] FILE_OR_FOLDER...\n");
        return 2;
    }
    int faults = 0;
    for (const fs::path& file : files) {
        const auto text = ReadTextFile(file);
        if (!text) {
            std::printf("%s: cannot be read\n", file.string().c_str());
            // An unreadable file counts as a fault, so it cannot pass unnoticed in the exit
            // status.
            ++faults;
            continue;
        }
        // Without a forced kind, each file's name decides how it is checked.
        for (const Fault& fault : CheckLevelText(*text, forced.value_or(KindFromFileName(file.string())))) {
            std::printf("%s\n", FormatFault(file.string(), fault).c_str());
            ++faults;
        }
    }
    std::printf("levelcheck: %zu files, %d faults\n", files.size(), faults);
    return faults == 0 ? 0 : 1;
}
