#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <litehtml/litehtml.h>

#include "Platform/Scene/Ruler.hpp"
#include "Platform/Ui/MarkupCheck.hpp"
#include "Platform/Ui/PageLayout.hpp"

namespace quenzy {

/// One HTML document, parsed and laid out by litehtml into a `PageLayout`: boxes, words and pictures in
/// the page's pixels. It measures type with a ruler of its own, and touches nothing of the scene, so it
/// can live on a thread beside the frame loop. Addresses are given as the page writes them.
class WebPage final : private litehtml::document_container {
public:
    /// The pictures that have come, by their names in the page, and the size at which each came.
    using PictureSizes = std::map<std::string, Size>;
    /// Called often while the page is parsed and laid out; it may throw to end the work there. The
    /// page is then of no further use.
    using Checkpoint = std::function<void()>;

    /// Thrown when the page that the parser builds is beyond its bounds; it says which.
    struct BeyondBounds : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// `width` is the view's, in pixels, which media queries see while the page is read. The page is
    /// built no further than `bounds` allow, and refused with `BeyondBounds` if it is beyond them.
    WebPage(const std::string& html, int width, Ruler& ruler, const MarkupLimits& bounds,
            Checkpoint checkpoint);
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    PageLayout layOut(int width, PictureSizes pictures);
    /// A tap at a point of the page, which answers the links that it clicks.
    std::vector<std::string> tap(int x, int y);

private:
    struct FontChoice {
        Font font;
        float size;
        bool isUnderlined;
    };

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                    bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                        litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                      const litehtml::position& draw_pos, bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url,
                    litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(
        const litehtml::tchar_t* tag_name, const litehtml::string_map& attributes,
        const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

    /// Words of one style that follow each other on a line, which become one text.
    struct Run {
        std::string words;
        litehtml::uint_ptr font;
        Color color;
        Vec2 topLeft;
        float end;
    };

    /// Throws `BeyondBounds` if the page as built is deeper or wordier than its bounds allow.
    void checkBuilt() const;
    /// Throws `BeyondBounds` if the parser has built more elements than the page may hold, and else
    /// whatever the owner's checkpoint throws.
    void checkpoint() const;
    const FontChoice& fontOf(litehtml::uint_ptr handle) const;
    void flushRun();
    void addWords(std::string words, const FontChoice& choice, Color color, Vec2 topLeft);
    void paintPicture(const litehtml::background_paint& bg);
    /// Where the painting goes while `layOut` runs.
    PageLayout& painted();

    Ruler& ruler_;
    MarkupLimits bounds_;
    Checkpoint checkpoint_;
    /// The elements that the parser has made so far; past the bound, what it makes holds nothing.
    std::size_t elementsMade_ = 0;
    std::vector<FontChoice> fonts_;
    int width_ = 0;
    PictureSizes pictures_;
    std::vector<std::string> wantedPictures_;
    std::vector<std::string> clicked_;
    std::optional<PageLayout> painted_;
    /// Where in `painted_` the last box lies, which a rounded border is tucked under.
    std::optional<std::size_t> lastBox_;
    std::optional<Run> run_;
    litehtml::position lastBoxArea_;
    Color lastBoxFill_;
    std::unique_ptr<litehtml::context> context_;
    std::shared_ptr<litehtml::document> document_;
};

}  // namespace quenzy
