/*
 * Tests the mapping between C++ records and JSON text. A record lists its members in JsonFields;
 * Write follows that list to make the text, and Read fills a record from text or returns nothing,
 * with a message that says where it failed. The small records here exist to bring together
 * nesting, enums, narrow integers and optional members. The last test covers the depth limit that
 * applies before a text is parsed.
 */
#include "engine/platform/Json.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tw {
namespace {

// Enums travel as their number, so Dark is written as 2.
enum class Shade { Light = 1, Dark = 2 };

struct Cell {
    int x = 0;
    std::string key;
    bool locked = false;
    // The order of this tuple is the order of the members in the written text.
    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(Cell, x), TW_JSON_FIELD(Cell, key), TW_JSON_FIELD(Cell, locked)};
    }
};

struct Sheet {
    // These initial values are what a record keeps for members that the text leaves out.
    std::string version = "1";
    float scale = 1.0f;
    Shade shade = Shade::Light;
    std::vector<Cell> cells;
    std::vector<int> marks;
    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(Sheet, version), TW_JSON_FIELD(Sheet, scale), TW_JSON_FIELD(Sheet, shade),
                          TW_JSON_FIELD(Sheet, cells), TW_JSON_FIELD(Sheet, marks)};
    }
};

// Narrow members for the range checks: tiny holds -128 to 127 and count holds 0 to 4294967295.
struct Small {
    std::int8_t tiny = 0;
    std::uint32_t count = 0;
    static constexpr auto JsonFields() { return std::tuple{TW_JSON_FIELD(Small, tiny), TW_JSON_FIELD(Small, count)}; }
};

TEST(Json, NestedRecordRoundTripsInDeclarationOrder)
{
    // 0.5 is exact in binary, so the float prints without stray digits.
    Sheet sheet{"2", 0.5f, Shade::Dark, {{1, "#FF0000", true}, {2, "", false}}, {3, 1, 2}};
    std::string text = json::Write(sheet);
    EXPECT_EQ(text, R"({"version":"2","scale":0.5,"shade":2,"cells":[{"x":1,"key":"#FF0000","locked":true},)"
                    R"({"x":2,"key":"","locked":false}],"marks":[3,1,2]})");
    auto back = json::Read<Sheet>(text);
    ASSERT_TRUE(back);
    // Comparing texts covers all members without needing an equality operator on the records.
    EXPECT_EQ(json::Write(*back), text);
}

TEST(Json, MissingMembersKeepDefaults)
{
    // Defaults apply at each level: the sheet keeps its version, and the cell with only x keeps
    // its empty key.
    auto sheet = json::Read<Sheet>(R"({"cells":[{"x":4}]})");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->version, "1");
    EXPECT_EQ(sheet->shade, Shade::Light);
    ASSERT_EQ(sheet->cells.size(), 1u);
    EXPECT_EQ(sheet->cells[0].x, 4);
    EXPECT_EQ(sheet->cells[0].key, "");
    EXPECT_FALSE(sheet->cells[0].locked);
}

