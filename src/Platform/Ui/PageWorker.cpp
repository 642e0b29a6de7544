#include "Platform/Ui/PageWorker.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "Platform/Core/BackgroundWork.hpp"

namespace quenzy {
namespace {

using Clock = std::chrono::steady_clock;

/// Wanted by no one: the worker is going.
constexpr PageWorker::PageNumber NO_PAGE = 0;

/// Thrown from within litehtml's callbacks, which end its work there. The page is dropped after.
struct Abandoned {};
struct OutOfTime {};

}  // namespace

class PageWorker::Line {
public:
    /// What the thread keeps, which only it touches.
    struct Desk {
        std::unique_ptr<Ruler> ruler;
        std::unique_ptr<WebPage> page;
        PageNumber number = 0;
        Clock::time_point deadline;
        int width = 0;
    };
    using Chore = std::function<void(Desk&)>;
    using Work = std::function<Result::Answer(Desk&)>;

    explicit Line(Limits limits)
        : limits_(std::move(limits)), backgroundWork_(&BackgroundWork::getInstance()) {}

    /// Starts the thread, which holds the line until it ends.
    static void start(const std::shared_ptr<Line>& line, std::unique_ptr<Ruler> ruler) {
        std::thread([line, ruler = std::move(ruler)]() mutable { line->run(std::move(ruler)); }).detach();
    }

    void want(PageNumber page) { wanted_ = page; }
    bool isWanted(PageNumber page) const { return wanted_ == page; }
    const Limits& limits() const { return limits_; }

    void post(Chore chore) {
        const std::scoped_lock lock(mutex_);
        if (isLeft_) {
            return;
        }
        // Counted as in hand until the chore has been done, or the worker has gone.
        backgroundWork_->taken();
        ++inHand_;
        chores_.push_back(std::move(chore));
        posted_.notify_one();
    }

    std::vector<Result> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(results_, {});
    }

    /// The worker has gone: what is queued is dropped, and the chore under way, if any, ends on its own
    /// without anyone counting on it, since the app may be gone by then.
    void leave() {
        wanted_ = NO_PAGE;
        const std::scoped_lock lock(mutex_);
        isLeft_ = true;
        chores_.clear();
        for (; inHand_ > 0; --inHand_) {
            backgroundWork_->done();
        }
        posted_.notify_one();
    }

    /// Does `work` on the page `page` within the time limit, and sends what it answers. Work that is
    /// abandoned sends nothing; work that fails, runs out of time or finds the page beyond its bounds
    /// refuses the page.
    void attempt(Desk& desk, PageNumber page, const Work& work) {
        if (wanted_ != page || desk.number != page) {
            return;
        }
        desk.deadline = Clock::now() + limits_.time;
        try {
            send(desk, {page, work(desk)});
        } catch (const Abandoned&) {
            desk.page.reset();
        } catch (const OutOfTime&) {
            refuse(desk, "The page takes too long to lay out.", desk.width);
        } catch (const WebPage::BeyondBounds& beyond) {
            refuse(desk, beyond.what(), desk.width);
        } catch (const std::exception& error) {
            refuse(desk, std::string("The page cannot be laid out: ") + error.what(), desk.width);
        }
    }

    /// Reads a page and lays it out with no pictures yet.
    void read(Desk& desk, const std::string& html, int width, const MarkupLimits& bounds) {
        desk.page =
            std::make_unique<WebPage>(html, width, *desk.ruler, bounds, [this, &desk] { checkpoint(desk); });
    }

