/*
 * Covers a change of screen with a picture and moving dots while the old screen's resources give
 * way to the new one's. enter starts a timed sequence that closes dialogs, unloads textures and
 * then begins loading. doLoadingRes posts itself to the main thread until the list is done, after
 * which the view hides and calls onFinished_. loadingNumber_ ties each posted step to the loading
 * that queued it.
 */
#include "app/LoadingView.h"

#include "app/LayerMgr.h"
#include "app/TitleWall.h"
#include "engine/actions/Actions.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Sprite.h"
#include "framework/helper/AssetsMgr.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kDotCount = 3;
constexpr float kDotSpacing = 20;
constexpr float kDotInterval = 0.3f;

void _addHomeAssets(ResList& list) {
    list.insert(list.end(), {Sheet::Home});
}

void _addEventsAssets(ResList& list) {
    list.insert(list.end(), {Sheet::EventMap});
}

void _addClassicAssets(ResList& list) {
    list.insert(list.end(), {Sheet::Game, Sheet::EventBar, Image::Board});
}

void _addChallengeAssets(ResList& list) {
    list.insert(list.end(), {Sheet::Challenge, Image::ChallengeBackground, Image::ChallengeBoard,
                             Image::ChallengeTop, Image::CupRoom});
}

void _addJigsawAssets(ResList& list) {
    list.insert(list.end(), {Sheet::Jigsaw});
}

void _addJigsawMapAssets(ResList& list) {
    list.insert(list.end(), {Sheet::JigsawMap, Sheet::JigsawIcons});
}

} // namespace

void LoadingView::getAssets(eSceneType type, ResList& list) {
    switch (type) {
    case eSceneType::Home: _addHomeAssets(list); break;
    case eSceneType::EventMap: _addEventsAssets(list); break;
    case eSceneType::Game: _addClassicAssets(list); break;
    case eSceneType::Challenge: _addChallengeAssets(list); break;
    case eSceneType::JigsawGame: _addJigsawAssets(list); break;
    case eSceneType::JigsawMap: _addJigsawMapAssets(list); break;
    // A type without a case adds nothing; the loading then goes through its steps with an empty
    // list and finishes normally.
    default: break;
    }
}

void LoadingView::initView() {
    // Keeps a repeated call from building the picture and dots twice.
    if (loadingPicture_)
        return;
    addTitleWall(this, height() * 0.65f);
    loadingPicture_ = add(Sprite::create("img/loading/loading.png"), size().extent() * Vec2(0.48f, 0.3f));
    for (int i = 1; i <= kDotCount; ++i) {
        // Counted from 1, so the dots stand 20, 40 and 60 beyond the picture's right edge.
        const Vec2 position(loadingPicture_->width() + kDotSpacing * i, 20);
        dots_.push_back(loadingPicture_->add(Sprite::create("img/loading/loading_point.png"), position));
    }
}

void LoadingView::enter(eSceneType type) {
    target_ = type;
    doShow();
}

void LoadingView::doShow() {
    setVisible(true);
    ++loadingNumber_;
    nextEntry_ = 0;
    entries_.clear();
    getAssets(target_, entries_);
    doLoadingAnim();

    // Ends the sequence of a loading still under way. It has to come before the new run, which it
    // would otherwise cancel; the dots go on, since their action belongs to the picture.
    stopAllActions();
    unscheduleAll();
    // Dialogs close first, so that their pictures are no longer in use when textures are unloaded.
    // Closing comes at 0.15 seconds, unloading at 0.16 and loading from 0.36.
    run(sequence(wait(0.15f), call([this] { doCloseLayer(); }), wait(0.01f), call([this] { doUnloadRes(); }),
                 wait(0.2f), call([this] { doLoadingRes(); })));
}

void LoadingView::doCloseLayer() {
    LayerMgr::getInstance()->clear();
}

void LoadingView::doUnloadRes() {
    AssetsMgr::getInstance()->unloadTextures();
}

void LoadingView::doLoadingRes() {
    if (nextEntry_ >= 0 && nextEntry_ < std::ssize(entries_))
        entries_[nextEntry_].load();
    // With three entries the index goes to 1, 2 and 3, and the third call hides the view. An empty
    // list hides it on the first.
    if (++nextEntry_ >= std::ssize(entries_))
        return doHide();
    postToMainThread(guarded(this, [this, number = loadingNumber_] {
        // Stopping actions does not recall a posted step, so a step checks for itself that its
        // loading is still the current one.
        if (isInScene() && number == loadingNumber_)
            doLoadingRes();
    }));
}

void LoadingView::onLoadCallBack() {
    if (nextEntry_-- <= 1)
        doHide();
}

void LoadingView::doHide() {
    after(0.1f, "load_delay_hide", [this] { doFinish(); });
}

void LoadingView::doFinish() {
    // Hidden before the callback, so that a new loading started from within it stays visible.
    setVisible(false);
    onFinished_();
}

void LoadingView::doLoadingAnim() {
    showDots(0);
    // Without this, a restarted loading would leave two timers advancing the dots.
    loadingPicture_->stopAllActions();
    loadingPicture_->run(forever(sequence(wait(kDotInterval), call([this] { updatePoint(); }))));
}

void LoadingView::updatePoint() {
    // The remainder by 4 gives 0, 1, 2, 3 and 0 again, so one round takes 1.2 seconds and includes
    // a moment with no dots.
    showDots((dotsShown_ + 1) % (kDotCount + 1));
}

void LoadingView::showDots(int count) {
    dotsShown_ = count;
    for (int i = 0; i < kDotCount; ++i)
        dots_[i]->setVisible(i < count);
}
