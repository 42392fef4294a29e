// The base of every full-screen layer and dialog. It covers the visible area, keeps touches from whatever
// lies below it while it is visible, binds a scene file by its asset id and makes the parts that screens
// share.
#pragma once

#include "framework/helper/AssetIds.h"
#include "framework/ui/BasicNode.h"

namespace engine {
class AtlasLabel;
class BitmapLabel;
class CheckBox;
class EditBox;
class ImageView;
class ListView;
class LoadingBar;
class NineSlice;
class PageView;
class Panel;
class ParticleSystem;
class ScrollView;
class Slider;
class Sprite;
class SystemLabel;
class Timeline;
} // namespace engine

class BasicLayer : public BasicNode {
public:
    enum class ButtonTouchEffect { None = 0, Shrink = 1, Grow = 2 };
    using Callback = std::function<void()>;

    BasicLayer();
    ~BasicLayer() override = 0;

    void onEnter() override;

    // --- The view. It is centred; with `fullScreen`, it is laid out for the visible area.

    static Node* createNode(SceneFile id);
    // An id without a file binds nothing.
    void initWithAssetsId(SceneFile id, bool fullScreen);
    // Neither localises nor wires the view.
    void initWithNode(Node* root, bool fullScreen);

    // --- Finding nodes by their name path below `parent`, which is the layer itself when null; paths into
    // the view start at `rootNode_`. Null when the path leads nowhere, or to a node of another class.

    Node* findChildByName(std::string_view path, Node* parent = nullptr);
    engine::Button* findButtonByName(std::string_view path, Node* parent = nullptr,
                                     ButtonTouchEffect effect = ButtonTouchEffect::None);
    engine::SystemLabel* findTextByName(std::string_view path, Node* parent = nullptr,
                                        bool systemFont = false);
    engine::Sprite* findSpriteByName(std::string_view path, Node* parent = nullptr);
    engine::ImageView* findImageViewByName(std::string_view path, Node* parent = nullptr);
    engine::CheckBox* findCheckBoxByName(std::string_view path, Node* parent = nullptr);
    engine::AtlasLabel* findTextAtlasByName(std::string_view path, Node* parent = nullptr);
    engine::BitmapLabel* findTextBMFontByName(std::string_view path, Node* parent = nullptr);
    engine::EditBox* findTextFieldByName(std::string_view path, Node* parent = nullptr);
    engine::LoadingBar* findLoadingBarByName(std::string_view path, Node* parent = nullptr);
    engine::Slider* findSliderByName(std::string_view path, Node* parent = nullptr);
    engine::Panel* findLayoutByName(std::string_view path, Node* parent = nullptr);
    engine::ScrollView* findScrollViewByName(std::string_view path, Node* parent = nullptr);
    engine::ListView* findListViewByName(std::string_view path, Node* parent = nullptr);
    engine::PageView* findPageViewByName(std::string_view path, Node* parent = nullptr);
    engine::ParticleSystem* findParticleByName(std::string_view path, Node* parent = nullptr);

    // --- Effects

    // `None` leaves an earlier press effect as it is.
    static void setButtonTouchEffect(engine::Button* button, ButtonTouchEffect effect);
    // The sprite darkens what lies beneath it by its blurred outline, and adds no colour of its own.
    static void setSpriteShadowEffect(engine::Sprite* sprite);

    // --- Parts of dialogs. Only the mask is added to the layer; the caller places the others.

    engine::ImageView* createMask(int zOrder, bool swallow);
    static engine::Sprite* createRootBox();
    static engine::Sprite* createRootBox(float height);
    static engine::Sprite* createTextBox(float height);

    // --- Timelines, played on a node built from the same scene file. An empty name, and for a single play an
    // empty range, mean the whole timeline. Without the node or the file nothing happens.

    static engine::Timeline* createTimeline(SceneFile id);
    static Node* addLoopActionByCsb(SceneFile id, Node* parent, engine::Vec2 position);
    static void runLoopActionByCsb(Node* node, SceneFile id, std::string_view animation = {});
    static void runLoopActionByCsb(Node* node, SceneFile id, int firstFrame, int lastFrame);
    static void runOnceActionByCsb(Node* node, SceneFile id, Callback onEnd);
    static void runOnceActionByCsb(Node* node, SceneFile id, std::string_view animation, Callback onEnd);
    static void runOnceActionByCsb(Node* node, SceneFile id, int firstFrame, int lastFrame, Callback onEnd);

private:
    template <class T>
    T* findAs(std::string_view path, Node* parent);
};
