// The one place that changes the full-screen layer of the one scene, at once or behind the loading view.
#pragma once

#include "app/SceneType.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}
class LoadingView;
class MainScene;

class SceneManager {
public:
    // The first call creates the scene and has the engine run it.
    static SceneManager* getInstance();

    SceneManager();

    // The loading view also closes every dialog and unloads the pictures that nothing uses.
    void replaceScene(eSceneType type, bool withLoading);
    // Lays a screen over the current one, which is hidden until `setCurrLayerVisible(true)`.
    void showFullLayer(eSceneType type);
    void setCurrLayerVisible(bool visible);

    // Of the screen that is shown or being loaded.
    eSceneType getSceneType() const { return type_; }
    // Null while loading.
    engine::Node* getCurrLayer() const { return currentLayer_; }

    // A new screen of the type; null when there is no such type.
    static engine::Node* getNextLayer(eSceneType type);
    // Clears the scene and shows a new screen of the stored type.
    void enterNextLayer();
    void removeCurrLayer();
    // Loads the pictures of `type` behind the loading view, then enters the stored type.
    void loadingResource(eSceneType type);
    void removeLoadLayer();

    // Names the layer in an alert, then leaves the game for home, or home for good.
    void keyBack(engine::Node* layer);
    void exitSystem();

private:
    eSceneType type_ = eSceneType::None;
    engine::Weak<engine::Node> currentLayer_;
    engine::Weak<MainScene> scene_;
    engine::Ref<LoadingView> loadingView_;
};
