/*
 * Starts and ends a run of the engine's instances over the fixture's two folders.
 */
#include "support/StorageTest.h"

#include "engine/core/Instance.h"
#include "engine/core/MainThread.h"
#include "engine/storage/Files.h"

using namespace engine;

StorageTest::StorageTest() {
    restart();
}

// This body runs before the members are destroyed, so the folders still exist while the instances
// go.
StorageTest::~StorageTest() {
    destroyInstances();
    discardPostedWork();
}

void StorageTest::restart() {
    destroyInstances();
    files().setPackagedRoot(packaged.path());
    files().setWritableFolder(data.path());
    files().addSearchPath(data.path(), true);
}
