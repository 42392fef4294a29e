/*
 * Creates the rotate, refresh and bomb buttons from left to right, 230 units apart around its own
 * origin, when it enters the scene.
 */
#include "game/powers/PowersBarView.h"

#include "game/powers/BombPowerBtn.h"
#include "game/powers/RefreshPowerBtn.h"
#include "game/powers/RetatePowerBtn.h"

PowersBarView* PowersBarView::create() {
    return engine::create<PowersBarView>();
}

void PowersBarView::onEnter() {
    Node::onEnter();
    initView();
}

void PowersBarView::initView() {
    add(RetatePowerBtn::create(), {-230, 0});
    add(RefreshPowerBtn::create(), {0, 0});
    add(BombPowerBtn::create(), {230, 0});
}
