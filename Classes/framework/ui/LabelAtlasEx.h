// A label of fixed-width characters, cut from a strip of cells that stand side by side in character order.
// It is anchored at its middle, and stamps its characters again only when it is drawn after a change.
#pragma once

#include "framework/ui/BatchNodeEx.h"

class LabelAtlasEx : public BatchNodeEx {
public:
    // `firstChar` is the character of the strip's first cell.
    static LabelAtlasEx* create(const std::string& text, std::string_view picture, int itemWidth,
                                int itemHeight, int firstChar);
    static LabelAtlasEx* create(const std::string& text, engine::SpriteFrame* frame, int itemWidth,
                                int itemHeight, int firstChar);

    bool init() override;
    bool initData(const std::string& text, int itemWidth, int itemHeight, int firstChar);

    const std::string& getString() const { return text_; }
    // An empty text is ignored.
    void setString(const std::string& text);
    void setString(int number) { setString(std::to_string(number)); }
    // Extra points after each character; may be negative.
    void setSpace(float space);

    // Counts from the number shown to another.
    engine::Action* createRunAction(float duration, int to) const;
    // That count, in place of every other action of the label.
    void runTo(float duration, int to);

    engine::Size size() const override;
    std::string shownText() const override { return text_; }

protected:
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    float advance() const { return static_cast<float>(itemWidth_) + space_; }
    void updateContent();

    std::string text_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    int firstChar_ = 0;
    float space_ = 0;
    bool contentDirty_ = false;
};
