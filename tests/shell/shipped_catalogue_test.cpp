// The shipped catalogues against the code and the language files.
#include "engine/platform/Json.h"
#include "src/profile/Catalogues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace tw {
namespace {

namespace fs = std::filesystem;

const fs::path Source = TW_SOURCE_DIR;

// Binary mode keeps the "\r\n" line ends that TextOf searches for. A file that cannot be opened
// gives an empty string.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses EXPECT because an ASSERT cannot return from a function with a result. After a failed read
// the caller gets an empty record and carries on.
template <typename T>
T ReadCatalogue(const char* name)
{
    std::string error;
    auto record = json::Read<T>(ReadFile(Source / "assets/config" / name), &error);
    EXPECT_TRUE(record.has_value()) << name << ": " << error;
    return record.value_or(T{});
}

// The text of `key` in a language file, or nothing.
std::optional<std::string> TextOf(const std::string& file, const std::string& key)
{
    // The leading line end lets a key match only at the start of a line, not inside another key.
    // The search puts one before the file too, so the first line can match.
    const std::string start = "\r\n" + key + "==";
    std::size_t at = ("\r\n" + file).find(start);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // The 2 takes off that added line end. For "ab==hi", `start` has 6 characters and is found at
    // 0, so the text begins at 4.
    std::size_t from = at + start.size() - 2;
    return file.substr(from, file.find("\r\n", from) - from);
}

TEST(ShippedTasks, OneTaskPerReportedTypeAndOneSummaryEachDescribedInBothLanguages)
{
    const ITask catalogue = ReadCatalogue<ITask>("tasks.json");
    std::set<int> indices;
    // A multiset keeps duplicates, so a count of exactly 1 below catches both a missing type and a
    // doubled one.
    std::multiset<ITask::TaskType> types;
    const std::string files[] = {ReadFile(Source / "assets/lang/Language_En.txt"),
                                 ReadFile(Source / "assets/lang/Language_Zh.txt")};
    for (const Task& task : catalogue.tasks) {
        EXPECT_TRUE(indices.insert(task.index).second) << "index " << task.index << " twice";
        types.insert(task.tType);
        EXPECT_GT(task.condition, 0) << task.index;
        EXPECT_GT(task.amount, 0) << task.index;
        for (const std::string& file : files) {
            // Stops here when the key is missing, as the next check reads through the optional.
            auto text = TextOf(file, task.desc);
            ASSERT_TRUE(text.has_value()) << task.desc;
            EXPECT_NE(text->find("{0}"), std::string::npos) << task.desc;
        }
    }
    using T = ITask::TaskType;
    for (T type : {T::Normal, T::Puzzle, T::Ads, T::Spinwheel, T::Prop, T::Task}) {
        EXPECT_EQ(types.count(type), 1u) << "type " << static_cast<int>(type);
    }
}

} // namespace
} // namespace tw
