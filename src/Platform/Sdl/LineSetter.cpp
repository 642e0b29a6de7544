/*
 * Turns lines of type into bitmaps, either at once with the frame's typesetter or as a `Job` on
 * the worker with another. `setAhead` looks on the shelf first and posts a chore only if the line
 * is not there. With `holdsWork_`, chores pass from `held_` to `due_` at `endFrame` and reach the
 * worker at `settle`. Those two lists have no lock, so posting, `endFrame` and `settle` belong on
 * one thread.
 */
#include "Platform/Sdl/LineSetter.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Platform/Sdl/AheadRuler.hpp"

namespace quenzy {
namespace {

/// What the shelf keeps of lines that no text has asked for yet: a few pages of type.
constexpr float MOST_SHELVED_PIXELS = 4e6F;

float pixelsOf(const Bitmap& bitmap) {
    const Size size = bitmap.size();
    return size.width * size.height;
}

}  // namespace

LineSetter::Job::Job(Line line, Bitmap pixels)
    : line_(std::move(line)), state_(State::Done), pixels_(std::move(pixels)) {}

// The mutex is free during the slow rasterising, so the frame thread can query the job without
// waiting. A failure is kept as a state, since nothing may be thrown from here.
void LineSetter::Job::setWith(Typesetter& typesetter, Count& count) noexcept {
    {
        const std::scoped_lock lock(mutex_);
        if (state_ != State::Waiting) {
            return;
        }
        state_ = State::Setting;
    }
    Bitmap pixels;
    State outcome = State::Done;
    try {
        pixels = typesetter.rasterise(line_.text, line_.font, line_.pixels);
        ++count.setBeside;
    } catch (const std::exception&) {
        outcome = State::Failed;
    }
    const std::scoped_lock lock(mutex_);
    pixels_ = std::move(pixels);
    state_ = outcome;
}

bool LineSetter::Job::isReady() const {
    const std::scoped_lock lock(mutex_);
    // The state stays `Done` after the pixels are taken, so the surface is checked too.
    return state_ == State::Done && pixels_.surface;
}

std::optional<Bitmap> LineSetter::Job::takePixels() {
    const std::scoped_lock lock(mutex_);
    if (state_ != State::Done || !pixels_.surface) {
        return std::nullopt;
    }
    return std::move(pixels_);
}

// Also true for a failed job. Once taken on, a job that the worker reaches later is left alone;
// one being set is refused.
bool LineSetter::Job::takeOn() {
    const std::scoped_lock lock(mutex_);
    if (state_ != State::Waiting && state_ != State::Failed) {
        return false;
    }
    state_ = State::TakenOn;
    return true;
}

bool LineSetter::Job::hasFailed() const {
    const std::scoped_lock lock(mutex_);
    return state_ == State::Failed;
}

void LineSetter::Shelf::put(Line line, Bitmap pixels) {
    const std::scoped_lock lock(mutex_);
    // Measured first, because the next line moves the pixels away even if the line is already
    // shelved.
    const float added = pixelsOf(pixels);
    const auto [entry, isNew] = lines_.try_emplace(line, Shelved{std::move(pixels), ++putCount_});
    if (!isNew) {
        return;
    }
    order_.emplace_back(putCount_, std::move(line));
    pixels_ += added;
    // The second condition drops leftovers of taken lines. If A is put as 1, taken and put again
    // as 2, the entry for 1 no longer matches and goes without removing A.
    while (pixels_ > MOST_SHELVED_PIXELS || order_.size() > 2 * lines_.size() + 1) {
        const auto& [number, oldest] = order_.front();
        // Lines already taken have left only their place in the order.
        if (const auto found = lines_.find(oldest); found != lines_.end() && found->second.number == number) {
            pixels_ -= pixelsOf(found->second.pixels);
            lines_.erase(found);
        }
        order_.pop_front();
    }
}

std::optional<Bitmap> LineSetter::Shelf::take(const Line& line) {
    const std::scoped_lock lock(mutex_);
    const auto found = lines_.find(line);
    if (found == lines_.end()) {
        return std::nullopt;
    }
    Bitmap pixels = std::move(found->second.pixels);
    pixels_ -= pixelsOf(pixels);
    lines_.erase(found);
    return pixels;
}

// The worker's typesetter is built from the members, since the parameters have been moved from by
// then.
LineSetter::LineSetter(std::shared_ptr<FontLibrary> library, std::filesystem::path fontFolder,
                       Typesetter& frameTypesetter, bool holdsWork)
    : library_(std::move(library)),
      fontFolder_(std::move(fontFolder)),
      frameTypesetter_(frameTypesetter),
      workerTypesetter_(std::make_shared<Typesetter>(library_, fontFolder_)),
      holdsWork_(holdsWork) {}

LineSetter::~LineSetter() = default;

Bitmap LineSetter::setHere(const Line& line) {
    ++count_->setHere;
    return frameTypesetter_.rasterise(line.text, line.font, line.pixels);
}

std::shared_ptr<LineSetter::Job> LineSetter::setAhead(const Line& line) {
    if (std::optional<Bitmap> shelved = shelf_->take(line)) {
        return std::make_shared<Job>(line, std::move(*shelved));
    }
    auto job = std::make_shared<Job>(line);
    // The weak pointer lets a job that its owner has dropped be skipped.
    post([wanted = std::weak_ptr(job), typesetter = workerTypesetter_, count = count_] {
        if (const auto stillWanted = wanted.lock()) {
            stillWanted->setWith(*typesetter, *count);
        }
    });
    return job;
}

std::unique_ptr<Ruler> LineSetter::makeRuler() const {
    return std::make_unique<AheadRuler>(library_, fontFolder_, shelf_, pixelsPerPoint_, count_);
}

void LineSetter::endFrame() {
    std::ranges::move(held_, std::back_inserter(due_));
    held_.clear();
}

void LineSetter::settle() {
    // Chores of a frame not yet ended stay in `held_` and are not waited for.
    for (Worker::Chore& chore : std::exchange(due_, {})) {
        release(std::move(chore));
    }
    std::unique_lock lock(inHand_->mutex);
    inHand_->idle.wait(lock, [this] { return inHand_->chores == 0; });
}

void LineSetter::post(Worker::Chore chore) {
    if (holdsWork_) {
        held_.push_back(std::move(chore));
    } else {
        release(std::move(chore));
    }
}

// A `shared_ptr` runs its deleter even for a null pointer, so the count falls when the last copy
// of `inHand` goes, whether or not the chore ran.
void LineSetter::release(Worker::Chore chore) {
    {
        const std::scoped_lock lock(inHand_->mutex);
        // Raised before posting, so that `settle` cannot see zero while a chore is on its way.
        ++inHand_->chores;
    }
    // Counted as in hand until the chore has been done, or dropped with the worker.
    const std::shared_ptr<void> inHand(nullptr, [work = inHand_](void*) {
        const std::scoped_lock lock(work->mutex);
        if (--work->chores == 0) {
            work->idle.notify_all();
        }
    });
    worker_.post([inHand, chore = std::move(chore)] { chore(); });
}

}  // namespace quenzy
