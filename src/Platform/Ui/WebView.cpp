/*
 * Fetches a page over HTTP, hands its markup to a background worker and paints the layouts that
 * come back. A load runs from load through fetch to showHtml, which opens the page on the worker;
 * the frame callback later collects the result in takeLayouts, and show paints it. Pictures that a
 * layout wants are downloaded, checked against a budget and decoded, and then make a new layout
 * due. While openedPage_ and shownPage_ differ, the old page stays on screen but takes no taps and
 * gets no new layout.
 */
#include "Platform/Ui/WebView.hpp"

#include <cmath>

#include "Platform/Input/Input.hpp"
#include "Platform/Net/Http.hpp"
#include "Platform/Scene/PictureSize.hpp"
#include "Platform/Scene/Text.hpp"
#include "Platform/Scene/Textures.hpp"
#include "Platform/System/Device.hpp"
#include "Platform/System/Digest.hpp"
#include "Platform/System/Files.hpp"
#include "Platform/Ui/MarkupCheck.hpp"
#include "Platform/Ui/PageWorker.hpp"

namespace quenzy {
namespace {

// Compared with the sum of the sideways and upright travel, in stage units: 4 across and 6 down is
// still a tap, 6 and 5 is a drag.
constexpr float TAP_SLOP = 10;
constexpr float WHEEL_STEP = 48;
constexpr int FIRST_ERROR_STATUS = 400;
constexpr Color PAGE_WHITE{255, 255, 255};

// What a page may cost. Beyond these the page is refused as a failed load is.
// A page's comments and scripts may hold tags of their own, but not many times what it shows.
constexpr MarkupLimits PAGE_LIMITS{
    .bytes = 64 * 1024, .depth = 128, .tableDepth = 4, .elements = 600, .words = 3000, .tags = 4 * 600};
/// What reading and laying out a page may take on the worker; far more than any page within the limits.
constexpr std::chrono::milliseconds PAGE_TIME{2000};
// Counts the downloads started for a page, those that were refused included.
constexpr std::size_t MOST_PICTURES = 32;
constexpr std::size_t MOST_PICTURE_BYTES = 1'000'000;
constexpr float MOST_PICTURE_PIXELS = 1024 * 1024;
// Four pictures of the greatest size, 4,194,304 pixels. Sums up to this bound plus one more
// picture stay far below 2^24, so a float holds them exactly.
constexpr float MOST_PAGE_PIXELS = 4 * MOST_PICTURE_PIXELS;
constexpr std::string_view CACHE_PREFIX = "web_";

// The result is ordinary markup that goes through the same worker as a fetched page. The reason is
// put into it unescaped, so it has to be valid HTML text.
std::string failurePage(const std::string& reason) {
    return "<html><body style=\"background:#140a30;color:#e9e2ff;font-family:sans-serif;margin:16px\">"
           "<p style=\"color:#ffd95a;font-size:18px;font-weight:bold\">This page cannot be shown.</p><p>" +
           reason + "</p></body></html>";
}

// Guards page loads and picture downloads alike, so only these two schemes reach the HTTP client.
// The prefix is matched in lower case only.
bool isWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

/// The scheme and host, such as "http://host:80", or nothing for an address without them.
std::string originOf(const std::string& url) {
    // The search for the path starts 3 characters on, past the "://" itself; without a later slash
    // the whole address is returned.
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) {
        return "";
    }
    return url.substr(0, url.find('/', scheme + 3));
}

/// Takes out "." and ".." steps, as a browser does before it asks for a path.
std::string withoutDotSteps(const std::string& path) {
    // Each step is the text between two slashes, and ".." takes back the step before it:
    // "/a/b/../c" becomes "/a/c". A ".." with nothing left to take back is dropped, so a path
    // cannot climb above its root.
    std::vector<std::string> steps;
    std::size_t start = 1;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string step = path.substr(start, end - start);
        if (step == "..") {
            if (!steps.empty()) {
                steps.pop_back();
            }
        } else if (step != ".") {
            steps.push_back(step);
        }
        // A path that ends in a dot step names a folder, so an empty last step keeps the closing
        // slash: "/a/b/.." becomes "/a/", not "/a".
        if (end == path.size() && (step == "." || step == "..")) {
            steps.emplace_back();
        }
        start = end + 1;
    }
    std::string clean;
    for (const std::string& step : steps) {
        clean += "/" + step;
    }
    return clean.empty() ? "/" : clean;
}

}  // namespace

