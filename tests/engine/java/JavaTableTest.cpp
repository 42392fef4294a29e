/*
 * Checks the table that answers Java calls with prepared values, and how Device reads through it
 * while it is installed.
 */
#include "engine/java/JavaTable.h"

#include "engine/java/Device.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(JavaTableTest, AnswersInTheTypeOfTheSignature) {
    JavaTable table;
    const auto remote = [&](const char* result, const char* key) {
        return table.call({"a/B", "remote", std::string("(Ljava/lang/String;)") + result, {key}});
    };
    EXPECT_EQ(remote("F", "rate"), JavaValue(0.0f));

    table.answer("remote", 1);
    table.answer("remote:rate", 3);
    // The answer for the name with its argument, 3, goes before the one for the name alone, 1,
    // which becomes true where a boolean is asked for.
    EXPECT_EQ(remote("F", "rate"), JavaValue(3.0f));
    EXPECT_EQ(remote("Z", "other"), JavaValue(true));
    EXPECT_EQ(remote("Ljava/lang/String;", "other"), JavaValue(""));

    table.makeMissing("a/B");
    EXPECT_FALSE(remote("F", "rate"));
}

TEST(JavaTableTest, TheDeviceHasALanguageOnlyWhileAJavaPartIsInstalled) {
    JavaTable table;
    table.answer("getCurrentLanguage", "fil");
    installJava(&table);
    EXPECT_EQ(Device::language(), "fi");
    // The table is a local, so it is uninstalled before it goes out of scope.
    installJava(nullptr);
    EXPECT_EQ(Device::language(), "");
}
