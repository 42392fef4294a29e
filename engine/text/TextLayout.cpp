/*
 * Turns a text and its style into a Pango layout, fits it to the box, and paints it into a bitmap
 * with cairo. The constructor does all the shaping and fitting, so that size and paint only read
 * the finished layout. Every layout shares the one Typesetter context, which also carries the
 * language. Pango and cairo measure from the top left with y growing downward; paint turns its
 * result over into the label's space, where y grows upward.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Instance.h"
#include "engine/render/Codecs.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its tables by offsets, which the leak checker cannot follow.
extern "C" [[gnu::weak, gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

// GCC 12's leak checker guesses the size of a library's thread-local block from its address, and crashes at
// exit when the block happens to lie 16 bytes into a page. It finds such blocks without the guess too.
extern "C" [[gnu::weak, gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
#endif

namespace engine {

namespace {

// Multiplies the font size: letters of 20 stand in lines of 26.
constexpr float kLineHeight = 1.3f;
constexpr float kMinFontSize = 6;
// Limits the outline's width as well as the font size.
constexpr float kMaxFontSize = 512;
constexpr float kShrinkStep = 0.94f;
constexpr int kBalanceStep = 8;
// In Pango units, 1024 to a point, this still fits an int.
constexpr float kMaxWrapWidth = 100'000;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct FontAliases {
    std::map<std::string, std::string, std::less<>> descriptions{{"", "Sans"}};
};

// Without hinting, a text has the same shape at every scale.
struct Typesetter {
    Typesetter() {
        const Owned<cairo_font_options_t> options(cairo_font_options_create(), cairo_font_options_destroy);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        // Glyphs may stand at fractions of a unit, so that spacing scales along with their shapes.
        pango_context_set_round_glyph_positions(context.get(), false);
    }

    std::unique_ptr<PangoContext, void (*)(void*)> context{
        pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref};
};

// Looks up one level only: an alias that names another alias is not followed. The result may be
// the argument itself, so that has to outlive it.
const std::string& describeFont(const std::string& name) {
    const auto& aliases = instance<FontAliases>()->descriptions;
    const auto alias = aliases.find(name);
    return alias == aliases.end() ? name : alias->second;
}

PangoAlignment toPango(TextAlign align) {
    switch (align) {
    case TextAlign::Left: return PANGO_ALIGN_LEFT;
    case TextAlign::Right: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_CENTER;
    }
}

// Korean puts spaces between its words, but Pango would end a line after any syllable.
void keepKoreanWordsWhole(const char* text, PangoAttrList* attributes) {
    // Words are runs between ASCII spaces, and one Hangul letter is enough to keep a whole run
    // together.
    for (const char* word = text; *word;) {
        bool isKorean = false;
        const char* end = word;
        for (; *end && !g_ascii_isspace(*end); end = g_utf8_next_char(end))
            isKorean |= g_unichar_get_script(g_utf8_get_char(end)) == G_UNICODE_SCRIPT_HANGUL;
        if (isKorean) {
            PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
            // Pango counts attribute ranges in bytes, not characters. The list takes ownership of
            // the attribute.
            unbroken->start_index = word - text;
            unbroken->end_index = end - text;
            pango_attr_list_insert(attributes, unbroken);
        }
        word = *end ? end + 1 : end;
    }
}

// The margin goes on all four sides, so the corner moves out by one margin and each side grows by
// two.
Rect toPoints(const PangoRectangle& rect, float margin) {
    constexpr float kUnit = 1.0f / PANGO_SCALE;
    return {rect.x * kUnit - margin, rect.y * kUnit - margin, rect.width * kUnit + 2 * margin,
            rect.height * kUnit + 2 * margin};
}

void setColor(cairo_t* canvas, Color color) {
    cairo_set_source_rgba(canvas, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

// A stroke lies half on each side of the letter's edge, so it is drawn twice as wide and the fill
// then covers the inner half. An outline of 3 is stroked 6 wide and shows 3 outside. The path has
// to survive the stroke for the fill to use it.
void paintGlyphs(cairo_t* canvas, PangoLayout* layout, Vec2 at, float outlineWidth, Color outline,
                 Color fill) {
    cairo_move_to(canvas, at.x, at.y);
    pango_cairo_layout_path(canvas, layout);
    if (outlineWidth > 0) {
        setColor(canvas, outline);
        cairo_set_line_width(canvas, 2 * outlineWidth);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(canvas);
    }
    setColor(canvas, fill);
    cairo_fill(canvas);
}

void paintText(cairo_t* canvas, PangoLayout* layout, const TextStyle& style) {
    if (style.shadowColor.a > 0) {
        // As a group, so that a translucent shadow is no darker where outline and letter overlap.
        const Color solid = style.shadowColor.withAlpha(255);
        cairo_push_group(canvas);
        // The shadow is drawn opaque, and its alpha is applied once to the finished group. Its y
        // is negated because the canvas grows downward.
        paintGlyphs(canvas, layout, {style.shadowOffset.x, -style.shadowOffset.y}, style.outlineWidth, solid,
                    solid);
        cairo_pop_group_to_source(canvas);
        cairo_paint_with_alpha(canvas, style.shadowColor.a / 255.0);
    }
    paintGlyphs(canvas, layout, {}, style.outlineWidth, style.outlineColor, style.color);
}

} // namespace

// Replaces an earlier alias of the same name; the empty name starts out as "Sans".
void setFontAlias(std::string_view name, std::string_view description) {
    instance<FontAliases>()->descriptions[std::string(name)] = description;
}

void setTextLocale(const char* locale) {
    pango_context_set_language(instance<Typesetter>()->context.get(), pango_language_from_string(locale));
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : style_(style), layout_(pango_layout_new(instance<Typesetter>()->context.get()), g_object_unref) {
    // Clamped before any fitting, as the shrinking loop counts on a size of at least kMinFontSize.
    style_.fontSize = std::clamp(style.fontSize, kMinFontSize, kMaxFontSize);
    style_.outlineWidth = std::clamp(style.outlineWidth, 0.0f, kMaxFontSize);
    if (!text.empty()) {
        // Makes a valid, null-terminated copy, which is why the length can be -1 below. An empty
        // view is left out because its pointer may be null.
        const std::unique_ptr<char, void (*)(void*)> valid(
            g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())), g_free);
        pango_layout_set_text(layout_.get(), valid.get(), -1);
    }
    pango_layout_set_alignment(layout_.get(), toPango(style.align));
    // Has to follow the text, whose bytes are searched for Korean words.
    setFontSize(style_.fontSize);
    if (style.box.width > 0)
        fitToBox();
}

void TextLayout::setFontSize(float size) {
    style_.fontSize = size;
    const Owned<PangoFontDescription> font(
        pango_font_description_from_string(describeFont(style_.font).c_str()), pango_font_description_free);
    // Overrides any size in the description. An absolute size is not scaled by the screen's
    // resolution, so one unit is one point.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout_.get(), font.get());

    // Built anew for each size, because the line height depends on it and setting the list
    // replaces the former one.
    const Owned<PangoAttrList> attributes(pango_attr_list_new(), pango_attr_list_unref);
    pango_attr_list_insert(attributes.get(),
                           pango_attr_line_height_new_absolute(pango_units_from_double(size * kLineHeight)));
    keepKoreanWordsWhole(pango_layout_get_text(layout_.get()), attributes.get());
    pango_layout_set_attributes(layout_.get(), attributes.get());
}

void TextLayout::fitToBox() {
    const Size box = style_.box;
    const bool shrinks = style_.singleLine || box.height > 0;
    if (!style_.singleLine) {
        // The outline takes room on both sides: a box of 200 with an outline of 3 wraps at 194.
        const float width = std::clamp(box.width - 2 * style_.outlineWidth, 1.0f, kMaxWrapWidth);
        pango_layout_set_width(layout_.get(), pango_units_from_double(width));
    }
    // Smaller letters read better than a broken word.
    pango_layout_set_wrap(layout_.get(), shrinks ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
    // Each round measures the layout and tries a smaller size. It ends when the text fits or the
    // smallest size is reached; a size above the minimum always drops, so it cannot run forever.
    while (shrinks) {
        const Rect lines = lineBounds();
        const float linesHeight = lines.height - 2 * style_.outlineWidth;
        // Half a point of tolerance keeps rounding from costing a whole size. The outline counts
        // towards the width but not the height.
        if (lines.width <= box.width + 0.5f && (box.height <= 0 || linesHeight <= box.height + 0.5f))
            return balanceLines();
        if (style_.fontSize <= kMinFontSize)
            break;
        // Whole sizes, because every new size is a font to load.
        const float step = style_.singleLine ? std::min(kShrinkStep, box.width / lines.width) : kShrinkStep;
        // A single line can jump straight to its ratio: size 40 at width 300 for a box of 150
        // becomes 20. Wrapped text goes in small steps, 32 to 30 to 28, since its lines break anew
        // at each size.
        setFontSize(std::max(kMinFontSize, std::floor(style_.fontSize * step)));
    }
    // Even the smallest letters did not fit, so words may now be broken.
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
}

// Centred lines are wrapped as narrowly as their number allows, so that no word is left alone on the last.
void TextLayout::balanceLines() {
    PangoLayout* layout = layout_.get();
    const int count = pango_layout_get_line_count(layout);
    if (style_.singleLine || style_.align != TextAlign::Center || count < 2)
        return;
    int enough = pango_layout_get_width(layout);
    // A binary search in which enough is always a width known to give count lines. From 200 points
    // the gap halves from 100 to 6.25 in four rounds, and then stops.
    for (int tooNarrow = enough / 2; enough - tooNarrow > kBalanceStep * PANGO_SCALE;) {
        const int width = (tooNarrow + enough) / 2;
        pango_layout_set_width(layout, width);
        (pango_layout_get_line_count(layout) == count ? enough : tooNarrow) = width;
    }
    // The last width tried may have been too narrow.
    pango_layout_set_width(layout, enough);
}

Rect TextLayout::lineBounds() const {
    PangoRectangle lines;
    pango_layout_get_extents(layout_.get(), nullptr, &lines);
    return toPoints(lines, style_.outlineWidth);
}

Rect TextLayout::inkBounds() const {
    PangoRectangle ink;
    pango_layout_get_extents(layout_.get(), &ink, nullptr);
    // A text of spaces alone has lines but no ink, and paint takes the empty rectangle as nothing
    // to draw.
    if (ink.width <= 0 || ink.height <= 0)
        return {};
    const Vec2 shadow = style_.shadowColor.a > 0 ? style_.shadowOffset : Vec2();
    // Emboldened letters and smoothed edges are a little wider than Pango says.
    const float slack = 1 + style_.fontSize / 24;
    // The larger shadow offset widens all four sides: an offset of (2, -5) adds 5 to each,
    // whichever way the shadow falls.
    return toPoints(ink, style_.outlineWidth + slack + std::max(std::abs(shadow.x), std::abs(shadow.y)));
}

Size TextLayout::size() const {
    const Rect lines = lineBounds();
    const Size box = style_.box;
    // A height counts only along with a width, as the constructor fits nothing without one.
    return {box.width > 0 ? box.width : std::ceil(lines.width),
            box.width > 0 && box.height > 0 ? box.height : std::ceil(lines.height)};
}

Vec2 TextLayout::origin() const {
    const Rect lines = lineBounds();
    const Vec2 room = size().extent() - lines.size().extent();
    const float share = style_.align == TextAlign::Left ? 0 : style_.align == TextAlign::Right ? 1 : 0.5f;
    return Vec2(room.x * share, room.y / 2) - lines.origin();
}

TextLayout::Painting TextLayout::paint(float pixelsPerPoint) const {
    const Rect ink = inkBounds();
    if (ink.width <= 0)
        return {};
    // A large text is painted at a lower scale to stay within kMaxSide; the 2 leaves space for the
    // pixels added below.
    const float scale = std::min(pixelsPerPoint, (Bitmap::kMaxSide - 2) / std::max(ink.width, ink.height));
    const Vec2 start = origin() * scale;
    // The bitmap starts on a whole pixel counted from the label's top left, and the fraction left
    // over goes into the translation. With a start of 3.4 and ink at -2 pixels, the corner is 1
    // and the ink begins at 0.4.
    const Vec2 corner(std::floor(start.x + ink.x * scale), std::floor(start.y + ink.y * scale));

    // One extra pixel makes up for the truncation and one for the fraction before the ink.
    Bitmap bitmap{.width = static_cast<int>(ink.width * scale) + 2,
                  .height = static_cast<int>(ink.height * scale) + 2,
                  .premultiplied = true};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
    // The surface draws straight into the bitmap's memory without owning it, so the pixels must
    // not be resized from here on.
    const Owned<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                            bitmap.height, bitmap.width * 4),
        cairo_surface_destroy);
    const Owned<cairo_t> canvas(cairo_create(surface.get()), cairo_destroy);
    cairo_translate(canvas.get(), start.x - corner.x, start.y - corner.y);
    cairo_scale(canvas.get(), scale, scale);
    paintText(canvas.get(), layout_.get(), style_);
    // Finishing completes all drawing before the pixels are read. cairo stores each as a 32-bit
    // word in the machine's byte order, hence the conversion.
    cairo_surface_finish(surface.get());
    codecs::wordsToRgba(bitmap.pixels);

    const Size painted = Size(bitmap.width, bitmap.height) * (1 / scale);
    // Turned over to y growing upward: a label 26 high, with a corner at 2 and a painting 20 high
    // at scale 1, puts the box at 4.
    const Rect box({corner.x / scale, size().height - corner.y / scale - painted.height}, painted);
    return {std::move(bitmap), box};
}

} // namespace engine
