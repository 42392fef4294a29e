// The base of every pop-up. A dialog opens and closes through the dialog stack, and builds its view in
// `initView`, when it enters the scene.
#pragma once

#include "framework/ui/BasicLayer.h"

class BasicDialog : public BasicLayer {
public:
    // The tags of the two parts of the shop entry.
    static constexpr int kShopButtonTag = 10001;
    static constexpr int kCoinBarTag = 10002;

    ~BasicDialog() override = 0;

    // The name under which the dialog stack knows it.
    virtual std::string getClassName() const { return "BasicDialog"; }

    void show();
    void close();

    std::string path(std::string_view fileName) const;

protected:
    // The mask, and the scene file popping in over it.
    void bindCsb(SceneFile id);
    // For a view built in code: the mask, and over it an empty node in the middle of the screen, popping in.
    Node* createPanel();
    // Such a panel with a frame and a lettered title in it, each at its height above the panel's origin.
    Node* createFramedPanel(Node* frame, float frameY, std::string_view titlePicture, float titleY);

    // The shop button and the coin bar, on either side of the parent's origin.
    void createShopBtn(Node* parent, float y);
    // The sender's tag tells which of the two was touched.
    virtual void onOpenShop(Node* /*sender*/) {}

    // Of the coin bar; null until there is one.
    engine::Sprite* coinIcon_ = nullptr;
    engine::BitmapLabel* coinLabel_ = nullptr;
    std::string pathPrefix_;

private:
    void addShopButton(Node* parent, engine::Vec2 position);
    void addCoinBar(Node* parent, engine::Vec2 position);
};
