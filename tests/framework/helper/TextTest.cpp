/*
 * Checks the text helpers: splitting, number formatting and parsing, Base64 and the CSV reader.
 * Most cases are tables of input and expected output, with the odd inputs placed beside the
 * ordinary ones.
 */
#include "framework/helper/Base64.h"
#include "framework/helper/GCCsvHelper.h"
#include "framework/helper/TextUtils.h"
#include "support/StorageTest.h"

#include <climits>

namespace {

using Texts = std::vector<std::string>;

TEST(Text, SplitKeepsEmptyPiecesAndMatchesTheWholeDelimiter) {
    EXPECT_EQ(split("2024,3,7", ","), (Texts{"2024", "3", "7"}));
    EXPECT_EQ(split(",a,,b,", ","), (Texts{"", "a", "", "b", ""}));
    EXPECT_EQ(split("", ";"), Texts{""});
    // Both bars are characters of several bytes that begin with the same byte, so comparing less
    // than the whole delimiter would also cut at the other bar.
    EXPECT_EQ(split("a┃b╏c", "╏"), (Texts{"a┃b", "c"}));
    EXPECT_EQ(split("abc", ""), Texts{"abc"});
}

TEST(Text, NumbersAreGroupedByThree) {
    const std::pair<int, const char*> cases[] = {
        {-30, "0"}, {0, "0"}, {999, "999"}, {2005, "2,005"}, {100000, "100,000"}, {INT_MAX, "2,147,483,647"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(splitSpecNumber(value), text);
}

TEST(Text, ToIntForgivesWhatParseIntRefuses) {
    // The columns are the text, the result of toInt and that of parseInt. toInt skips a leading
    // blank, stops at the first other character and clamps to INT_MAX, while parseInt takes the
    // whole text or nothing.
    const std::tuple<const char*, int, std::optional<int>> cases[] = {
        {"-12", -12, -12}, {" 7x", 7, {}}, {"7x", 7, {}}, {"", 0, {}}, {"99999999999999999999", INT_MAX, {}},
    };
    for (const auto& [text, forgiven, strict] : cases) {
        EXPECT_EQ(toInt(text), forgiven) << text;
        EXPECT_EQ(parseInt(text), strict) << text;
    }
}

TEST(Base64, MatchesTheStandardAndStopsAtTheFirstStrangeCharacter) {
    // The length of 4 is given because the bytes contain a zero, which would otherwise end the
    // string.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xFF\0\xFE\xFB", 4}, "/wD++w=="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(veskSaveData(bytes.data(), bytes.size()), text);
        EXPECT_EQ(veskParseData(text), bytes);
    }
    EXPECT_EQ(veskParseData("Zm8=Zm9v"), "fo");
    // Of the five characters before the blank, four make "foo". The fifth holds just 6 bits, too
    // few for a byte, and is dropped.
    EXPECT_EQ(veskParseData("Zm9vY mFy"), "foo");
}

using CsvTest = StorageTest;

TEST_F(CsvTest, ReadsQuotedAndEmptyFieldsAndSkipsBlankLines) {
    packaged.write("table.csv", "a,\"b,c\",d\r\n\n\nx,\n\r\n\"q\"junk,\"open,end");
    GCCsvHelper table;
    EXPECT_FALSE(table.openAndResolveFile("other.csv"));
    ASSERT_TRUE(table.openAndResolveFile("table.csv"));

    // One row and one column more than the table has are read, and both must give empty text. The
    // line holding only a carriage return is a row of its own, text after a closing quote is
    // dropped, and an open quote runs to the end.
    Texts rows(table.rowCount() + 1);
    for (unsigned row = 0; row < rows.size(); ++row)
        for (unsigned column = 0; column <= table.columnCount(); ++column)
            rows[row] += table.getData(row, column) + std::string("|");
    EXPECT_EQ(rows, (Texts{"a|b,c|d||", "x||||", "||||", "q|open,end|||", "||||"}));
}

} // namespace
