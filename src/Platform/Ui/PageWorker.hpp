#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "Platform/Core/BackgroundWork.hpp"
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
    /// Abandons what is under way, and waits the moment that the thread takes to stop.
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
    /// What the thread keeps, which only it touches.
    struct Desk {
        std::unique_ptr<Ruler> ruler;
        std::unique_ptr<WebPage> page;
        PageNumber number = 0;
        std::chrono::steady_clock::time_point deadline;
        int width = 0;
    };
    using Chore = std::function<void(Desk&)>;

    void post(Chore chore);
    void run(const std::stop_token& stop, std::unique_ptr<Ruler> ruler);
    /// Does `work` on the page `page` within the time limit, and sends what it answers. Work that is
    /// abandoned sends nothing; work that fails or runs out of time refuses the page.
    void attempt(Desk& desk, PageNumber page, const std::function<Result::Answer(Desk&)>& work);
    /// Reads a page and lays it out with no pictures yet.
    void read(Desk& desk, const std::string& html, int width);
    /// Lays out the refusal page in place of the desk's page.
    void refuse(Desk& desk, const std::string& reason, int width);
    /// Throws, ending the work on the desk's page, once it has been abandoned or has run out of time.
    void checkpoint(const Desk& desk) const;
    void send(Desk& desk, Result result);
    void send(Result result);

    Limits limits_;
    BackgroundWork& backgroundWork_;
    PageNumber lastOpened_ = 0;
    /// The page whose work is still wanted; none once the worker is going.
    std::atomic<PageNumber> wanted_ = 0;
    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<Chore> chores_;
    std::vector<Result> results_;
    /// Last, so that it stops before the rest goes.
    std::jthread thread_;
};

}  // namespace quenzy