// The view itself is moved to the area's corner, so the clip and the surface start at 0, 0. The
// surface spans the whole view even when it is transparent, because touches are listened for on
// it.
WebView::WebView(Options options)
    : options_(std::move(options)),
      worker_(std::make_unique<PageWorker>(
          Textures::getInstance().makeRuler(),
          PageWorker::Limits{.markup = PAGE_LIMITS, .time = PAGE_TIME, .refusal = failurePage})),
      content_(std::make_shared<Group>()) {
    setPosition(options_.area.topLeft());
    const Rect local{0, 0, options_.area.width, options_.area.height};
    setClip(local);
    const auto surface = make<Rectangle>(local, options_.hasBackground ? PAGE_WHITE : TRANSPARENT);
    add(content_);
    scope_.onTouch(*surface, [this](const Touch& touch) { return this->touch(touch); });
    scope_.listen<WheelTurned>([this](const WheelTurned& turn) {
        if (isShown() && stageBounds().contains(turn.position)) {
            scrollBy(turn.notches * WHEEL_STEP);
        }
    });
    // Decoded pictures are noted first, so that the layout they make due can be asked for in the
    // same frame.
    scope_.everyFrame([this] {
        showDecodedPictures();
        takeLayouts();
    });
}

// Defined here because destroying the unique_ptr needs PageWorker to be a complete type, which the
// header only declares.
WebView::~WebView() {
    dropPictures();
}

// The owner's refusal comes before anything changes, so the current page and any load under way go
// on untouched.
void WebView::load(const std::string& url) {
    if (options_.onNavigation && !options_.onNavigation(url)) {
        return;
    }
    if (isWebAddress(url)) {
        fetch(url);
    } else if (url.starts_with("mailto:") || url.starts_with("tel:")) {
        // Nothing else leaves the view: a page must not have the system open its files or programs.
        Device::getInstance().openUrl(url);
    }
}

void WebView::fetch(const std::string& url) {
    if (shownPage_ != openedPage_) {
        // A page that has not been shown yet never will be.
        worker_->abandon();
        openedPage_ = 0;
    }
    url_ = url;
    isLoading_ = true;
    // The earlier request is given up before the new one takes its handle, so that a late reply
    // cannot replace the newer page.
    request_.cancel();
    // The reply is capped at the same size as the markup, so an overlong page is cut off during
    // the download.
    const HttpRequest request{.url = url, .maxReplyBytes = PAGE_LIMITS.bytes};
    request_ = Http::getInstance().send(request, scope_.bind([this, url](const HttpReply& reply) {
        isLoading_ = false;
        // The wording of the client's error decides which reason is shown: without "too large" in
        // it, an overlong page is reported as an unreachable server.
        if (reply.error && reply.error->find("too large") != std::string::npos) {
            showHtml(failurePage(whyBeyond(MarkupBound::bytes, PAGE_LIMITS)), url);
        } else if (reply.error) {
            showHtml(failurePage("The server cannot be reached."), url);
        } else if (reply.status >= FIRST_ERROR_STATUS) {
            showHtml(failurePage("The server answered with the status " + std::to_string(reply.status) + "."),
                     url);
        } else {
            // If the reply names an address of its own, that one becomes the base for the page's
            // links and pictures.
            showHtml(reply.body, reply.url.empty() ? url : reply.url);
        }
    }));
}

// Only opens the page; what was on screen stays until takeLayouts receives the first layout. The
// pictures go first, since they and their counts belong to the page before. The stretch is noted
// together with the width derived from it, because show has to undo exactly that stretch.
void WebView::showHtml(const std::string& html, const std::string& baseUrl) {
    dropPictures();
    url_ = baseUrl;
    isLoading_ = true;
    laidOutStretch_ = stretch();
    openedPage_ = worker_->open(html, pageWidth());
    isLayingOut_ = true;
    isLayoutDue_ = false;
}

