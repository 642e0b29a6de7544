#include "Platform/Ui/PageWorker.hpp"

#include <utility>

namespace quenzy {
namespace {

using Clock = std::chrono::steady_clock;

/// Wanted by no one: the worker is going.
constexpr PageWorker::PageNumber NO_PAGE = 0;

/// Thrown from within litehtml's callbacks, which end its work there. The page is dropped after.
struct Abandoned {};
struct OutOfTime {};

}  // namespace

PageWorker::PageWorker(std::unique_ptr<Ruler> ruler, Limits limits)
    : limits_(std::move(limits)),
      backgroundWork_(BackgroundWork::getInstance()),
      thread_([this, ruler = std::move(ruler)](const std::stop_token& stop) mutable {
          run(stop, std::move(ruler));
      }) {}

PageWorker::~PageWorker() {
    abandon();
    thread_.request_stop();
}

PageWorker::PageNumber PageWorker::open(std::string html, int width) {
    const PageNumber page = ++lastOpened_;
    wanted_ = page;
    post([this, page, html = std::move(html), width](Desk& desk) {
        // The page before goes first, whatever comes of this one.
        desk.page.reset();
        desk.number = page;
        desk.width = width;
        if (wanted_ != page) {
            return;
        }
        if (const std::optional<std::string> tooMuch = checkMarkup(html, limits_.markup)) {
            refuse(desk, *tooMuch, width);
            return;
        }
        attempt(desk, page, [this, &html, width](Desk& held) -> Result::Answer {
            read(held, html, width);
            return held.page->layOut(width, {});
        });
    });
    return page;
}

void PageWorker::abandon() {
    wanted_ = NO_PAGE;
}

void PageWorker::layOut(int width, WebPage::PictureSizes pictures) {
    post([this, page = lastOpened_, width, pictures = std::move(pictures)](Desk& desk) mutable {
        if (!desk.page) {
            return;
        }
        desk.width = width;
        attempt(desk, page, [width, &pictures](Desk& held) -> Result::Answer {
            return held.page->layOut(width, std::move(pictures));
        });
    });
}

void PageWorker::tap(int x, int y) {
    post([this, page = lastOpened_, x, y](Desk& desk) {
        if (!desk.page) {
            return;
        }
        attempt(desk, page, [x, y](Desk& held) -> Result::Answer { return Clicked{held.page->tap(x, y)}; });
    });
}

std::vector<PageWorker::Result> PageWorker::take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(results_, {});
}

void PageWorker::post(Chore chore) {
    // Counted as in hand until the chore has been done, or dropped with the worker.
    backgroundWork_.taken();
    const std::shared_ptr<void> inHand(nullptr, [&work = backgroundWork_](void*) { work.done(); });
    const std::scoped_lock lock(mutex_);
    chores_.emplace_back([inHand, chore = std::move(chore)](Desk& desk) { chore(desk); });
    posted_.notify_one();
}

void PageWorker::run(const std::stop_token& stop, std::unique_ptr<Ruler> ruler) {
    // The page and the ruler live on this thread, and go with it.
    Desk desk{.ruler = std::move(ruler)};
    while (true) {
        Chore chore;
        {
            std::unique_lock lock(mutex_);
            posted_.wait(lock, stop, [this] { return !chores_.empty(); });
            if (stop.stop_requested()) {
                return;
            }
            chore = std::move(chores_.front());
            chores_.pop_front();
        }
        chore(desk);
    }
}

void PageWorker::attempt(Desk& desk, PageNumber page, const std::function<Result::Answer(Desk&)>& work) {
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
    } catch (const std::exception& error) {
        refuse(desk, std::string("The page cannot be laid out: ") + error.what(), desk.width);
    }
}

void PageWorker::read(Desk& desk, const std::string& html, int width) {
    desk.page = std::make_unique<WebPage>(html, width, *desk.ruler, [this, &desk] { checkpoint(desk); });
}

void PageWorker::refuse(Desk& desk, const std::string& reason, int width) {
    desk.page.reset();
    desk.deadline = Clock::now() + limits_.time;
    try {
        read(desk, limits_.refusal(reason), width);
        send(desk, {desk.number, desk.page->layOut(width, {})});
    } catch (const Abandoned&) {
        desk.page.reset();
    } catch (...) {
        // Not even the refusal can be shown: an empty page ends the load.
        desk.page.reset();
        send({desk.number, PageLayout{}});
    }
}

/// A layout goes with its type set, so that the frame that first shows it only uploads the type.
void PageWorker::send(Desk& desk, Result result) {
    if (const auto* layout = std::get_if<PageLayout>(&result.what)) {
        layout->setTypeAhead(*desk.ruler, [this, &desk] { return wanted_ == desk.number; });
    }
    send(std::move(result));
}

void PageWorker::send(Result result) {
    const std::scoped_lock lock(mutex_);
    results_.push_back(std::move(result));
}

void PageWorker::checkpoint(const Desk& desk) const {
    if (wanted_ != desk.number) {
        throw Abandoned{};
    }
    if (Clock::now() > desk.deadline) {
        throw OutOfTime{};
    }
}

}  // namespace quenzy
