// Pages as large as the view, side by side; a drag always comes to rest on one.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

class PageView : public ScrollView {
public:
    PageView();
    static PageView* create(Size viewSize);

    void addPage(Node* page);
    void removeAllPages();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Null outside the pages.
    Node* page(int index) const;

    int currentPage() const { return current_; }
    void showPage(int index);
    void scrollToPage(int index);
    // Runs when a drag or scrollToPage has come to rest.
    void setTurnHandler(std::function<void(int index)> handler);

    void removeAllChildren() override { removeAllPages(); }

protected:
    void arrange() override;
    void onReleased(float velocity) override;
    void onCameToRest() override;

private:
    int clampedPage(int index) const;
    Vec2 offsetOf(int index) const;

    std::vector<Ref<Node>> pages_;
    std::function<void(int)> turnHandler_;
    int current_ = 0;
};

} // namespace engine
