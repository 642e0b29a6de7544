/*
 * Decodes pictures ahead of time on a worker and hands each result over once. `prefetch` queues a
 * job that the worker fills, and `take` removes the job and returns its bitmap, or decodes on the
 * calling thread if nothing usable is there. The worker touches only the job, under its mutex, and
 * not the queue, so the queue has no lock and belongs to the calling thread.
 */
#include "Platform/Sdl/PictureDecoder.hpp"

#include <atomic>

#include <SDL_image.h>

namespace quenzy {
namespace {

namespace fs = std::filesystem;

/// 32 MB.
constexpr float MAX_PREFETCHED_PIXELS = 8e6F;

fs::file_time_type writeTimeOf(const fs::path& file) {
    std::error_code missing;
    return fs::last_write_time(file, missing);
}

}  // namespace

/// One picture, decoded by whichever thread gets to it first.
class PictureDecoder::Job {
public:
    // `file_` is declared before `written_` and so is set first; reading the time from it relies
    // on that order.
    Job(fs::path file, Size size) : file_(std::move(file)), written_(writeTimeOf(file_)), size_(size) {}

    const fs::path& file() const { return file_; }
    float pixelCount() const { return size_.width * size_.height; }

    void decodeAhead() noexcept {
        const std::scoped_lock lock(mutex_);
        try {
            if (!isTaken_) {
                bitmap_ = Bitmap::decode(file_);
            }
        } catch (const std::exception&) {
            // `take` meets the same failure, on the thread that can report it.
        }
        // Set after a failure too, or `isReady` would stay false for a damaged file.
        isDone_ = true;
    }

    bool isDone() const { return isDone_; }

    Bitmap take() {
        // If the worker is in the middle of this picture, the caller waits here and gets its
        // result instead of decoding it twice.
        const std::scoped_lock lock(mutex_);
        isTaken_ = true;
        return bitmap_.surface && writeTimeOf(file_) == written_ ? std::move(bitmap_) : Bitmap::decode(file_);
    }

private:
    fs::path file_;
    fs::file_time_type written_;
    Size size_;
    std::mutex mutex_;
    Bitmap bitmap_;
    bool isTaken_ = false;
    std::atomic<bool> isDone_ = false;
};

PictureDecoder::PictureDecoder() {
    // Left to the first picture, two threads might do this at once.
    IMG_Init(IMG_INIT_PNG);
}

void PictureDecoder::prefetch(const fs::path& file) {
    const std::optional<Size> size = find(file) == jobs_.end() ? peekPngSize(file) : std::nullopt;
    if (!size) {
        return;
    }
    const std::weak_ptr job = jobs_.emplace_back(std::make_shared<Job>(file, *size));
    // A picture of 1920 by 1080 counts 2.07 million pixels, so three fit and a fourth drops the
    // oldest. One that is over the limit by itself is dropped as well, and `take` then decodes it
    // on the spot.
    while (pixelsHeld() > MAX_PREFETCHED_PIXELS) {
        jobs_.pop_front();
    }
    // The weak pointer lets the worker skip jobs that were dropped or taken before their turn.
    worker_.post([job] {
        if (const auto wanted = job.lock()) {
            wanted->decodeAhead();
        }
    });
}

Bitmap PictureDecoder::take(const fs::path& file) {
    const auto found = find(file);
    if (found == jobs_.end()) {
        return Bitmap::decode(file);
    }
    const std::shared_ptr<Job> job = *found;
    jobs_.erase(found);
    return job->take();
}

bool PictureDecoder::isReady(const fs::path& file) {
    const auto found = find(file);
    // A file that was not queued counts as ready, since there is nothing to wait for.
    return found == jobs_.end() || (*found)->isDone();
}

PictureDecoder::Jobs::iterator PictureDecoder::find(const fs::path& file) {
    return std::ranges::find(jobs_, file, &Job::file);
}

float PictureDecoder::pixelsHeld() const {
    float pixels = 0;
    for (const auto& job : jobs_) {
        pixels += job->pixelCount();
    }
    return pixels;
}

}  // namespace quenzy
