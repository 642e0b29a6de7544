#pragma once

#include <atomic>
#include <compare>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Worker.hpp"
#include "Platform/Scene/Ruler.hpp"
#include "Platform/Sdl/Bitmap.hpp"
#include "Platform/Sdl/Typesetter.hpp"

namespace quenzy {

/// Sets lines of type into pixels for the frame thread: at once on the frame thread where a frame must
/// show a line, else beside the frame loop, on a worker with fonts of its own, or on whichever thread
/// laid the line out. The frame thread then only uploads the finished pixels.
class LineSetter {
public:
    /// A line at the size in pixels that it is set at.
    struct Line {
        std::string text;
        Font font = Font::System;
        float pixels = 0;

        // clang-tidy 14 takes the literal 0 inside a defaulted <=> for a null pointer.
        // NOLINTNEXTLINE(modernize-use-nullptr)
        friend auto operator<=>(const Line&, const Line&) = default;
    };

    /// How many lines have been set, and where.
    struct Count {
        /// On the frame thread, in the frame that showed them.
        std::atomic<int> setHere = 0;
        /// Beside the frame loop, ahead of the frame that showed them.
        std::atomic<int> setBeside = 0;
    };

    /// The pixels of one line, set by the first thread that gets to them.
    class Job {
    public:
        explicit Job(Line line) : line_(std::move(line)) {}
        Job(Line line, Bitmap pixels);

        const Line& line() const { return line_; }
        /// Beside the frame loop: sets the line, unless the frame thread has taken it on.
        void setWith(Typesetter& typesetter, Count& count) noexcept;
        /// Whether the pixels are there to take.
        bool isReady() const;
        /// The pixels, once the job is done; afterwards it holds them no longer.
        std::optional<Bitmap> takePixels();
        /// Answers whether the job had not been started: then the caller sets the line itself.
        bool takeOn();
        /// Whether setting it beside the frame loop failed: the frame thread meets the same failure
        /// when it sets the line itself, and can report it.
        bool hasFailed() const;

    private:
        enum class State { Waiting, Setting, Done, Failed, TakenOn };

        Line line_;
        mutable std::mutex mutex_;
        State state_ = State::Waiting;
        Bitmap pixels_;
    };

    /// Lines that threads beside the frame loop have set, until the frame thread asks for them. The
    /// oldest go first once they hold too many pixels.
    class Shelf {
    public:
        void put(Line line, Bitmap pixels);
        std::optional<Bitmap> take(const Line& line);

    private:
        struct Shelved {
            Bitmap pixels;
            /// Which put it came with, so that a line taken and put again keeps its new place.
            std::uint64_t number = 0;
        };

        std::mutex mutex_;
        std::map<Line, Shelved> lines_;
        /// The oldest first.
        std::deque<std::pair<std::uint64_t, Line>> order_;
        std::uint64_t putCount_ = 0;
        float pixels_ = 0;
    };

    /// With `holdsWork`, the work posted in a frame is held until the frame has ended and `settle` is
    /// called, so that it is done between frames and never while the frame that asked for it is drawn.
    LineSetter(std::shared_ptr<FontLibrary> library, std::filesystem::path fontFolder,
               Typesetter& frameTypesetter, bool holdsWork = false);
    ~LineSetter();
    LineSetter(const LineSetter&) = delete;
    LineSetter& operator=(const LineSetter&) = delete;

    /// The density at which the window draws type that is not enlarged, in pixels to the point. Lines
    /// set ahead are set at it.
    void setPixelsPerPoint(float pixelsPerPoint) { pixelsPerPoint_->store(pixelsPerPoint); }
    float pixelsPerPoint() const { return pixelsPerPoint_->load(); }

    /// On the frame thread, now.
    Bitmap setHere(const Line& line);
    /// A job that sets the line beside the frame loop, or is already done if another thread has set it.
    std::shared_ptr<Job> setAhead(const Line& line);
    /// A ruler for another thread, which also sets lines ahead for the frame thread to find.
    std::unique_ptr<Ruler> makeRuler() const;

    /// The frame has ended: what it held is due at the next `settle`.
    void endFrame();
    /// Has the work of ended frames done, and waits for it and for what is under way.
    void settle();
    const Count& count() const { return *count_; }

private:
    /// The work in hand, which `settle` waits for.
    struct InHand {
        std::mutex mutex;
        std::condition_variable idle;
        int chores = 0;
    };

    void post(Worker::Chore chore);
    /// To the worker.
    void release(Worker::Chore chore);

    std::shared_ptr<FontLibrary> library_;
    std::filesystem::path fontFolder_;
    Typesetter& frameTypesetter_;
    std::shared_ptr<Typesetter> workerTypesetter_;
    std::shared_ptr<std::atomic<float>> pixelsPerPoint_ = std::make_shared<std::atomic<float>>(1.0F);
    std::shared_ptr<Count> count_ = std::make_shared<Count>();
    std::shared_ptr<Shelf> shelf_ = std::make_shared<Shelf>();
    std::shared_ptr<InHand> inHand_ = std::make_shared<InHand>();
    bool holdsWork_;
    std::vector<Worker::Chore> held_;
    std::vector<Worker::Chore> due_;
    /// Last, so that it stops before what its chores use goes.
    Worker worker_;
};

}  // namespace quenzy
