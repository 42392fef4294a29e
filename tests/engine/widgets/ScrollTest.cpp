/*
 * Plays touches on scroll, page, list and table views and checks where they come to rest and who
 * hears of the touch. The offset is that of the content with y pointing up: for a column it runs
 * from view height minus inner height, its top, to 0, its bottom, and a finger moving up raises
 * it. Movement can go on after a release, so tests wait before they compare final positions.
 */
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/TableView.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ScrollTest : public EngineTest {
protected:
    ScrollView* showColumn(float height = 3000) {
        ScrollView* view = show(ScrollView::create({400, 300}));
        view->setInnerSize({400, height});
        return view;
    }

    // Lets go without a rest.
    void flick(Vec2 from, Vec2 perFrame, int count = 5) {
        down(from);
        for (int i = 0; i < count; ++i)
            move(from += perFrame);
        up(from);
    }

    Panel* addButton(Node* parent, Vec2 position) {
        Panel* button = parent->add(Panel::create({400, 200}), position);
        button->setTouchable(true);
        button->setClickHandler([this](Widget*) { ++clicks; });
        return button;
    }

    int clicks = 0;
};

struct Rows : TableSource, TableDelegate {
    int cellCount(TableView*) override { return count; }
    Size cellSize(TableView*, int index) override { return {400, index == 0 ? 50 : 100}; }
    TableCell* cellAt(TableView* table, int) override {
        if (TableCell* spare = table->dequeueCell())
            return spare;
        ++made;
        return create<TableCell>();
    }
    void cellTouched(TableView*, TableCell* cell) override { touched.push_back(cell->index()); }

    int count = 200;
    int made = 0;
    std::vector<int> touched;
};

} // namespace

TEST_F(ScrollTest, ATapOnAButtonClicksAndADragFromItScrolls) {
    ScrollView* view = showColumn();
    EXPECT_EQ(view->offset(), Vec2(0, -2700));
    Panel* button = addButton(view->container(), {0, 2700});
    drag({200, 100}, {203, 108});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view->offset().y, -2700);

    drag({200, 50}, {200, 150});
    wait(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    EXPECT_NEAR(view->offset().y, -2600, 15);
}

TEST_F(ScrollTest, ADragIsTakenFromAnyListenerInsideAndKeptFromThoseBehind) {
    addButton(scene(), {0, 0});
    ScrollView* view = showColumn();
    tap(Vec2(200, 100));
    EXPECT_EQ(clicks, 0);

    Texts heard;
    TouchListener* listener = view->container()->add(Node::create(), {})->addTouchListener();
    // The listener claims and swallows the touch, yet a drag must still reach the view, which
    // cancels the listener: 200 of finger movement takes -2700 to about -2500.
    listener->swallows = true;
    listener->began = [](Touch&) { return true; };
    listener->ended = [&](Touch&) { heard.push_back("ended"); };
    listener->cancelled = [&](Touch&) { heard.push_back("cancelled"); };
    tap(Vec2(200, 100));
    drag({200, 50}, {200, 250});
    EXPECT_EQ(heard, (Texts{"ended", "cancelled"}));
    EXPECT_NEAR(view->offset().y, -2500, 20);
}

TEST_F(ScrollTest, AFlingGlidesOnAndAFingerCatchesItWithoutClicking) {
    ScrollView* view = showColumn();
    // Buttons fill the whole column, so the finger that stops the glide is sure to land on one and
    // a false click would be counted.
    for (float y = 0; y < 3000; y += 200)
        addButton(view->container(), {0, y});
    flick({200, 20}, {0, 30});
    const float released = view->offset().y;
    wait(0.3);
    EXPECT_GT(view->offset().y, released + 200);

    const Vec2 caught = view->offset();
    tap(Vec2(200, 150));
    wait(0.5);
    EXPECT_EQ(view->offset(), caught);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollTest, TheEndsGiveAndSpringBackUnlessBouncingIsOff) {
    ScrollView* view = showColumn(600);
    down({200, 280});
    move({200, 80});
    const float stretch = view->minOffset().y - view->offset().y;
    EXPECT_TRUE(stretch > 30 && stretch < 120) << stretch;
    // The finger is never lifted: leaving for the background has to end the drag, or the view
    // would stay stretched.
    background();
    foreground();
    wait(1);
    EXPECT_EQ(view->offset(), view->minOffset());

    for (const bool bounces : {true, false}) {
        view->setBounces(bounces);
        view->setOffset(view->minOffset());
        float farthest = -1;
        // farthest starts below 0, so it rises above 0 only if the content passes its end. The
        // handler holds references to this pass's locals, hence it is cleared before the pass
        // ends.
        view->setScrollHandler([&](ScrollView*) { farthest = std::max(farthest, view->offset().y); });
        flick({200, 20}, {0, 50});
        wait(1.5);
        EXPECT_EQ(farthest > 0, bounces);
        EXPECT_LT(farthest, 100);
        EXPECT_EQ(view->offset().y, 0);
        EXPECT_FALSE(view->isScrolling());
        view->setScrollHandler({});
    }
}

