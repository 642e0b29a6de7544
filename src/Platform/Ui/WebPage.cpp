#include "Platform/Ui/WebPage.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include <litehtml/el_text.h>

#include "Platform/Scene/Font.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Scene/Text.hpp"

namespace quenzy {
namespace {

constexpr int DEFAULT_FONT_SIZE = 16;
constexpr int BOLD_WEIGHT = 600;
constexpr float X_HEIGHT = 0.52F;
constexpr int SCREEN_DPI = 96;
constexpr int POINTS_PER_INCH = 72;
/// A style may ask for any size; type beyond these is set at the nearest of them.
constexpr int SMALLEST_FONT_SIZE = 1;
constexpr int LARGEST_FONT_SIZE = 256;
/// Where anything painted may lie, in pixels either way: far beyond any page that passes its checks,
/// and far within what the numbers that place it can hold.
constexpr long long FARTHEST = 1'000'000;

/// `value` brought within the room that the page's painting may use.
int bounded(long long value) {
    return static_cast<int>(std::clamp(value, -FARTHEST, FARTHEST));
}

/// What the parser builds around every page, whether the page writes it or not: html, head and body,
/// the body two deep.
constexpr std::size_t FRAME_ELEMENTS = 3;
constexpr std::size_t FRAME_DEPTH = 2;

/// What every page starts from, before its own style sheets.
constexpr const char* BASE_STYLE = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, nav, section, article, aside, main, figure,
figcaption { display: block; }
head, style, script, title, meta, link, base { display: none; }
html { background: transparent; }
body { margin: 8px; }
li { display: list-item; }
table { display: table; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; }
th { font-weight: bold; text-align: center; }
caption { display: table-caption; text-align: center; }
h1 { font-size: 2em; margin: .67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: .75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: .83em 0; font-weight: bold; }
h4, h5, h6 { margin: 1.12em 0; font-weight: bold; }
p, ul, ol, dl, blockquote { margin: 1em 0; }
ul, ol { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
b, strong { font-weight: bold; }
i, em, cite, var { font-style: italic; }
a { color: #0000ee; text-decoration: underline; cursor: pointer; }
pre { white-space: pre; }
center { text-align: center; }
hr { border: 1px solid #888; margin: .5em 0; }
img { display: inline-block; }
)";

Color colorOf(const litehtml::web_color& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

Rect rectOf(const litehtml::position& box) {
    return {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
            static_cast<float>(box.height)};
}

bool isUniform(const litehtml::borders& borders) {
    const auto same = [&](const litehtml::border& side) {
        const litehtml::web_color& a = side.color;
        const litehtml::web_color& b = borders.top.color;
        return side.width == borders.top.width && side.style == borders.top.style && a.red == b.red &&
               a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
    };
    return same(borders.left) && same(borders.right) && same(borders.bottom);
}

/// What the parser makes in place of an element past the page's bound: it holds nothing, so that
/// the parser goes over the rest of the page without building it.
class Unbuilt final : public litehtml::html_tag {
public:
    using html_tag::html_tag;
    bool appendChild(const litehtml::element::ptr& /*el*/) override { return false; }
};

/// How much of each bound a built page takes.
struct Built {
    std::size_t depth = 0;
    std::size_t tableDepth = 0;
    std::size_t words = 0;
};

/// Adds what `element`, `depth` elements deep and within `tables` tables, holds to `built`.
void measure(const litehtml::element& element, std::size_t depth, std::size_t tables, Built& built) {
    const bool isTag = dynamic_cast<const litehtml::html_tag*>(&element) != nullptr;
    if (!isTag) {
        const bool isWord =
            dynamic_cast<const litehtml::el_text*>(&element) != nullptr && !element.is_white_space();
        built.words += isWord ? 1 : 0;
        return;
    }
    ++depth;
    const char* name = element.get_tagName();
    tables += name != nullptr && std::string_view(name) == "table" ? 1 : 0;
    built.depth = std::max(built.depth, depth);
    built.tableDepth = std::max(built.tableDepth, tables);
    for (std::size_t child = 0; child < element.get_children_count(); ++child) {
        measure(*element.get_child(static_cast<int>(child)), depth, tables, built);
    }
}

bool isDrawn(const litehtml::border& side) {
    return side.width > 0 && side.style != litehtml::border_style_none &&
           side.style != litehtml::border_style_hidden && side.color.alpha > 0;
}

}  // namespace

WebPage::WebPage(const std::string& html, int width, Ruler& ruler, const MarkupLimits& bounds,
                 Checkpoint checkpoint)
    : ruler_(ruler),
      bounds_(bounds),
      checkpoint_(std::move(checkpoint)),
      width_(width),
      context_(std::make_unique<litehtml::context>()) {
    context_->load_master_stylesheet(BASE_STYLE);
    document_ = litehtml::document::createFromString(html.c_str(), this, context_.get());
    checkBuilt();
}

void WebPage::checkpoint() const {
    // The parser calls back as it styles what it has built; a page built past its bound goes at once,
    // before it costs more time, and for that reason rather than for its time.
    if (elementsMade_ > bounds_.elements + FRAME_ELEMENTS) {
        throw BeyondBounds(whyBeyond(MarkupBound::elements, bounds_));
    }
    checkpoint_();
}

void WebPage::checkBuilt() const {
    if (elementsMade_ > bounds_.elements + FRAME_ELEMENTS) {
        throw BeyondBounds(whyBeyond(MarkupBound::elements, bounds_));
    }
    Built built;
    if (const litehtml::element::ptr root = document_->root()) {
        measure(*root, 0, 0, built);
    }
    if (built.depth > bounds_.depth + FRAME_DEPTH) {
        throw BeyondBounds(whyBeyond(MarkupBound::depth, bounds_));
    }
    if (built.tableDepth > bounds_.tableDepth) {
        throw BeyondBounds(whyBeyond(MarkupBound::tableDepth, bounds_));
    }
    if (built.words > bounds_.words) {
        throw BeyondBounds(whyBeyond(MarkupBound::words, bounds_));
    }
}

WebPage::~WebPage() {
    // The document calls back into this container while it goes.
    document_.reset();
}

PageLayout WebPage::layOut(int width, PictureSizes pictures) {
    width_ = width;
    pictures_ = std::move(pictures);
    painted_.emplace();
    lastBox_.reset();
    document_->render(width);
    const litehtml::position everything(0, 0, std::max(width, document_->width()), document_->height());
    document_->draw(0, 0, 0, &everything);
    flushRun();
    PageLayout layout = std::move(*painted_);
    painted_.reset();
    layout.height = document_->height();
    layout.wantedPictures = std::exchange(wantedPictures_, {});
    return layout;
}

std::vector<std::string> WebPage::tap(int x, int y) {
    litehtml::position::vector changed;
    document_->on_mouse_over(x, y, x, y, changed);
    document_->on_lbutton_down(x, y, x, y, changed);
    document_->on_lbutton_up(x, y, x, y, changed);
    document_->on_mouse_leave(changed);
    return std::exchange(clicked_, {});
}

PageLayout& WebPage::painted() {
    if (!painted_) {
        throw std::logic_error("A web page painted outside of layOut().");
    }
    return *painted_;
}

const WebPage::FontChoice& WebPage::fontOf(litehtml::uint_ptr handle) const {
    static constexpr FontChoice PLAIN{Font::System, DEFAULT_FONT_SIZE, false};
    return handle >= 1 && handle <= fonts_.size() ? fonts_[handle - 1] : PLAIN;
}

litehtml::uint_ptr WebPage::create_font(const litehtml::tchar_t* /*faceName*/, int size, int weight,
                                        litehtml::font_style /*italic*/, unsigned int decoration,
                                        litehtml::font_metrics* fm) {
    checkpoint();
    const Font font = weight >= BOLD_WEIGHT ? Font::SystemBold : Font::System;
    const auto points = static_cast<float>(std::clamp(size, SMALLEST_FONT_SIZE, LARGEST_FONT_SIZE));
    fonts_.push_back({font, points, (decoration & litehtml::font_decoration_underline) != 0});
    if (fm != nullptr) {
        fm->height = static_cast<int>(std::lround(points * LINE_HEIGHT));
        fm->ascent = static_cast<int>(std::lround(points * faceOf(font).baseline));
        fm->descent = fm->height - fm->ascent;
        fm->x_height = static_cast<int>(std::lround(points * X_HEIGHT));
        // Spaces come to `draw_text` too, which joins the words of a line into one text.
        fm->draw_spaces = true;
    }
    return fonts_.size();
}

void WebPage::delete_font(litehtml::uint_ptr /*hFont*/) {
    // Fonts are kept until the page goes: their handles are their places in the list.
}

int WebPage::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    checkpoint();
    const FontChoice& choice = fontOf(hFont);
    const float width = ruler_.measureLine(text, choice.font, choice.size);
    return bounded(static_cast<long long>(std::ceil(width)));
}

void WebPage::draw_text(litehtml::uint_ptr /*hdc*/, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                        litehtml::web_color color, const litehtml::position& pos) {
    checkpoint();
    const FontChoice& choice = fontOf(hFont);
    const std::string words(text);
    const Color ink = colorOf(color);
    const auto x = static_cast<float>(pos.x);
    const auto y = static_cast<float>(pos.y);
    const bool continues = run_ && run_->font == hFont && run_->color == ink && run_->topLeft.y == y &&
                           std::abs(run_->end - x) <= 1;
    if (continues) {
        run_->words += words;
        run_->end = x + static_cast<float>(pos.width);
    } else if (words.find_first_not_of(' ') != std::string::npos) {
        flushRun();
        run_ = Run{words, hFont, ink, {x, y}, x + static_cast<float>(pos.width)};
    }
    if (choice.isUnderlined) {
        const float baseline = y + choice.size * faceOf(choice.font).baseline;
        painted().items.emplace_back(
            PageLayout::Box{{x, baseline + 1, static_cast<float>(pos.width), 1}, ink});
    }
}

void WebPage::flushRun() {
    if (!run_) {
        return;
    }
    std::string words = std::move(run_->words);
    words.erase(words.find_last_not_of(' ') + 1);
    addWords(std::move(words), fontOf(run_->font), run_->color, run_->topLeft);
    run_.reset();
}

/// A line too wide to be set as one texture is cut here, where measuring it costs no frame.
void WebPage::addWords(std::string words, const FontChoice& choice, Color color, Vec2 topLeft) {
    const auto widthOf = [&](std::string_view piece) {
        checkpoint();
        return ruler_.measureLine(std::string(piece), choice.font, choice.size);
    };
    std::vector<std::size_t> pieceEnds;
    if (widthOf(words) > Text::WIDEST_PIECE) {
        pieceEnds = Text::cutIntoPieces(words, widthOf);
    }
    painted().items.emplace_back(
        PageLayout::Words{std::move(words), choice.font, choice.size, color, topLeft, std::move(pieceEnds)});
}

int WebPage::pt_to_px(int pt) const {
    return bounded(static_cast<long long>(pt) * SCREEN_DPI / POINTS_PER_INCH);
}

int WebPage::get_default_font_size() const {
    return DEFAULT_FONT_SIZE;
}

const litehtml::tchar_t* WebPage::get_default_font_name() const {
    return "sans-serif";
}

void WebPage::draw_list_marker(litehtml::uint_ptr /*hdc*/, const litehtml::list_marker& marker) {
    flushRun();
    const Rect box = rectOf(marker.pos);
    const Color color = colorOf(marker.color);
    switch (marker.marker_type) {
        case litehtml::list_style_type_circle:
        case litehtml::list_style_type_disc:
            painted().items.emplace_back(
                PageLayout::Disc{box.centre(), std::min(box.width, box.height) / 2, color});
            break;
        case litehtml::list_style_type_none: break;
        case litehtml::list_style_type_square:
            painted().items.emplace_back(PageLayout::Box{box, color});
            break;
        default: {
            // Set against the right of the marker's box, in the middle of its height.
            const FontChoice& choice = fontOf(marker.font);
            std::string number = std::to_string(marker.index) + ".";
            const float width = ruler_.measureLine(number, choice.font, choice.size);
            const float height = choice.size * LINE_HEIGHT;
            addWords(std::move(number), choice, color, {box.right() - width, box.centre().y - height / 2});
            break;
        }
    }
}

void WebPage::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* /*baseurl*/,
                         bool /*redraw_on_ready*/) {
    checkpoint();
    if (src != nullptr && *src != '\0') {
        wantedPictures_.emplace_back(src);
    }
}

void WebPage::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* /*baseurl*/,
                             litehtml::size& sz) {
    const auto found = src != nullptr ? pictures_.find(src) : pictures_.end();
    sz.width = found != pictures_.end() ? static_cast<int>(found->second.width) : 0;
    sz.height = found != pictures_.end() ? static_cast<int>(found->second.height) : 0;
}

void WebPage::draw_background(litehtml::uint_ptr /*hdc*/, const litehtml::background_paint& bg) {
    flushRun();
    if (bg.color.alpha > 0) {
        const litehtml::position area =
            bg.is_root ? litehtml::position(0, 0, width_, std::max(document_->height(), bg.clip_box.height))
                       : bg.clip_box;
        lastBox_ = painted().items.size();
        painted().items.emplace_back(
            PageLayout::Box{rectOf(area), colorOf(bg.color),
                            static_cast<float>(bg.is_root ? 0 : bg.border_radius.top_left_x)});
        lastBoxArea_ = bg.border_box;
        lastBoxFill_ = colorOf(bg.color);
    }
    if (!bg.image.empty()) {
        paintPicture(bg);
    }
}

void WebPage::paintPicture(const litehtml::background_paint& bg) {
    if (!pictures_.contains(bg.image) || bg.image_size.width <= 0 || bg.image_size.height <= 0) {
        return;
    }
    const auto along = [](int box, int offset) {
        return static_cast<float>(bounded(static_cast<long long>(box) + offset));
    };
    painted().items.emplace_back(
        PageLayout::Picture{bg.image,
                            {along(bg.origin_box.x, bg.position_x), along(bg.origin_box.y, bg.position_y),
                             static_cast<float>(bounded(bg.image_size.width)),
                             static_cast<float>(bounded(bg.image_size.height))}});
}

void WebPage::draw_borders(litehtml::uint_ptr /*hdc*/, const litehtml::borders& borders,
                           const litehtml::position& draw_pos, bool /*root*/) {
    flushRun();
    const Rect box = rectOf(draw_pos);
    const auto radius = static_cast<float>(borders.radius.top_left_x);
    const bool isOwnBox = lastBox_ && lastBoxArea_.x == draw_pos.x && lastBoxArea_.y == draw_pos.y &&
                          lastBoxArea_.width == draw_pos.width && lastBoxArea_.height == draw_pos.height;
    if (radius > 0 && isOwnBox && isUniform(borders) && isDrawn(borders.top)) {
        // A rounded rim: the border's colour as a plate under the box, which shrinks to its inside.
        const auto width = static_cast<float>(borders.top.width);
        const Rect inside{box.x + width, box.y + width, box.width - 2 * width, box.height - 2 * width};
        auto& items = painted().items;
        const auto at = items.begin() + static_cast<std::ptrdiff_t>(*lastBox_);
        *at = PageLayout::Box{inside, lastBoxFill_, std::max(0.0F, radius - width)};
        items.insert(at, PageLayout::Box{box, colorOf(borders.top.color), radius});
        lastBox_.reset();
        return;
    }
    const auto side = [&](const litehtml::border& border, Rect area) {
        if (isDrawn(border)) {
            painted().items.emplace_back(PageLayout::Box{area, colorOf(border.color)});
        }
    };
    const auto left = static_cast<float>(borders.left.width);
    const auto right = static_cast<float>(borders.right.width);
    const auto top = static_cast<float>(borders.top.width);
    const auto bottom = static_cast<float>(borders.bottom.width);
    side(borders.top, {box.x, box.y, box.width, top});
    side(borders.bottom, {box.x, box.bottom() - bottom, box.width, bottom});
    side(borders.left, {box.x, box.y, left, box.height});
    side(borders.right, {box.right() - right, box.y, right, box.height});
}

void WebPage::set_caption(const litehtml::tchar_t* /*caption*/) {}

void WebPage::set_base_url(const litehtml::tchar_t* /*base_url*/) {}

void WebPage::link(const std::shared_ptr<litehtml::document>& /*doc*/, const litehtml::element::ptr& /*el*/) {
}

void WebPage::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& /*el*/) {
    if (url != nullptr) {
        clicked_.emplace_back(url);
    }
}

