// A scroll view that lines its items up from the top, or from the left.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

class ListView : public ScrollView {
public:
    static ListView* create(Size viewSize);

    void addItem(Node* item);
    void removeAllItems();
    std::vector<Node*> items() const;
    void setSpacing(float spacing);

protected:
    void arrange() override;

private:
    std::vector<Weak<Node>> items_;
    float spacing_ = 0;
};

} // namespace engine
