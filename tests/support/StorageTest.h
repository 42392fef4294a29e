// The fixture for what needs files and no screen: an empty packaged root, an empty writable folder that is
// searched first, and the log. Every engine instance is destroyed when the test ends.
#pragma once

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

class StorageTest : public testing::Test {
protected:
    StorageTest();
    ~StorageTest() override;

    // Ends the run and begins another in the same folders.
    void restart();

    TempFolder packaged;
    TempFolder data;
    LogCapture log;
};
