// The shipped catalogues against the code and the language files.
#include "engine/platform/Json.h"
#include "src/board/PieceArt.h"
#include "src/profile/Catalogues.h"
#include "tests/support/SourceFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace tw {
namespace {

namespace fs = std::filesystem;

using test::ReadFile;
using test::Source;

// Reads one catalogue from the shipped config folder. A failed read is recorded as a test failure
// with the parser's message, and the caller goes on with a default-made record instead of an empty
// optional.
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
    // Key and file both get a leading CRLF, so the key matches only at the start of a line, the
    // first line included. "Level" is thus not found inside "NextLevel==".
    const std::string start = "\r\n" + key + "==";
    std::size_t at = ("\r\n" + file).find(start);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // Less 2 for the CRLF that was put before the file. For "a==1\r\n" and key "a", the match is
    // at 0 and `start` has 5 characters, so the text begins at 3.
    std::size_t from = at + start.size() - 2;
    // On a last line without CRLF, find gives npos. The length is then huge, and substr cuts it
    // off at the end of the file.
    return file.substr(from, file.find("\r\n", from) - from);
}

// A task's `desc` is a language key, not a text, so it is looked up in both files. The multiset
// lets the final loop tell a type used twice from one used once.
TEST(ShippedTasks, OneTaskPerReportedTypeAndOneSummaryEachDescribedInBothLanguages)
{
    const ITask catalogue = ReadCatalogue<ITask>("tasks.json");
    std::set<int> indices;
    std::multiset<ITask::TaskType> types;
    const std::string files[] = {ReadFile(Source / "assets/lang/Language_En.txt"),
                                 ReadFile(Source / "assets/lang/Language_Zh.txt")};
    for (const Task& task : catalogue.tasks) {
        EXPECT_TRUE(indices.insert(task.index).second) << "index " << task.index << " twice";
        types.insert(task.tType);
        EXPECT_GT(task.condition, 0) << task.index;
        EXPECT_GT(task.amount, 0) << task.index;
        for (const std::string& file : files) {
            auto text = TextOf(file, task.desc);
            // Has to be an ASSERT: the next line dereferences the optional.
            ASSERT_TRUE(text.has_value()) << task.desc;
            EXPECT_NE(text->find("{0}"), std::string::npos) << task.desc;
        }
    }
    using T = ITask::TaskType;
    for (T type : {T::Normal, T::Puzzle, T::Ads, T::Spinwheel, T::Prop, T::Task}) {
        EXPECT_EQ(types.count(type), 1u) << "type " << static_cast<int>(type);
    }
}

// Of the pixels either turning part cuts, the share that only one of them cuts.
float Difference(const Sprite& a, const Sprite& b)
{
    const auto& pa = a.texture->pixels();
    const auto& pb = b.texture->pixels();
    if (pa.size() != pb.size() || pa.empty()) {
        // Pictures of different size cannot be compared pixel by pixel, so they count as wholly
        // different, as do empty ones.
        return 1;
    }
    int either = 0, one = 0;
    // Pixels are four bytes each, and the walk looks at the fourth, the alpha. Over 127 counts as
    // covered. Two shapes of 4 pixels sharing 2 give either = 6 and one = 4, a share of about
    // 0.67.
    for (std::size_t i = 3; i < pa.size(); i += 4) {
        const bool ca = pa[i] > 127, cb = pb[i] > 127;
        either += ca || cb;
        one += ca != cb;
    }
    // Two fully transparent pictures would divide by zero, and give 0, no difference.
    return either ? static_cast<float>(one) / static_cast<float>(either) : 0;
}

// Unlike the task types, an unlock type may occur several times but must occur at least once.
// Indices must be unique, and 0 must be among them.
TEST(ShippedSkins, EveryUnlockTypeAndATurningPartOfItsOwnForEachSkin)
{
    const ISkin catalogue = ReadCatalogue<ISkin>("skins.json");
    ASSERT_GE(catalogue.skins.size(), 8u);
    std::set<int> indices;
    std::multiset<ISkin::SkinUnlockType> types;
    bool coin500 = false, level10 = false;
    using U = ISkin::SkinUnlockType;
    for (const Skin& skin : catalogue.skins) {
        EXPECT_TRUE(indices.insert(skin.index).second) << "index " << skin.index << " twice";
        types.insert(skin.unlockType);
        coin500 = coin500 || (skin.unlockType == U::Coin && skin.condition == 500);
        level10 = level10 || (skin.unlockType == U::Normal && skin.condition == 10);
    }
    EXPECT_TRUE(indices.count(0)) << "skin 0 is every new player's";
    for (U type : {U::Normal, U::Puzzle, U::Coin, U::Ads}) {
        EXPECT_GE(types.count(type), 1u) << "unlock type " << static_cast<int>(type);
    }
    EXPECT_TRUE(coin500);
    EXPECT_TRUE(level10);
    // Told apart at a glance: any two turning parts differ over a good part of their shapes.
    for (std::size_t i = 0; i < catalogue.skins.size(); ++i) {
        // Starting at i + 1 compares each pair once and no skin with itself; 8 skins make 28
        // pairs.
        for (std::size_t j = i + 1; j < catalogue.skins.size(); ++j) {
            const auto& a = catalogue.skins[i];
            const auto& b = catalogue.skins[j];
            EXPECT_GT(Difference(*PieceArt::Skin(a.sprite), *PieceArt::Skin(b.sprite)), 0.3f)
                << a.sprite << " and " << b.sprite;
        }
    }
}

} // namespace
} // namespace tw