TEST(Json, WrongTypeNamesWhereItIs)
{
    struct Case {
        const char* text;
        const char* error;
    };
    // The path starts at $ for the root and adds .name for a member and [index], counted from 0,
    // for an element, so the second cell's x is $.cells[1].x.
    const Case cases[] = {
        {R"({"cells":[{"x":1},{"x":"2"}]})", "$.cells[1].x: expected an integer, found string"},
        {R"({"cells":[{"locked":1}]})", "$.cells[0].locked: expected true or false, found number"},
        {R"({"cells":{}})", "$.cells: expected an array, found object"},
        {R"({"version":3})", "$.version: expected a text, found number"},
        {R"({"marks":[1.5]})", "$.marks[0]: expected an integer, found number"},
        {R"({"scale":"big"})", "$.scale: expected a number, found string"},
        {R"([1])", "$: expected an object, found array"},
        {R"({"cells":[null]})", "$.cells[0]: expected an object, found null"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(json::Read<Sheet>(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(Json, NumbersTheFieldCannotHoldAreErrors)
{
    // The first four lie one past a limit. Cut down to 32 bits, 4294967296 would become 0 and the
    // last value 4294967295, both of which look valid.
    const char* outOfRange[] = {R"({"tiny":128})", R"({"tiny":-129})", R"({"count":-1})",
                                R"({"count":4294967296})", R"({"count":18446744073709551615})"};
    for (const char* text : outOfRange) {
        std::string error;
        EXPECT_FALSE(json::Read<Small>(text, &error)) << text;
        EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    }
    auto edge = json::Read<Small>(R"({"tiny":-128,"count":4294967295})");
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->tiny, -128);
    EXPECT_EQ(edge->count, 4294967295u);
}

TEST(Json, NullAndInvalidTextGiveNothing)
{
    // The text null is valid JSON but holds no object; the others do not parse. Read may be called
    // without a place for the message.
    const char* texts[] = {"null", "", "{", "{\"cells\":[]} trailing", "not json"};
    for (const char* text : texts) {
        EXPECT_FALSE(json::Read<Sheet>(text)) << text;
    }
}

// x is written even when it is 0, while the optional members are left out when they hold 0 or an
// empty text.
struct Tagged {
    int x = 0;
    int count = 0;
    std::string tag;
    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(Tagged, x), TW_JSON_OPTIONAL_FIELD(Tagged, count),
                          TW_JSON_OPTIONAL_FIELD(Tagged, tag)};
    }
};

TEST(Json, OptionalFieldsAreWrittenOnlyWhenSet)
{
    const std::pair<Tagged, const char*> cases[] = {
        {{0, 0, ""}, R"({"x":0})"},
        {{1, 3, ""}, R"({"x":1,"count":3})"},
        {{1, 0, "#FF0000"}, R"({"x":1,"tag":"#FF0000"})"},
        {{1, -2, "a"}, R"({"x":1,"count":-2,"tag":"a"})"},
    };
    for (const auto& [record, text] : cases) {
        EXPECT_EQ(json::Write(record), text);
        auto back = json::Read<Tagged>(text);
        ASSERT_TRUE(back) << text;
        // A member left out on writing comes back as its default, so skipping it loses nothing.
        EXPECT_EQ(back->count, record.count);
        EXPECT_EQ(back->tag, record.tag);
    }
}

TEST(Json, InvalidUtf8TextIsWrittenNotThrown)
{
    // The byte 0xff never occurs in valid UTF-8, and the JSON library's dump throws on it by
    // default.
    Cell cell{1, "bad \xff byte", false};
    std::string text;
    ASSERT_NO_THROW(text = json::Write(cell));
    // Only a readable result is required; the bad byte need not come back unchanged.
    EXPECT_TRUE(json::Read<Cell>(text));
}

} // namespace
} // namespace tw

namespace tw {
namespace {

// Wraps inner in depth pairs of brackets: depth 2 with "1" gives "[[1]]".
std::string Nested(std::size_t depth, const std::string& inner = "")
{
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

} // namespace

TEST(Json, DeeplyNestedTextIsRefusedNotParsed)
{
    // A hostile file nested this deep once exhausted the stack when the value was copied or written.
    for (std::size_t depth : {65u, 10'000u, 100'000u}) {
        SCOPED_TRACE(depth);
        std::string error;
        EXPECT_TRUE(json::Parse(Nested(depth), &error).is_discarded());
        EXPECT_EQ(error, "nested deeper than 64 levels");
        // Cleared so that the next check sees the message of its own call.
        error.clear();
        EXPECT_FALSE(json::Read<Sheet>("{\"marks\":" + Nested(depth) + "}", &error));
        EXPECT_EQ(error, "nested deeper than 64 levels");
    }
    EXPECT_FALSE(json::Parse(Nested(64)).is_discarded()) << "64 levels are still read";
    EXPECT_FALSE(json::Parse("{\"key\":\"" + std::string(1000, '[') + "\"}").is_discarded())
        << "brackets inside a text are not nesting";
    // The escaped quote does not end the text; a scan that took it for the end would count the
    // brackets after it as nesting.
    EXPECT_FALSE(json::Parse(R"({"key":"\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})").is_discarded());
}

} // namespace tw