    /// Lays out the refusal page in place of the desk's page.
    void refuse(Desk& desk, const std::string& reason, int width) {
        desk.page.reset();
        desk.deadline = Clock::now() + limits_.time;
        try {
            read(desk, limits_.refusal(reason), width, limits_.markup);
            send(desk, {desk.number, desk.page->layOut(width, {})});
        } catch (const Abandoned&) {
            desk.page.reset();
        } catch (...) {
            // Not even the refusal can be shown: an empty page ends the load.
            desk.page.reset();
            send({desk.number, PageLayout{}});
        }
    }

private:
    void run(std::unique_ptr<Ruler> ruler) {
        // The page and the ruler live on this thread, and go with it.
        Desk desk{.ruler = std::move(ruler)};
        while (true) {
            Chore chore;
            {
                std::unique_lock lock(mutex_);
                posted_.wait(lock, [this] { return isLeft_ || !chores_.empty(); });
                if (isLeft_) {
                    return;
                }
                chore = std::move(chores_.front());
                chores_.pop_front();
            }
            chore(desk);
            const std::scoped_lock lock(mutex_);
            if (!isLeft_) {
                --inHand_;
                backgroundWork_->done();
            }
        }
    }

    /// Throws, ending the work on the desk's page, once it has been abandoned or has run out of time.
    void checkpoint(const Desk& desk) const {
        if (wanted_ != desk.number) {
            throw Abandoned{};
        }
        if (Clock::now() > desk.deadline) {
            throw OutOfTime{};
        }
    }

    /// A layout goes with its type set, so that the frame that first shows it only uploads the type.
    void send(Desk& desk, Result result) {
        if (const auto* layout = std::get_if<PageLayout>(&result.what)) {
            layout->setTypeAhead(*desk.ruler, [this, &desk] { return wanted_ == desk.number; });
        }
        send(std::move(result));
    }

    void send(Result result) {
        const std::scoped_lock lock(mutex_);
        results_.push_back(std::move(result));
    }

    Limits limits_;
    /// Touched only while the worker is there, under the mutex.
    BackgroundWork* backgroundWork_;
    /// The page whose work is still wanted; none once the worker is going.
    std::atomic<PageNumber> wanted_ = NO_PAGE;
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Chore> chores_;
    std::size_t inHand_ = 0;
    bool isLeft_ = false;
    std::vector<Result> results_;
};

PageWorker::PageWorker(std::unique_ptr<Ruler> ruler, Limits limits)
    : line_(std::make_shared<Line>(std::move(limits))) {
    Line::start(line_, std::move(ruler));
}

PageWorker::~PageWorker() {
    line_->leave();
}

PageWorker::PageNumber PageWorker::open(std::string html, int width) {
    const PageNumber page = ++lastOpened_;
    line_->want(page);
    line_->post([line = line_.get(), page, html = std::move(html), width](Line::Desk& desk) {
        // The page before goes first, whatever comes of this one.
        desk.page.reset();
        desk.number = page;
        desk.width = width;
        if (!line->isWanted(page)) {
            return;
        }
        // A quick first reading refuses most pages that are too much before the parser sees them; the
        // bounds that hold are those of the page that the parser builds.
        const MarkupLimits& bounds = line->limits().markup;
        if (const std::optional<std::string> tooMuch = checkMarkup(html, bounds)) {
            line->refuse(desk, *tooMuch, width);
            return;
        }
        line->attempt(desk, page, [line, &html, &bounds, width](Line::Desk& held) -> Result::Answer {
            line->read(held, html, width, bounds);
            return held.page->layOut(width, {});
        });
    });
    return page;
}

void PageWorker::abandon() {
    line_->want(NO_PAGE);
}

void PageWorker::layOut(int width, WebPage::PictureSizes pictures) {
    line_->post([line = line_.get(), page = lastOpened_, width,
                 pictures = std::move(pictures)](Line::Desk& desk) mutable {
        if (!desk.page) {
            return;
        }
        desk.width = width;
        line->attempt(desk, page, [width, &pictures](Line::Desk& held) -> Result::Answer {
            return held.page->layOut(width, std::move(pictures));
        });
    });
}

void PageWorker::tap(int x, int y) {
    line_->post([line = line_.get(), page = lastOpened_, x, y](Line::Desk& desk) {
        if (!desk.page) {
            return;
        }
        line->attempt(desk, page,
                      [x, y](Line::Desk& held) -> Result::Answer { return Clicked{held.page->tap(x, y)}; });
    });
}

std::vector<PageWorker::Result> PageWorker::take() {
    return line_->take();
}

}  // namespace quenzy
