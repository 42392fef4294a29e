// Pages as large as the view, side by side; a drag always comes to rest on one.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

class PageView : public ScrollView {
public:
    static PageView* create(Size viewSize);

    void addPage(Node* page);
    void removeAllPages();
    int pageCount() const;
    // Null outside the pages.
    Node* page(int index) const;

    int currentPage() const;
    void showPage(int index);
    void scrollToPage(int index);
    // Runs when a drag or scrollToPage has come to rest.
    void setTurnHandler(std::function<void(int index)> handler);
};

} // namespace engine