void WebView::takeLayouts() {
    for (PageWorker::Result& result : worker_->take()) {
        // Results of a page that has since been replaced or abandoned may still arrive; they are
        // dropped here.
        if (result.page != openedPage_) {
            continue;
        }
        if (const auto* layout = std::get_if<PageLayout>(&result.what)) {
            isLayingOut_ = false;
            show(*layout);
        } else {
            for (const std::string& href : std::get<PageWorker::Clicked>(result.what).hrefs) {
                // A load may be refused, or replace this view's page: each goes after the frame's work.
                scope_.after(0ms, [this, target = resolve(url_, href)] { load(target); });
            }
        }
    }
    // The tolerance keeps rounding in the stage coordinates from asking for a new layout every
    // frame.
    const bool isStretched = std::abs(stretch() - laidOutStretch_) > 1e-3F;
    // Pictures that become ready while a layout is under way only leave isLayoutDue_ set, so
    // several of them share the next layout.
    if (shownPage_ == openedPage_ && shownPage_ != 0 && !isLayingOut_ && (isLayoutDue_ || isStretched)) {
        relayOut();
    }
}

/// Lays the page out in screen pixels, so that a stretched parent does not stretch its type.
void WebView::show(const PageLayout& layout) {
    // Only the first layout of a page ends the loading and returns to the top; later ones, for
    // pictures or a new stretch, keep the scroll position.
    if (shownPage_ != openedPage_) {
        shownPage_ = openedPage_;
        isLoading_ = false;
        content_->setY(0);
    }
    // At a stretch of 1.5, a view 320 wide is laid out 480 pixels wide; scaling by 1 / 1.5 brings
    // it back to 320 in the view's coordinates.
    content_->setXScale(1 / laidOutStretch_);
    layout.paint(*content_, [this](const std::string& src) { return picture(src); });
    pageHeight_ = static_cast<float>(layout.height);
    for (const std::string& src : layout.wantedPictures) {
        fetchPicture(src);
    }
    // Moves nothing by itself, but brings the position back into range if the new layout is
    // shorter.
    scrollBy(0);
}

void WebView::relayOut() {
    isLayoutDue_ = false;
    isLayingOut_ = true;
    laidOutStretch_ = stretch();
    WebPage::PictureSizes sizes;
    // Sizes are keyed by the name in the page, as the layout expects, and only pictures that can
    // be shown are passed on.
    for (const auto& [src, url] : pictureUrls_) {
        if (const auto texture = picture(src)) {
            sizes.emplace(src, texture->size());
        }
    }
    worker_->layOut(pageWidth(), std::move(sizes));
}

int WebView::pageWidth() const {
    return static_cast<int>(std::lround(options_.area.width * stretch()));
}

// Names that resolve to the same address share one download. A refused picture is erased from
// pictures_, so a later layout may ask for it again; picturesAsked_ is not lowered then, which
// bounds such repeats.
void WebView::fetchPicture(const std::string& src) {
    const std::string url = resolve(url_, src);
    pictureUrls_.emplace(src, url);
    if (!isWebAddress(url) || pictures_.contains(url) || picturesAsked_ >= MOST_PICTURES) {
        return;
    }
    ++picturesAsked_;
    const FileRef file(std::string(CACHE_PREFIX) + sha1(url), Folder::Caches);
    const HttpRequest request{.url = url, .maxReplyBytes = MOST_PICTURE_BYTES};
    const Handle download = Http::getInstance().download(
        request, file, scope_.bind([this, url](const HttpReply& reply) { takePicture(url, reply); }));
    pictures_.emplace(url, Picture{file, Picture::State::Coming, download});
}

/// A picture is decoded only if its header names a size that the page can afford, and then in the
/// background; one that fails a check is left out, as if it had never come.
void WebView::takePicture(const std::string& url, const HttpReply& reply) {
    const auto found = pictures_.find(url);
    // The picture may have been dropped with its page in the meantime.
    if (found == pictures_.end()) {
        return;
    }
    const FileRef file = found->second.file;
    const auto size = reply.error ? std::nullopt : declaredPictureSize(Files::getInstance().pathOf(file));
    // A failed download or an unreadable header counts as 0 pixels and is refused below. A picture
    // of 1000 by 1000 passes, while 1200 by 900, or 1,080,000 pixels, is over the limit for one
    // picture.
    const float pixels = size ? size->width * size->height : 0;
    if (reply.status >= FIRST_ERROR_STATUS || pixels < 1 || pixels > MOST_PICTURE_PIXELS ||
        pixelsShown_ + pixels > MOST_PAGE_PIXELS) {
        Files::getInstance().remove(file);
        pictures_.erase(found);
        return;
    }
    // The pixels are booked before decoding, so pictures still being decoded count towards the
    // page's total. They are given back only when the page's pictures are dropped.
    pixelsShown_ += pixels;
    found->second.state = Picture::State::Decoding;
    Textures::getInstance().prefetch(file);
}

