// The home screen of a returning player, with videos at hand.
#pragma once

#include "engine/storage/KeyValueStore.h"
#include "support/GameTest.h"

#include <array>
#include <functional>

class HomeTest : public GameTest {
public:
    // As stored, by RewardItem: coins, rotate, refresh, bomb.
    using Holdings = std::array<int, 4>;
    static constexpr std::array kHoldingKeys{"userCoin", "rotate_num", "refresh_num", "bomb_num"};

    static constexpr const char* kWatched = "onRewardedAdCompleteed";
    static constexpr const char* kCancelled = "onRewardedAdCanceled";
    static constexpr const char* kFailedToShow = "onRewardAdsFailShow";

    HomeTest() {
        answer("isRewardedAdLoaded", true);
        own({0, 0, 0, 0});
    }

    // Before the start.
    void own(const Holdings& amounts) {
        for (std::size_t i = 0; i < amounts.size(); ++i)
            put(kHoldingKeys[i], amounts[i]);
    }
    static int stored(std::string_view key) { return engine::store().getInt(key); }
    static Holdings holdings() {
        Holdings amounts{};
        for (std::size_t i = 0; i < amounts.size(); ++i)
            amounts[i] = stored(kHoldingKeys[i]);
        return amounts;
    }

    // What the power panel shows, rotate, refresh and bomb; none while no panel is shown.
    Texts panelCounts() const {
        Texts counts;
        const std::function<void(const engine::Node*)> read = [&](const engine::Node* node) {
            if (node->shownText().starts_with("/"))
                counts.push_back(node->shownText());
            for (const engine::Node* child : node->children())
                read(child);
        };
        if (isShown("PopupView"))
            read(find("PopupView"));
        return counts;
    }
    // What the power panel shows of these holdings.
    static Texts countsOf(const Holdings& owned) {
        return {engine::format("/%d", owned[1]), engine::format("/%d", owned[2]),
                engine::format("/%d", owned[3])};
    }

    // With no free spin to come, and with what happened so far forgotten.
    void startQuietly() {
        put("LuckySpin_last_day", 99991231);
        startAtHome();
        wait(1);
        forget();
    }
    // Taps, and lets what opens come to rest.
    void open(std::string_view button) {
        tap(button);
        wait(0.7);
    }
    void tapTwice(const engine::Node* node) {
        const engine::Vec2 point = node->toWorld(node->size().middle());
        for (int i = 0; i < 2; ++i) {
            down(point);
            up(point);
        }
        wait(0.1);
    }
    void endVideo(const char* outcome) {
        report(outcome);
        wait(0.6);
    }

    engine::Node* buyButton(int entry) const {
        return find(engine::format("card_%d", entry))->find("btn_buy");
    }
    void waitForShop() { waitUntilGone("maskbg"); }

    // What the segment that stands under the wheel's pointer shows.
    Holdings prizeUnderPointer() const {
        constexpr Holdings kSegments[] = {{500, 0, 0, 0}, {0, 1, 0, 0}, {100, 0, 0, 0}, {0, 0, 1, 0},
                                          {50, 0, 0, 0},  {0, 0, 0, 1}, {25, 0, 0, 0},  {0, 1, 0, 0}};
        const engine::Vec2 hub = find("item")->worldPosition();
        for (int i = 0; i < 8; ++i) {
            const engine::Vec2 at = find(engine::format("img/spin/item_%d.png", i))->worldPosition();
            if (at.y > hub.y && std::abs(at.x - find("point")->worldPosition().x) < 1)
                return kSegments[i];
        }
        throw drive::Refusal("the wheel rests between two segments");
    }
    // Lets a spin that has begun run to its end, and expects it to have paid what the wheel shows to what was
    // owned before it began.
    void expectHonestSpin(Holdings expected) {
        waitFor("btn_spin");
        const Holdings prize = prizeUnderPointer();
        for (std::size_t i = 0; i < prize.size(); ++i)
            expected[i] += prize[i];
        EXPECT_EQ(holdings(), expected);
    }
};
