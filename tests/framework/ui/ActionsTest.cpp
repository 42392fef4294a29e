/*
 * Runs the kit's own actions and the scene-file player on real nodes and checks what they show
 * frame by frame, where they end and what they report. Time is simulated at 60 frames a second, so
 * waits and frame counts translate directly into positions. Nodes are put on screen first, as
 * their actions advance with the frames.
 */
#include "engine/actions/Actions.h"
#include "engine/text/AtlasLabel.h"
#include "engine/widgets/LoadingBar.h"
#include "framework/ui/AnimateCsb.h"
#include "framework/ui/LabelAtlasEx.h"
#include "framework/ui/actions/ActionProgressBy.h"
#include "framework/ui/actions/ActionTextFromTo.h"
#include "framework/ui/actions/CircleBy.h"
#include "framework/ui/actions/QxShake.h"
#include "framework/ui/actions/TextTo.h"
#include "support/EngineTest.h"

#include <cmath>

using namespace engine;

namespace {

class KitActionsTest : public EngineTest {
protected:
    // Eleven cells of 10 by 10 hold the characters from '/' to '9', so the slash can serve as a
    // prefix for the number.
    KitActionsTest() { writePicture("strip.png", 110, 10, kWhite); }

    // The texts that the label goes through.
    Texts count(Node* label, Action* action) {
        // Notes the text after each frame and skips repeats, which turns a count into the list of
        // its steps. It returns once the label has no actions left, so an endless action must not
        // be passed.
        Texts shown;
        label->run(action);
        while (label->hasActions()) {
            frames();
            if (shown.empty() || shown.back() != label->shownText())
                shown.push_back(label->shownText());
        }
        return shown;
    }
};

TEST_F(KitActionsTest, LabelsCountThroughEveryNumberAndEndOnTheGoal) {
    Label* label = show(AtlasLabel::create("strip.png", {10, 10}, '/', ""));
    Action* down = ActionTextFromTo::create(0.5f, 2, 0, "/");
    // The reference keeps the reversed action alive while the first count lets frames pass.
    Ref<Action> up = down->reverse();
    EXPECT_EQ(count(label, down), (Texts{"/2", "/1", "/0"}));
    EXPECT_EQ(count(label, up), (Texts{"/0", "/1", "/2"}));
    EXPECT_EQ(count(label, TextTo<AtlasLabel>::create(0.5f, 4, "/")), (Texts{"/2", "/3", "/4"}));
    // A float cannot hold 2147483647 exactly, so the last step has to set the goal itself and not
    // a computed value.
    EXPECT_EQ(count(label, TextTo<AtlasLabel>::create(0.1f, 2147483647)).back(), "2147483647");

    auto* score = show(LabelAtlasEx::create("12", "strip.png", 10, 10, '0'));
    EXPECT_EQ(count(score, score->createRunAction(0.5f, 14)), (Texts{"12", "13", "14"}));
}

TEST_F(KitActionsTest, ABarReportsItsLaps) {
    struct Case {
        float duration, from, to, endsOn;
        std::vector<int> laps;
    };
    // The second number is the goal, not a distance: 80 to 30 runs back without a lap. Going to
    // 250 passes 100 and 200, reports laps 0 and 1 and ends on 50. With no duration, 320 ends on
    // 20 and reports a single lap.
    const Case cases[] = {
        {1, 0, 250, 50, {0, 1}}, {1, 0, 100, 0, {0}}, {1, 80, 30, 30, {}}, {0, 0, 320, 20, {0}}};
    for (const Case& expected : cases) {
        LoadingBar* bar = show(LoadingBar::create("strip.png", expected.from));
        std::vector<int> laps;
        bar->run(
            ActionProgressBy::create(expected.duration, expected.to, [&](int lap) { laps.push_back(lap); }));
        wait(1.1);
        EXPECT_FLOAT_EQ(bar->percent(), expected.endsOn);
        EXPECT_EQ(laps, expected.laps) << "to " << expected.to;
    }
}

TEST_F(KitActionsTest, AShakeStaysWithinItsStrengthAndAlwaysEndsAtHome) {
    const Vec2 home{100, 100};
    Node* node = show(Node::create(), home);
    node->run(QxShake::createWithStrength(1, 8, 0));
    float farthest = 0;
    // Fifty frames are less than the second the shake lasts, so it is still running when
    // stopAllActions interrupts it and must put the node back.
    for (int frame = 0; frame < 50; ++frame) {
        frames();
        farthest = std::max(farthest, std::abs(node->x() - home.x));
        ASSERT_EQ(node->y(), home.y);
    }
    EXPECT_GT(farthest, 2);
    EXPECT_LE(farthest, 8);
    node->stopAllActions();
    EXPECT_EQ(node->position(), home);

    // The wait keeps the sequence running at 0.5 seconds, so the node is home because the shake
    // ended and not because the sequence was stopped.
    node->run(act::sequence(QxShake::create(0.2f, 8), act::wait(1)));
    wait(0.5);
    EXPECT_EQ(node->position(), home);
}

TEST_F(KitActionsTest, ACircleRunsClockwiseFromTheTop) {
    Node* node = show(Node::create());
    node->run(CircleBy::create(1, {100, 100}, 50, 0));
    // Fifteen of 60 frames are a quarter turn, from the top at (100, 150) to the right at (150,
    // 100).
    frames(15);
    EXPECT_LT(lengthOf(node->position() - Vec2{150, 100}), 0.01f);
}

TEST_F(KitActionsTest, APlayerReportsEventsAndItsEndAndCanBePlayedAgain) {
    data.write("slide.csb", R"({"children": [{"name": "dot"}], "timeline": {"frames": 20,
        "animations": {"second": [11, 20]}, "events": [[5, "early"], [15, "late"]],
        "tracks": {"dot": {"x": [[0, 0], [20, 200]]}}}})");
    const Weak player = show(AnimateCsb::create("slide.csb"));
    Texts heard;
    player->setEventCallFunc([&](const std::string& name) { heard.push_back(name); });
    player->setEndCallBack([&] { heard.push_back("end"); });

    player->play(false);
    wait(0.5);
    EXPECT_EQ(player->getChildByName("dot")->x(), 200);
    // This animation covers frames 11 to 20, so the event at 5 is not heard again, while the one
    // at 15 and the end are.
    player->play("second", false);
    wait(0.5);
    EXPECT_EQ(heard, (Texts{"early", "late", "end", "late", "end"}));

    // From here on the player removes itself when it ends, which is why it is held weakly.
    player->setAutoRemove();
    player->play(false);
    wait(0.5);
    EXPECT_EQ(player.get(), nullptr);
    EXPECT_EQ(AnimateCsb::create("absent.csb"), nullptr);
}

} // namespace
