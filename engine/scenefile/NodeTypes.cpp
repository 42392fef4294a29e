/*
 * Builds nodes from scene file descriptions. createTypedNode finds the maker for the type's name
 * in a table and calls it. Each maker reads the members of its own type, then hands the node to a
 * helper for what related types share: dressed for image views, furnished for panels, and
 * scrolling, which itself ends in furnished, for scrolling views. Optional members fall back to a
 * default or leave the node's own setting alone.
 */
#include "engine/scenefile/NodeTypes.h"

#include "engine/scene/ClipNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneValue.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/SystemLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"

namespace engine {

namespace {

// Upper limits for numbers taken from a scene file.
constexpr float kLargestFont = 512;
constexpr float kWidestTextEffect = 64;
// A stencil's soft rim would otherwise widen the shape.
constexpr float kStencilThreshold = 0.5f;

// Names must match exactly. T has to be spelled out where the choices are a braced list, as it
// cannot be deduced from one.
template <class T, std::size_t N>
T choose(const SceneValue& value, const std::pair<std::string_view, T> (&choices)[N]) {
    for (const auto& [name, choice] : choices)
        if (name == value.text())
            return choice;
    // Nothing is returned after this, so refuse must not come back to the caller.
    value.refuse("cannot be " + std::string(value.text()));
}

std::string_view pictureOf(const SceneValue& from) {
    return from["picture"].textOrEmpty();
}

Node* plainNode(const SceneValue&) {
    return Node::create();
}

Node* sprite(const SceneValue& from) {
    Sprite* sprite = Sprite::create(pictureOf(from));
    sprite->setFlippedX(from["flipX"].flagOr(false));
    sprite->setFlippedY(from["flipY"].flagOr(false));
    // Without the member the sprite keeps the blend it was created with.
    if (const auto blend = from["blend"])
        sprite->setBlend(choose<Blend>(blend, {{"add", kBlendAdditive}, {"normal", kBlendNormal}}));
    return sprite;
}

// The last step for every maker of an image view. Insets are set only when given.
Node* dressed(ImageView* view, const SceneValue& from) {
    if (const auto insets = from["insets"])
        view->setInsets(insets.insetsOrNone());
    view->setFlipped(from["flipX"].flagOr(false), from["flipY"].flagOr(false));
    // The view's present setting is the default, so each widget type keeps its own touch behaviour
    // unless the file overrides it.
    view->setTouchable(from["touch"].flagOr(view->isTouchable()));
    return view;
}

Node* image(const SceneValue& from) {
    return dressed(ImageView::create(pictureOf(from)), from);
}

Node* button(const SceneValue& from) {
    return dressed(
        Button::create(pictureOf(from), from["pressed"].textOrEmpty(), from["disabled"].textOrEmpty()), from);
}

Node* checkBox(const SceneValue& from) {
    CheckBox* box = CheckBox::create(pictureOf(from), from["mark"].textOrEmpty());
    box->setChecked(from["checked"].flagOr(false));
    return dressed(box, from);
}

Node* loadingBar(const SceneValue& from) {
    // Without a percent the bar is full, while a slider without one stands at 0.
    return dressed(LoadingBar::create(pictureOf(from), from["percent"].numberOr(100)), from);
}

Node* slider(const SceneValue& from) {
    Slider* slider = Slider::create(pictureOf(from), from["fill"].textOrEmpty(), from["knob"].textOrEmpty());
    slider->setPercent(from["percent"].numberOr(0));
    return dressed(slider, from);
}

Node* editBox(const SceneValue& from) {
    // Made without a picture, unlike the other image views, so the picture is set separately.
    auto* box = create<EditBox>();
    box->setPicture(pictureOf(from));
    if (const auto size = from["fontSize"])
        box->setFontSize(size.number(1, kLargestFont));
    if (const auto color = from["textColor"])
        box->setTextColor(color.color());
    box->setText(from["text"].textOrEmpty());
    return dressed(box, from);
}

// Gathers the whole style first, because the label takes it at creation. Members that are absent
// keep TextStyle's defaults.
Node* text(const SceneValue& from) {
    TextStyle style;
    if (const auto size = from["fontSize"])
        style.fontSize = size.number(1, kLargestFont);
    if (const auto color = from["textColor"])
        style.color = color.color();
    // A list of colour and width.
    if (const auto outline = from["outline"]) {
        style.outlineColor = outline.at(0).color();
        style.outlineWidth = outline.at(1).number(0, kWidestTextEffect);
    }
    // A list of colour, x offset and y offset. The offsets may be negative, unlike the outline's
    // width, so a shadow can fall to either side.
    if (const auto shadow = from["shadow"]) {
        style.shadowColor = shadow.at(0).color();
        style.shadowOffset = {shadow.at(1).number(-kWidestTextEffect, kWidestTextEffect),
                              shadow.at(2).number(-kWidestTextEffect, kWidestTextEffect)};
    }
    if (const auto align = from["align"])
        style.align = choose<TextAlign>(
            align, {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
    if (const auto fit = from["fit"])
        style.box = fit.size();
    style.singleLine = from["singleLine"].flagOr(false);
    return SystemLabel::create(from["text"].textOrEmpty(), style);
}

Node* bitmapText(const SceneValue& from) {
    BitmapLabel* label = BitmapLabel::create(from["font"].text(), from["text"].textOrEmpty());
    // Checked before the setters below use the label; createTypedNode puts a plain node in place
    // of the null.
    if (!label)
        return nullptr;
    label->setSpacing(from["spacing"].numberOr(0));
    if (const auto width = from["maxWidth"])
        label->setMaxWidth(width.number(0));
    return label;
}

Node* atlasText(const SceneValue& from) {
    const std::string_view first = from["first"].textOrEmpty();
    // Width and height of one character's cell, each read with a lower limit of 1.
    const Size cell(from["cell"].at(0).number(1), from["cell"].at(1).number(1));
    // Only the first char of the member counts, and the atlas is taken to begin at '0' when it is
    // absent or empty.
    return AtlasLabel::create(pictureOf(from), cell, first.empty() ? '0' : first.front(),
                              from["text"].textOrEmpty());
}

// The last step for every maker of a panel, scrolling views included.
Node* furnished(Panel* panel, const SceneValue& from) {
    // A colour without gradientTo is passed for both ends, which gives an even background. A
    // gradientTo without background is ignored.
    if (const auto color = from["background"])
        panel->setBackground(color.color(), (from["gradientTo"] ? from["gradientTo"] : color).color());
    panel->setBackground(pictureOf(from), from["insets"].insetsOrNone());
    // Clipping and touch default to what the panel already has, so each panel type keeps its own
    // behaviour.
    panel->setClips(from["clip"].flagOr(panel->clips()));
    panel->setTouchable(from["touch"].flagOr(panel->isTouchable()));
    return panel;
}

Node* panel(const SceneValue& from) {
    return furnished(create<Panel>(), from);
}

// An absent direction leaves the view's own, but an absent bounce turns bouncing on whatever the
// view had.
Node* scrolling(ScrollView* view, const SceneValue& from) {
    if (const auto direction = from["direction"])
        view->setDirection(choose<ScrollDirection>(direction, {{"vertical", ScrollDirection::Vertical},
                                                               {"horizontal", ScrollDirection::Horizontal}}));
    view->setBounces(from["bounce"].flagOr(true));
    return furnished(view, from);
}

// The inner size is read for this type alone; lists and pages ignore the member.
Node* scroll(const SceneValue& from) {
    auto* view = create<ScrollView>();
    if (const auto size = from["innerSize"])
        view->setInnerSize(size.size());
    return scrolling(view, from);
}

Node* list(const SceneValue& from) {
    auto* view = create<ListView>();
    view->setSpacing(from["spacing"].numberOr(0));
    return scrolling(view, from);
}

Node* pages(const SceneValue& from) {
    return scrolling(create<PageView>(), from);
}

Node* clip(const SceneValue& from) {
    Sprite* stencil = Sprite::create(pictureOf(from));
    // The stencil is never null: a missing picture gives an empty sprite.
    ClipNode* node = ClipNode::create(stencil);
    node->setAlphaThreshold(kStencilThreshold);
    node->setInverted(from["inverted"].flagOr(false));
    return node;
}

Node* particles(const SceneValue& from) {
    // May be null, which createTypedNode replaces.
    return ParticleSystem::create(from["file"].text());
}

using Maker = Node* (*)(const SceneValue&);

// The names are part of the scene file format, so renaming one breaks the files that use it. A new
// type needs a maker of this signature and a row here.
constexpr std::pair<std::string_view, Maker> kTypes[] = {
    {"node", plainNode},      {"sprite", sprite}, {"image", image},           {"button", button},
    {"checkBox", checkBox},   {"text", text},     {"bitmapText", bitmapText}, {"atlasText", atlasText},
    {"editBox", editBox},     {"slider", slider}, {"loadingBar", loadingBar}, {"panel", panel},
    {"scroll", scroll},       {"list", list},     {"pages", pages},           {"clip", clip},
    {"particles", particles},
};

} // namespace

Node* createTypedNode(const SceneValue& description) {
    const SceneValue type = description["type"];
    // An absent type means a plain node, but an unknown one is refused by choose. A maker's null
    // also ends as a plain node, so callers get a node whenever this returns.
    Node* node = type ? choose(type, kTypes)(description) : nullptr;
    return node ? node : Node::create();
}

} // namespace engine
