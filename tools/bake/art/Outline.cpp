/*
 * Uses Pango to lay out the text or icon of an outline and Cairo to hold the letters as a path,
 * which ends up as SVG path data. shapeOutlines works from the innermost elements outwards and
 * hands each outline to shapeIcon or shapeText. Both build a Typesetter, trace into its Cairo
 * context and only then read the path back, so pathData depends on the latest trace. The size
 * asked for goes into the path data, while any shrinking to fit goes into a transform on the
 * group.
 */
#include "art/Outline.h"

#include "art/Element.h"
#include "support/Files.h"
#include "support/Problems.h"
#include "support/Text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace bake {

namespace {

// Not Noto Sans Arabic, which has the three dots of the Farsi "p" upside down.
constexpr const char* letteringFonts = "Roboto Slab,Noto Kufi Arabic,Noto Serif,Noto Sans CJK JP Bold";
constexpr const char* iconFont = "Material Design Icons";
constexpr const char* iconNames = "/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css";

// Everything is shaped at one size and scaled; the measures below are fractions of it.
constexpr double em = 200;
constexpr double capitalsMiddle = 0.355;
constexpr double arabicMiddle = 0.27;
constexpr double iconMiddle = 0.375;
constexpr double linePitch = 1.16;
constexpr double rightToLeftLinePitch = 1.4;
constexpr double shrinkStep = 0.96;

std::string iconCharacter(const std::string& name) {
    // The stylesheet is read once, at the first icon, and kept for the rest of the run.
    static const std::string styles = readFile(iconNames);
    const size_t rule = styles.find(".mdi-" + name + ":before");
    if (rule == styles.npos)
        throw Error("no icon " + name);
    char bytes[8] = {};
    // The six characters after the backslash may run past the code; stoul stops at the first that
    // is not a hexadecimal digit. g_unichar_to_utf8 writes no terminator, so the zeros in the
    // array end the string.
    g_unichar_to_utf8(std::stoul(styles.substr(styles.find('\\', rule) + 1, 6), nullptr, 16), bytes);
    return bytes;
}

struct Box {
    double left, top, right, bottom;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// Lays text out in centred lines and holds the result as a path.
class Typesetter {
public:
    // One pixel of surface is enough, because the context only collects paths and nothing is
    // painted.
    Typesetter(const std::string& text, const std::string& font, const std::string& locale)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)), cairo_(cairo_create(surface_)),
          layout_(pango_cairo_create_layout(cairo_)) {
        pango_context_set_language(pango_layout_get_context(layout_),
                                   pango_language_from_string(locale.c_str()));
        PangoFontDescription* description = pango_font_description_from_string(font.c_str());
        // An absolute size is in device units, so the resolution that Pango assumes for points
        // does not change the letters.
        pango_font_description_set_absolute_size(description, em * PANGO_SCALE);
        pango_layout_set_font_description(layout_, description);
        pango_font_description_free(description);
        pango_layout_set_text(layout_, text.c_str(), -1);
    }
    // The destructor releases raw handles, so a copy would release them twice.
    Typesetter(const Typesetter&) = delete;
    ~Typesetter() {
        g_object_unref(layout_);
        cairo_destroy(cairo_);
        cairo_surface_destroy(surface_);
    }

    bool lacksGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout_) > 0; }
    int lineCount() const { return pango_layout_get_line_count(layout_); }
    bool isRightToLeft() const { return pango_layout_get_direction(layout_, 0) == PANGO_DIRECTION_RTL; }
    void wrapAt(double width) { pango_layout_set_width(layout_, static_cast<int>(width * PANGO_SCALE)); }

    // Each line has the given fraction of its width left of x = 0; the baselines centre on `baseline`.
    Box trace(double alignment, double baseline) {
        // Lines are 232 units apart, or 280 when the first one runs from right to left.
        const double pitch = em * (isRightToLeft() ? rightToLeftLinePitch : linePitch);
        cairo_new_path(cairo_);
        for (int i = 0; i < lineCount(); ++i) {
            PangoLayoutLine* line = pango_layout_get_line_readonly(layout_, i);
            PangoRectangle ink;
            pango_layout_line_get_pixel_extents(line, &ink, nullptr);
            // The ink is what gets aligned, not the advance. With ink.x 4, ink.width 100 and
            // alignment 0.5 the line starts at -54, so its ink spans -50 to 50. Two lines sit half
            // a pitch above and below the baseline given; three sit at -1, 0 and 1 pitch.
            cairo_move_to(cairo_, -ink.x - ink.width * alignment,
                          baseline + (i - (lineCount() - 1) / 2.0) * pitch);
            pango_cairo_layout_line_path(cairo_, line);
        }
        Box box;
        cairo_path_extents(cairo_, &box.left, &box.top, &box.right, &box.bottom);
        return box;
    }

    // An icon keeps its place in its square, which its designer has balanced by eye.
    void traceIcon() {
        // The pen starts half an em left of the origin and 75 units below it.
        cairo_move_to(cairo_, -em / 2, em * iconMiddle);
        pango_cairo_layout_line_path(cairo_, pango_layout_get_line_readonly(layout_, 0));
    }

    // Writes the current path with its coordinates multiplied by the scale. Without any closed
    // contour there is no Z to find, and npos + 1 wraps to 0, so the result is empty.
    std::string pathData(double scale) const {
        const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(cairo_),
                                                                                cairo_path_destroy);
        std::string data;
        for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
            // The letters follow the order of Cairo's enum: move, line, curve, close. A header's
            // length counts itself and its points, so it is 2 for a move, 4 for a curve and 1 for
            // a close, which has no points to write.
            data += "MLCZ"[path->data[i].header.type];
            for (int k = 1; k < path->data[i].header.length; ++k) {
                const auto& point = path->data[i + k].point;
                data += toText(point.x * scale) + " " + toText(point.y * scale) + " ";
            }
        }
        // Cairo ends on a move, which would stretch the box that gradients are laid over.
        return data.substr(0, data.rfind('Z') + 1);
    }

