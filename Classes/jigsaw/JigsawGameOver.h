// The result of a jigsaw level, laid over the level screen, whose board, chapter bar and coin box it takes
// over. By the time it is created the player has been moved on to the next level and paid the level's coins;
// its animation flies them into the coin box, which counts up from the balance before, and ends the level
// screen's block on touches.
#pragma once

#include "framework/ui/BasicLayer.h"

namespace engine {
struct FrameEvent;
}

class JigsawGameOver : public BasicLayer {
public:
    // What a solved level earns: the player moves on past the current level and is paid its coins, both in
    // the frame that solves it. The sweep, the advert and this screen come after, and a close may cut them
    // short.
    static void recordSolvedLevel();

    bool getIsToturial() const { return isToturial_; }
    void setIsToturial(bool isToturial) { isToturial_ = isToturial; }
    // Tagged with the number of the finished level.
    Node* getGameBoard() const { return gameBoard_; }
    void setGameBoard(Node* board) { gameBoard_ = board; }
    Node* getProgress() const { return progress_; }
    void setProgress(Node* progress) { progress_ = progress; }
    Node* getGoldNode() const { return goldNode_; }
    void setGoldNode(Node* gold) { goldNode_ = gold; }

    // Once it is in the scene and has been given those three nodes.
    void runAnim();

protected:
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    enum ButtonTag { kBackTag = 1000, kShareTag, kContinueTag };

    void onFrameEventCallFunc(const engine::FrameEvent& frame);
    void onAnimEnded();
    void frameBoard();
    void updateProgress();

    // The coins were paid already.
    void doFlyCoinAnim(const Node* icon, int count);
    void updateUserCoin(float duration);

    // `act`, amid the button's analytics events.
    void answerClick(const char* button, bool withLevel, const std::function<void()>& act) const;
    void playOn() const;
    void onShareClicked();

    bool isToturial_ = false;
    Node* gameBoard_ = nullptr;
    Node* progress_ = nullptr;
    Node* goldNode_ = nullptr;
};
