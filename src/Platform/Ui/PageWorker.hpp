#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Scene/Ruler.hpp"
#include "Platform/Ui/MarkupCheck.hpp"
#include "Platform/Ui/PageLayout.hpp"
#include "Platform/Ui/WebPage.hpp"

namespace quenzy {

/// Reads and lays out the pages of one web view on a thread of its own, so that no frame waits for a
/// page: the frame thread only draws the layouts that come back. The thread keeps the page that it
/// read last, and measures type with a ruler of its own.
class PageWorker {
public:
    /// Each page read gets the next number, and what comes back names the page that it is of.
    using PageNumber = std::uint64_t;

    /// The links that a tap clicked.
    struct Clicked {
        std::vector<std::string> hrefs;
    };
    struct Result {
        using Answer = std::variant<PageLayout, Clicked>;
        PageNumber page = 0;
        Answer what;
    };

    struct Limits {
        MarkupLimits markup;
        /// What reading and laying out a page may take, after which it is refused.
        std::chrono::milliseconds time{};
        /// The page shown in place of one that is refused, saying why.
        std::function<std::string(const std::string& reason)> refusal;
    };

    PageWorker(std::unique_ptr<Ruler> ruler, Limits limits);
    /// Abandons what is under way and lets the thread go without waiting for it: a page can keep the
    /// parser busy for seconds, and neither a frame nor the app's exit waits for that.
    ~PageWorker();
    PageWorker(const PageWorker&) = delete;
    PageWorker& operator=(const PageWorker&) = delete;

    /// Abandons whatever is under way for an earlier page, then reads `html` and lays it out `width`
    /// pixels wide, with no pictures yet.
    PageNumber open(std::string html, int width);
    /// Abandons whatever is under way: nothing more comes back of the pages opened so far.
    void abandon();
    /// Lays the page out again: the one last opened.
    void layOut(int width, WebPage::PictureSizes pictures);
    void tap(int x, int y);
    /// On the frame thread: what has come back since, oldest first.
    std::vector<Result> take();

private:
    /// What the thread and its owner share; the thread holds it for as long as it runs, so that it may
    /// outlive the worker.
    class Line;

    std::shared_ptr<Line> line_;
    PageNumber lastOpened_ = 0;
};

}  // namespace quenzy
