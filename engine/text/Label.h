// A node that shows a text (UTF-8), is as large as that text, and is anchored at its middle. The node's
// colour tints it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Label : public Node {
public:
    Label();

    const std::string& text() const { return text_; }
    // The same text again costs nothing.
    void setText(std::string_view text);

    std::string shownText() const override { return text_; }

protected:
    virtual void textChanged() = 0;

private:
    std::string text_;
};

} // namespace engine
