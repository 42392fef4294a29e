/*
 * Parses small texts with PropertyList::parse and checks the two halves of its contract: a
 * malformed text gives no tree at all, while a well-formed one is read leniently, a wrong kind or
 * an absent key giving a fallback.
 */
#include "engine/storage/PropertyList.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(PropertyListTest, ReadsATreeAndFallsBackWhereTheKindIsWrong) {
    const auto root = PropertyList::parse(R"(<?xml version="1.0"?><!DOCTYPE plist><plist><dict>
        <key>frames</key><dict><key>a.png</key><string>{{1,2}, {30,-4.5}}</string></dict>
        <key>list</key><array><true/><integer>-3</integer><real>1e30</real><string>0.5</string></array>
        </dict></plist>)");
    ASSERT_TRUE(root);
    const PropertyList& frame = (*root)["frames"].items().at(0);
    EXPECT_EQ(frame.key(), "a.png");
    EXPECT_EQ(frame.asFloats(), (std::vector<float>{1, 2, 30, -4.5f}));
    EXPECT_EQ(frame.asInt(7), 7);

    const auto& list = (*root)["list"].items();
    EXPECT_TRUE(list.at(0).asBool());
    EXPECT_EQ(list.at(1).asInt(), -3);
    // 1e30 is a valid real but far beyond the range of int, so the fallback 7 comes back instead
    // of a cast that overflows.
    EXPECT_EQ(list.at(2).asInt(7), 7);
    EXPECT_EQ(list.at(3).asFloat(), 0.5f);
    EXPECT_TRUE((*root)["absent"]["deeper"].isNull());
}

TEST(PropertyListTest, RefusesWhatIsMalformed) {
    // 100000 arrays that never close: a parser that recursed once per level without a limit could
    // run out of stack here instead of returning a failure.
    std::string bottomless = "<plist>";
    for (int i = 0; i < 100000; ++i)
        bottomless += "<array>";
    const std::string cases[] = {"",
                                 "<dict/>",
                                 "<plist/>",
                                 "<plist><dict><key>a</key><true/>",
                                 "<plist><dict><key>a</key></dict></plist>",
                                 "<plist><dict><true/><true/></dict></plist>",
                                 "<plist><real>nan</real></plist>",
                                 "<plist><thing/></plist>",
                                 bottomless};
    for (const std::string& text : cases)
        EXPECT_FALSE(PropertyList::parse(text)) << text.substr(0, 60);
}
