// The fixture for the game's stores without a screen: StorageTest's empty folders, a virtual clock, and a
// Java part that answers from a table and keeps the calls.
#pragma once

#include "engine/core/Clock.h"
#include "engine/java/JavaTable.h"
#include "engine/storage/KeyValueStore.h"
#include "support/StorageTest.h"

class StoreTest : public StorageTest {
protected:
    using Texts = std::vector<std::string>;

    StoreTest() {
        javaPart.setObserver([this](const engine::JavaCall& call) { calls.push_back(call); });
        engine::installJava(&javaPart);
        setDate(2024, 3, 5);
    }
    ~StoreTest() override {
        engine::installJava(nullptr);
        engine::Clock::makeReal();
    }

    static void setDate(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        engine::Clock::makeVirtual(engine::Clock::fromLocal(year, month, day, hour, minute, second));
    }

    // The writable folder as the end of the frame leaves it.
    const TempFolder& committed() const {
        engine::store().flush();
        return data;
    }

    // The calls to the methods that begin so, each as its arguments joined by spaces.
    Texts callsTo(std::string_view prefix) const {
        Texts found;
        for (const engine::JavaCall& call : calls) {
            if (!call.method.starts_with(prefix))
                continue;
            std::string& line = found.emplace_back();
            for (const engine::JavaValue& argument : call.arguments)
                line += (line.empty() ? "" : " ") + engine::toText(argument);
        }
        return found;
    }

    engine::JavaTable javaPart;
    std::vector<engine::JavaCall> calls;
};