TEST_F(ScrollTest, NestedViewsEachTakeTheirOwnAxis) {
    PageView* pages = show(PageView::create({400, 300}));
    ScrollView* column = showColumn();
    pages->addPage(column);
    pages->addPage(Node::create());
    drag({300, 50}, {270, 250});
    EXPECT_EQ(pages->offset().x, 0);
    const Vec2 scrolled = column->offset();
    EXPECT_GT(scrolled.y, -2550);

    drag({350, 150}, {50, 190});
    wait(0.5);
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_EQ(column->offset(), scrolled);
}

TEST_F(ScrollTest, PagesComeToRestOnOne) {
    PageView* pages = show(PageView::create({400, 300}));
    for (int i = 0; i < 3; ++i)
        pages->addPage(Node::create());
    std::vector<int> turns;
    pages->setTurnHandler([&](int index) { turns.push_back(index); });
    pages->showPage(1);

    drag({300, 100}, {200, 100});
    wait(0.5);
    for (const float perFrame : {-15.0f, -15.0f, 15.0f}) {
        flick({200, 100}, {perFrame, 0});
        wait(0.5);
    }
    // One entry for each gesture: a drag of a quarter page falls back to 1, a flick goes to 2, the
    // next finds no further page and stays on 2, and the last returns to 1.
    EXPECT_EQ(turns, (std::vector{1, 2, 2, 1}));
    EXPECT_EQ(pages->page(1)->worldPosition(), Vec2(0, 0));
}

TEST_F(ScrollTest, AListLinesUpFromTheTop) {
    ListView* list = show(ListView::create({400, 300}));
    list->setSpacing(10);
    for (int i = 0; i < 3; ++i)
        list->addItem(Panel::create({400, 120}));
    // Three items of 120 and two gaps of 10 make 380. The first item fills 180 to 300, so the
    // second starts at 300 - 120 - 10 - 120 = 50.
    EXPECT_EQ(list->innerSize(), Size(400, 380));
    EXPECT_EQ(list->items()[1]->worldBox(), Rect(0, 50, 400, 120));
}

TEST_F(ScrollTest, ATableReusesTheCellsThatLeaveItsSight) {
    Rows rows;
    TableView* table = show(TableView::create({400, 300}, &rows));
    // Rows stack upwards from offset 0: 50, 100, 100 and 100 high, so row 3 starts at 250 and is
    // partly seen, while row 4 starts at 350.
    EXPECT_TRUE(table->shownCell(3) && !table->shownCell(4));
    table->scrollTo(table->minOffset(), 1);
    wait(1.1);
    EXPECT_LE(rows.made, 5);
    EXPECT_FALSE(table->shownCell(0));
    ASSERT_TRUE(table->shownCell(199));
    EXPECT_EQ(table->shownCell(199)->worldPosition(), Vec2(0, 200));

    rows.count = 2;
    table->reload();
    EXPECT_EQ(table->container()->childCount(), 2u);
    EXPECT_EQ(table->shownCell(1)->worldPosition(), Vec2(0, 200));
    rows.count = 0;
    table->reload();
    tap(Vec2(200, 250));
    EXPECT_EQ(table->container()->childCount(), 0u);
}

TEST_F(ScrollTest, ACellIsTouchedUnlessTheTouchScrolled) {
    Rows rows;
    TableView* table = show(TableView::create({400, 300}, &rows));
    table->setDelegate(&rows);
    table->setOffset({0, -1000});
    // Offset -1000 puts content height 1100 under the finger, which is row 11, from 1050 to 1150.
    // The drag that follows scrolls and so touches no cell.
    tap(Vec2(200, 100));
    drag({200, 100}, {200, 160});

    table->setOffset({0, 0});
    table->setMoveCheck([](ScrollView*, float) { return false; });
    // With scrolling refused, the same kind of drag counts as a touch, and 240 lies in row 2, from
    // 150 to 250.
    drag({200, 240}, {200, 160});
    EXPECT_EQ(table->offset().y, 0);
    EXPECT_EQ(rows.touched, (std::vector{11, 2}));
}

TEST_F(ScrollTest, AScrollHandlerMayRemoveTheView) {
    // The flick pulls by 150 from -2700, so the first limit is crossed while the finger is down
    // and the second only in the glide.
    for (const float limit : {-2690.0f, -2400.0f}) {
        const Weak<ScrollView> view = showColumn();
        view->setScrollHandler([limit](ScrollView* scrolled) {
            if (scrolled->offset().y > limit)
                scrolled->removeFromParent();
        });
        flick({200, 20}, {0, 30});
        wait(1);
        EXPECT_FALSE(view) << limit;
    }
}