void WebPage::set_cursor(const litehtml::tchar_t* /*cursor*/) {}

void WebPage::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    const auto each = [&](int (*change)(int)) {
        for (char& byte : text) {
            if (static_cast<unsigned char>(byte) < 0x80U) {
                byte = static_cast<char>(change(static_cast<unsigned char>(byte)));
            }
        }
    };
    if (tt == litehtml::text_transform_uppercase) {
        each(&toupper);
    } else if (tt == litehtml::text_transform_lowercase) {
        each(&tolower);
    } else if (tt == litehtml::text_transform_capitalize && !text.empty()) {
        text[0] = static_cast<char>(toupper(static_cast<unsigned char>(text[0])));
    }
}

void WebPage::import_css(litehtml::tstring& text, const litehtml::tstring& /*url*/,
                         litehtml::tstring& /*baseurl*/) {
    // Only the style sheets within the page count: a linked one would need a request of its own.
    text.clear();
}

void WebPage::set_clip(const litehtml::position& /*pos*/, const litehtml::border_radiuses& /*bdr_radius*/,
                       bool /*valid_x*/, bool /*valid_y*/) {}

void WebPage::del_clip() {}

void WebPage::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, width_, static_cast<int>(Stage::HEIGHT));
}

std::shared_ptr<litehtml::element> WebPage::create_element(const litehtml::tchar_t* /*tag_name*/,
                                                           const litehtml::string_map& /*attributes*/,
                                                           const std::shared_ptr<litehtml::document>& doc) {
    // Counted where the parser makes them, whatever a reading of the page's text would make of it.
    if (++elementsMade_ > bounds_.elements + FRAME_ELEMENTS) {
        return std::make_shared<Unbuilt>(doc);
    }
    return nullptr;
}

void WebPage::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = width_;
    media.height = static_cast<int>(Stage::HEIGHT);
    media.device_width = static_cast<int>(Stage::WIDTH);
    media.device_height = static_cast<int>(Stage::HEIGHT);
    media.color = 8;
    media.color_index = 0;
    media.monochrome = 0;
    media.resolution = SCREEN_DPI;
}

void WebPage::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "en";
    culture.clear();
}

}  // namespace quenzy
