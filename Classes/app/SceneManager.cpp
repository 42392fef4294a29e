/*
 * Swaps full-screen layers within one lasting scene. A replacement first stores the wanted type;
 * then the scene is cleared and the layer is built from that stored type, either at once or when
 * the loading view calls back into enterNextLayer(). The scene and the current layer are held
 * weakly, but the loading view strongly, so that it outlives being taken out of the scene and can
 * serve later loads.
 */
#include "app/SceneManager.h"

#include "activity/map/ActivityCollectionLayer.h"
#include "activity/map/ActivityHomeLayer.h"
#include "app/LoadingView.h"
#include "app/MainScene.h"
#include "app/SplashLayer.h"
#include "app/ZOrder.h"
#include "challenge/ChallengeLayer.h"
#include "engine/core/Instance.h"
#include "engine/java/Device.h"
#include "engine/scene/Stage.h"
#include "game/GameLayer.h"
#include "home/HomeLayer.h"
#include "jigsaw/JigsawGameLayer.h"
#include "jigsaw/JigsawMapLayer.h"

using namespace engine;

SceneManager* SceneManager::getInstance() {
    return instance<SceneManager>();
}

SceneManager::SceneManager()
    : scene_(create<MainScene>()), loadingView_(create<LoadingView>([this] { enterNextLayer(); })) {
    stage().runScene(scene_);
}

Node* SceneManager::getNextLayer(eSceneType type) {
    switch (type) {
    case eSceneType::Splash: return create<SplashLayer>();
    case eSceneType::Home: return create<HomeLayer>();
    case eSceneType::EventMap: return create<ActivityHomeLayer>();
    case eSceneType::EventCollection: return create<ActivityCollectionLayer>();
    case eSceneType::Game: return create<GameLayer>();
    case eSceneType::Challenge: return create<ChallengeLayer>();
    case eSceneType::JigsawGame: return create<JigsawGameLayer>();
    case eSceneType::JigsawMap: return create<JigsawMapLayer>();
    default: return nullptr;
    }
}

void SceneManager::replaceScene(eSceneType type, bool withLoading) {
    // Stored before either path, since the loading view's callback passes no type and
    // enterNextLayer() reads this field.
    type_ = type;
    if (withLoading)
        loadingResource(type);
    else
        enterNextLayer();
}

void SceneManager::loadingResource(eSceneType type) {
    removeCurrLayer();
    scene_->removeAllChildren();
    scene_->addChild(loadingView_, zorder::loadingView);
    loadingView_->enter(type);
}

void SceneManager::enterNextLayer() {
    // After a load, this clearing is also what takes the loading view off the screen.
    scene_->removeAllChildren();
    currentLayer_ = getNextLayer(type_);
    scene_->addChild(currentLayer_, zorder::screen);
}

void SceneManager::showFullLayer(eSceneType type) {
    Node* layer = getNextLayer(type);
    if (!layer)
        return;
    if (type == eSceneType::EventCollection)
        layer->setName("ActivityCollectionLayer");
    scene_->addChild(layer, zorder::screenOverlay);
    // The type is not stored here, so getSceneType() still names the hidden screen and
    // getCurrLayer() still returns it.
    setCurrLayerVisible(false);
}

void SceneManager::setCurrLayerVisible(bool visible) {
    if (currentLayer_)
        currentLayer_->setVisible(visible);
}

void SceneManager::removeCurrLayer() {
    // Emptied before the removal, so that getCurrLayer() already answers null while the old layer
    // is being taken out.
    if (Node* layer = std::exchange(currentLayer_, nullptr))
        layer->removeFromParent();
}

void SceneManager::removeLoadLayer() {
    loadingView_->removeFromParent();
}

void SceneManager::keyBack(Node* layer) {
    Device::showAlert(layer ? layer->name() : "", "layerName");
    // Screens of other types get the alert and stay.
    if (type_ == eSceneType::Game)
        replaceScene(eSceneType::Home, true);
    else if (type_ == eSceneType::Home)
        exitSystem();
}

void SceneManager::exitSystem() {
    stage().quit();
}
