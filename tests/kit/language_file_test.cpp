/*
 * Feeds short in-memory texts to ReadLanguageText and checks the table it fills, the count it
 * returns and the lines it logs. Together the cases fix the format: CRLF ends a line, the first
 * "==" parts key from text, and nothing is trimmed. A repeated key ends the reading, while a line
 * without the separator is merely passed over.
 */
#include "src/kit/LocalInit.h"

#include "tests/platform/LogCapture.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(LanguageFile, KeyAndTextAreTakenExactly)
{
    LanguageTable table;
    // The spaces around the second line's pieces belong to them: the key is " Level", so a lookup
    // of "Level" finds nothing.
    EXPECT_EQ(ReadLanguageText("Play==Play\r\n Level== Level \r\n", table), 2u);
    EXPECT_EQ(table.at("Play"), "Play");
    EXPECT_EQ(table.at(" Level"), " Level ");
    EXPECT_EQ(table.count("Level"), 0u);
}

TEST(LanguageFile, ThirdPieceIsDroppedAndEmptyPiecesCount)
{
    LanguageTable table;
    ReadLanguageText("a==first==second\r\nb==\r\n==nameless\r\n", table);
    EXPECT_EQ(table.at("a"), "first");
    EXPECT_EQ(table.at("b"), "");
    EXPECT_EQ(table.at(""), "nameless");
}

TEST(LanguageFile, LinesWithoutTheSeparatorAndEmptyLinesAreSkipped)
{
    LanguageTable table;
    // The single "=" in "x=y" is no separator, so of the six lines only "ok" is counted.
    EXPECT_EQ(ReadLanguageText("\r\nBroken\r\n\r\nx=y\r\nok==yes\r\n\r\n", table), 1u);
    EXPECT_EQ(table, (LanguageTable{{"ok", "yes"}}));
}

TEST(LanguageFile, BareLineFeedsMakeOneLine)
{
    LanguageTable table;
    // With no CRLF the whole text is one line, cut at each "==" into "a", "1\nb", "2\nc" and "3".
    // The first two become key and text, and the rest is dropped.
    ReadLanguageText("a==1\nb==2\nc==3", table);
    EXPECT_EQ(table, (LanguageTable{{"a", "1\nb"}}));
}

TEST(LanguageFile, BackslashNStaysAsWritten)
{
    LanguageTable table;
    ReadLanguageText("two==A\\nB", table);
    EXPECT_EQ(table.at("two"), "A\\nB");
}

TEST(LanguageFile, RepeatedKeyStopsReadingAndKeepsWhatCameBefore)
{
    LanguageTable table;
    test::LogCapture log;
    // Reading ends at the third line, so "c" never gets in, and the first text of "a" stands.
    EXPECT_EQ(ReadLanguageText("a==1\r\nb==2\r\na==again\r\nc==3\r\n", table), 2u);
    EXPECT_EQ(table, (LanguageTable{{"a", "1"}, {"b", "2"}}));
    EXPECT_TRUE(log.Contains("a"));
}

TEST(LanguageFile, WhatTheLoaderDropsIsOneLogLineNamingWhy)
{
    struct Case {
        const char* text;
        const char* line; // nullptr: nothing to say
    };
    // One CRLF anywhere is enough to keep the reader quiet: "a==1\r\nb==2" has an unended last
    // line and logs nothing, while "a==1" alone is reported.
    const Case cases[] = {
        {"a==1\r\nb==2\r\nb==again\r\nc==3\r\n", "重复的键：b，"},
        {"a==1\nb==2\nc==3", "没有 CRLF 换行"},
        {"a==1", "没有 CRLF 换行"},
        {"a==1\r\nb==2", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LanguageTable table;
        test::LogCapture log;
        ReadLanguageText(c.text, table);
        if (!c.line) {
            EXPECT_TRUE(log.lines.empty());
            continue;
        }
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(c.line), std::string::npos) << log.lines[0];
    }
}

TEST(LanguageFile, LeadingByteOrderMarkIsNotPartOfTheFirstKey)
{
    LanguageTable table;
    ReadLanguageText("\xEF\xBB\xBFPlay==Play\r\n", table);
    EXPECT_EQ(table.count("Play"), 1u);
}

TEST(LanguageFile, KeysAreCaseSensitive)
{
    LanguageTable table;
    ReadLanguageText("level==a\r\nLevel==b\r\n", table);
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("Level"), "b");
}

} // namespace
} // namespace tw
