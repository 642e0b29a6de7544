#pragma once

#include <deque>

#include "Platform/Core/Worker.hpp"
#include "Platform/Sdl/Bitmap.hpp"

namespace quenzy {

/// Decodes pictures: ahead of time and in the background where it is told to, else on the spot.
class PictureDecoder {
public:
    PictureDecoder();

    void prefetch(const std::filesystem::path& file);
    /// Throws, naming the file, if it is missing or damaged.
    Bitmap take(const std::filesystem::path& file);
    /// False while the worker is still busy with the file, or has yet to come to it.
    bool isReady(const std::filesystem::path& file);

private:
    class Job;
    using Jobs = std::deque<std::shared_ptr<Job>>;

    Jobs::iterator find(const std::filesystem::path& file);
    float pixelsHeld() const;

    /// The oldest first.
    Jobs jobs_;
    Worker worker_;
};

}  // namespace quenzy
