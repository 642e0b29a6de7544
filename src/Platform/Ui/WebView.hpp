#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Core/Scope.hpp"
#include "Platform/Net/Transport.hpp"
#include "Platform/Scene/Graphics.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Rectangle.hpp"
#include "Platform/System/FileRef.hpp"
#include "Platform/Ui/PageLayout.hpp"

namespace quenzy {

class PageWorker;

/// A window onto a web page, fetched over the platform's HTTP client. It scrolls by drag and by
/// the mouse wheel; a tap on a link navigates. Its owner hears every navigation before it happens,
/// the first load included, and may keep it from happening. Pages are read and laid out beside the
/// frame loop; until a page is laid out, the view shows what it shows while the page loads.
class WebView : public Group {
public:
    /// Told the whole address; answers whether the view may go there.
    using OnNavigation = std::function<bool(const std::string& url)>;

    struct Options {
        Rect area;
        /// Without one, whatever lies beneath shows through where the page paints nothing.
        bool hasBackground = true;
        OnNavigation onNavigation;
    };

    explicit WebView(Options options);
    ~WebView() override;
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    /// Asks the owner first. Mail and phone links go to the system; other schemes go nowhere.
    void load(const std::string& url);
    /// Shows a page that comes from no server; links in it are resolved against `baseUrl`.
    void showHtml(const std::string& html, const std::string& baseUrl);

    const std::string& url() const { return url_; }
    /// From the load until the page is laid out and shown.
    bool isLoading() const { return isLoading_; }
    /// How far the page has been scrolled up, in the view's own coordinates.
    float scrolled() const { return -content_->y(); }

    /// `href` as a page writes it, made whole against `base`.
    static std::string resolve(const std::string& base, const std::string& href);

private:
    /// A picture of the page, which is shown once it has come, passed its checks and been decoded.
    struct Picture {
        enum class State { Coming, Decoding, Ready };
        FileRef file;
        State state = State::Coming;
        Handle request;
    };

    void fetch(const std::string& url);
    void fetchPicture(const std::string& src);
    void takePicture(const std::string& url, const HttpReply& reply);
    void showDecodedPictures();
    /// Removes the pictures of the page from the caches folder.
    void dropPictures();
    std::shared_ptr<const Texture> picture(const std::string& src) const;
    /// Shows what the worker has laid out, and asks it for the next layout that is due.
    void takeLayouts();
    void show(const PageLayout& layout);
    void relayOut();
    int pageWidth() const;
    bool touch(const Touch& touch);
    void scrollBy(float step);
    float stretch() const;

    Options options_;
    std::string url_;
    bool isLoading_ = false;
    std::unique_ptr<PageWorker> worker_;
    /// The page last given to the worker, and the one whose layout is shown; 0 for none.
    std::uint64_t openedPage_ = 0;
    std::uint64_t shownPage_ = 0;
    /// While the worker lays out a page, the next layout waits.
    bool isLayingOut_ = false;
    float pageHeight_ = 0;
    /// By whole address: absent until asked for, and again if it could not be shown.
    std::map<std::string, Picture> pictures_;
    /// The whole address of each picture as the page names it.
    std::map<std::string, std::string> pictureUrls_;
    /// How many pictures the page has asked for, and how many pixels those shown hold.
    std::size_t picturesAsked_ = 0;
    float pixelsShown_ = 0;
    std::shared_ptr<Group> content_;
    /// The stretch that the layout last asked for is for.
    float laidOutStretch_ = 0;
    bool isLayoutDue_ = false;
    Vec2 touchStart_;
    float lastFingerY_ = 0;
    bool isScrolling_ = false;
    Handle request_;
    Scope scope_;
};

}  // namespace quenzy