private:
    // Declared in the order of construction, since the context needs the surface and the layout
    // needs the context.
    cairo_surface_t* surface_;
    cairo_t* cairo_;
    PangoLayout* layout_;
};

struct Shape {
    std::string data;
    // Fits the shape into its box. Edges and shadows shrink with the letters.
    std::string transform;
};

Shape shapeIcon(const Element& outline) {
    Typesetter typesetter(iconCharacter(outline.get("icon")), iconFont, "en");
    typesetter.traceIcon();
    return {typesetter.pathData(toNumber(outline.get("size")) / em), "scale(1)"};
}

Shape shapeText(const Element& outline) {
    const std::string font = outline.get("font", "");
    Typesetter typesetter(outline.get("text"), font.empty() ? letteringFonts : font,
                          outline.get("locale", "en"));
    if (typesetter.lacksGlyphs())
        throw Error("no font has all the letters of \"" + outline.get("text") + "\"");

    // One typesetting unit in units of the drawing. Size 40 gives 0.2, so a box with w 300 is 1500
    // units wide here. A missing w or h falls back to a box too large to matter for ordinary
    // sizes.
    const double unit = toNumber(outline.get("size")) / em;
    const double width = outline.number("w", 1e4) / unit;
    const double height = outline.number("h", 1e4) / unit;
    // Written as a negation so that a NaN is refused as well.
    if (!(unit > 0 && width > 0 && height > 0))
        throw Error("there is no room for \"" + outline.get("text") + "\"");
    const double lines = std::max<double>(outline.number("lines", 1), typesetter.lineCount());
    const std::string align = outline.get("align", "center");
    const double alignment = align == "left" ? 0 : align == "right" ? 1 : 0.5;

    Box ink;
    double scale = 1;
    // Each pass wraps for a smaller scale, and so at a wider measure, until the line count is
    // right and the ink nearly fits. The exact fit then replaces the trial scale. A single line
    // with ink 1250 wide in a box of 1000 fits at 0.8; the trials go down to about 0.815, where
    // 0.8 is within one step, and 0.8 is taken.
    for (;; scale *= shrinkStep) {
        // The cap keeps the wrapping width within an int once wrapAt multiplies it by PANGO_SCALE.
        if (outline.number("lines", 1) > 1)
            typesetter.wrapAt(std::min(width / scale, 1e5));
        // The baseline goes 71 units below y = 0, or 54 for right-to-left text, which brings the
        // letters about level with the middle of the box.
        ink = typesetter.trace(alignment, em * (typesetter.isRightToLeft() ? arabicMiddle : capitalsMiddle));
        const double fitting = std::min({1.0, width / ink.width(), height / ink.height()});
        if (typesetter.lineCount() <= lines && fitting >= scale * shrinkStep) {
            scale = fitting;
            break;
        }
    }

    // Words share a baseline, and leave it only as far as their box demands.
    const double room = height / scale / 2;
    // Moves the ink down if it sticks out at the top, then up if it sticks out at the bottom. With
    // room 100 and ink from -70 to 120 the shift is -20, and the ink then spans -90 to 100.
    const double shift = std::min(std::max(0.0, -room - ink.top), room - ink.bottom);
    return {typesetter.pathData(unit),
            "scale(" + toText(scale) + ") translate(0 " + toText(shift * unit) + ")"};
}

// A path that has its own d keeps it, so an outline can hold ordinary paths beside the lettered
// ones.
void fillPaths(Element& element, const std::string& data) {
    if (element.name == "path" && !element.find("d"))
        element.set("d", data);
    for (Element& child : element.children)
        fillPaths(child, data);
}

} // namespace

void shapeOutlines(Element& element) {
    // Inner outlines come first: by the time the outer one fills its paths, theirs already have
    // data and are left alone.
    for (Element& child : element.children)
        shapeOutlines(child);
    if (element.name != "outline")
        return;
    const Shape shape = element.find("icon") ? shapeIcon(element) : shapeText(element);
    fillPaths(element, shape.data);
    element.name = "g";
    // These have been read by now and mean nothing on a group.
    for (const std::string& attribute : words("text icon font locale size w h lines align"))
        element.take(attribute);
    // The element's own transform stays in front, so the fitting happens inside it.
    element.set("transform", trim(element.get("transform", "") + " " + shape.transform));
}

} // namespace bake
