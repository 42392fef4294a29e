/*
 * Checks that JSON, byte records and settings answer damaged or mistyped input with a fallback, so
 * that callers need no checks of their own. The JSON and byte tests work on values in memory,
 * while the settings test writes a file and restarts so that it is read anew.
 */
#include "framework/helper/ByteReader.h"
#include "framework/helper/ByteWriter.h"
#include "framework/helper/Json.h"
#include "framework/helper/Settings.h"
#include "support/StorageTest.h"

namespace {

// A number counts as an int only if it is whole and fits: 0.5 is not cut to 0, 5000000000 is too
// large, and the text "7" is not converted. Likewise 1e300 does not fit a float. The leading byte
// order mark is skipped.
TEST(Json, AMistypedOrMissingMemberGivesTheFallback) {
    const Json json = Json::parse("\xEF\xBB\xBF"
                                  R"({"int": 3, "real": 0.5, "huge": 1e300, "long": 5000000000, "text": "7",
                                      "list": [1, "x", 2.5, [9], 4]})");
    EXPECT_EQ(json["int"].asInt(), 3);
    for (const char* member : {"real", "long", "text", "list", "absent"})
        EXPECT_EQ(json[member].asInt(-1), -1) << member;
    EXPECT_TRUE(json["real"].isReal());
    EXPECT_FALSE(json["int"].isReal());
    EXPECT_EQ(json["huge"].asFloat(2), 2);
    EXPECT_EQ(json["int"].asString("none"), "none");
    EXPECT_TRUE(json["int"].asBool(true));
    // Elements that are not ints are left out rather than replaced, so positions in the result may
    // differ from those in the list.
    EXPECT_EQ(json["list"].asInts(), (std::vector{1, 4}));
    EXPECT_TRUE(json["list"]["deeper"]["still"].elements().empty());
}

TEST(Json, WhatIsNotJsonIsNull) {
    // The half million open brackets would exhaust the stack if each level were parsed by a nested
    // call without a limit.
    for (const std::string& text : {std::string(), std::string(R"({"a": [1, 2)"), std::string(500000, '[')})
        EXPECT_TRUE(Json::parse(text).isNull());
}

TEST(Json, AMemberOutlivesTheValueItCameFrom) {
    // The parsed value is a temporary that is gone after this line, so the member must keep its
    // data alive itself.
    const Json member = Json::parse(R"({"a": {"b": "a text too long to be kept inside its value"}})")["a"];
    EXPECT_EQ(member["b"].asString(), "a text too long to be kept inside its value");
}

TEST(ByteRecords, AreLittleEndianAndNeverReadPastTheirEnd) {
    ByteWriter writer;
    writer.int32(1234);
    writer.int16(-2);
    writer.zeros(1);
    writer.int8(-1);
    writer.int16(0x0102);
    // The lowest byte comes first: 1234 is 0x04D2 and gives D2 04 00 00, and -2 gives FE FF.
    ASSERT_EQ(writer.bytes(), (engine::Bytes{0xD2, 0x04, 0, 0, 0xFE, 0xFF, 0, 0xFF, 2, 1}));

    ByteReader reader(writer.bytes());
    EXPECT_EQ(reader.int32(), 1234);
    EXPECT_EQ(reader.int16(), -2);
    reader.skip(1);
    EXPECT_EQ(reader.int8(), -1);
    EXPECT_TRUE(reader.ok());
    // Eight of the ten bytes are read, so four more do not fit and the result is 0. The next int8
    // also gives 0, although the two bytes left are 2 and 1: after a failed read nothing more is
    // delivered.
    EXPECT_EQ(reader.int32(), 0);
    EXPECT_EQ(reader.int8(), 0);
    EXPECT_FALSE(reader.ok());
}

using SettingsTest = StorageTest;

TEST_F(SettingsTest, AMistypedSettingIsEmptyAndMovesNoOther) {
    EXPECT_EQ(Settings::get().termsUrl, "");

    data.write("config/settings.json", R"({"termsUrl": "https://example.org/terms", "privacyUrl": 5,
        "achievementIds": ["jan", null, "mar"], "attributionTokens": {"thirdGame": "abc123"}})");
    restart();
    EXPECT_EQ(Settings::get().termsUrl, "https://example.org/terms");
    EXPECT_EQ(Settings::get().privacyUrl, "");
    // The null becomes an empty text instead of being dropped, which keeps "mar" at index 2.
    EXPECT_EQ(Settings::get().achievementIds, (std::vector<std::string>{"jan", "", "mar"}));
    EXPECT_EQ(Settings::get().attributionTokens.thirdGame, "abc123");
}

} // namespace