void WebView::showDecodedPictures() {
    for (auto& [url, picture] : pictures_) {
        if (picture.state == Picture::State::Decoding && Textures::getInstance().isReady(picture.file)) {
            picture.state = Picture::State::Ready;
            isLayoutDue_ = true;
        }
    }
}

void WebView::dropPictures() {
    for (const auto& [url, picture] : pictures_) {
        // The download is cancelled before its file is removed, so that it does not go on for a
        // page that is gone.
        picture.request.cancel();
        Files::getInstance().remove(picture.file);
    }
    pictures_.clear();
    pictureUrls_.clear();
    picturesAsked_ = 0;
    pixelsShown_ = 0;
}

/// A picture whose header promised more than its pixels hold is left out too.
std::shared_ptr<const Texture> WebView::picture(const std::string& src) const {
    const auto found = pictures_.find(resolve(url_, src));
    if (found == pictures_.end() || found->second.state != Picture::State::Ready) {
        return nullptr;
    }
    try {
        return Textures::getInstance().picture(found->second.file);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Stage units per unit of the view's width. Falls back to 1 when the width on stage is not
// positive, so that the division in show never meets zero.
float WebView::stretch() const {
    const float onStage = toStage({options_.area.width, 0}).x - toStage({0, 0}).x;
    return onStage > 0 ? onStage / options_.area.width : 1;
}

bool WebView::touch(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        touchStart_ = touch.position;
        lastFingerY_ = touch.position.y;
        isScrolling_ = false;
        return true;
    }
    const Vec2 moved = touch.position - touchStart_;
    // Once a touch has become a drag it stays one until the next touch begins, even if the finger
    // returns to its start.
    isScrolling_ = isScrolling_ || std::abs(moved.x) + std::abs(moved.y) > TAP_SLOP;
    if (isScrolling_) {
        // The step is taken from the last finger position, not from the start, so the page does
        // not jump by the slop when a drag begins.
        scrollBy(touch.position.y - lastFingerY_);
    }
    lastFingerY_ = touch.position.y;
    // A tap on a page that is being replaced goes nowhere.
    if (touch.phase == TouchPhase::ended && !isScrolling_ && shownPage_ != 0 && shownPage_ == openedPage_) {
        // Undoes the scroll offset and the sideways scale, which gives the page's own pixels.
        const Vec2 onPage = content_->fromStage(touch.position);
        worker_->tap(static_cast<int>(onPage.x), static_cast<int>(onPage.y));
    }
    return true;
}

// The offset runs from 0 at the top down to minus the hidden height: a page of 1000 in a view of
// 400 stays between -600 and 0. A page shorter than the view cannot move.
void WebView::scrollBy(float step) {
    const float hidden = std::max(0.0F, pageHeight_ - options_.area.height);
    content_->setY(std::clamp(content_->y() + step, -hidden, 0.0F));
}

std::string WebView::resolve(const std::string& base, const std::string& href) {
    if (href.find("://") != std::string::npos || href.starts_with("mailto:") || href.starts_with("tel:")) {
        return href;
    }
    const std::string origin = originOf(base);
    if (href.starts_with("//")) {
        // Keeps the base's scheme and its colon only, as the href brings its own slashes and host.
        return base.substr(0, base.find("://") + 1) + href;
    }
    const std::string path = base.substr(origin.size());
    const std::string basePath = path.substr(0, path.find_first_of("?#"));
    if (href.empty() || href.starts_with('#')) {
        // A fragment stays on the same document, so the base's query is kept: "#x" on "/a/b?q=1#f"
        // gives "/a/b?q=1#x".
        return origin + path.substr(0, path.find('#')) + href;
    }
    if (href.starts_with('?')) {
        return origin + (basePath.empty() ? "/" : basePath) + href;
    }
    // The query and fragment are set aside, so that dots and slashes inside them are not taken for
    // path steps.
    const std::string relative = href.substr(0, href.find_first_of("?#"));
    const std::string rest = href.substr(relative.size());
    // The folder is everything up to the last slash: from "/a/b", the href "c" gives "/a/c" and
    // "../c" gives "/c".
    const std::string folder = basePath.substr(0, basePath.rfind('/') + 1);
    const std::string joined =
        relative.starts_with('/') ? relative : (folder.empty() ? "/" : folder) + relative;
    return origin + withoutDotSteps(joined) + rest;
}

}  // namespace quenzy
