#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "Platform/Core/Worker.hpp"
#include "Platform/System/Files.hpp"
#include "Services/Util/FileCheck.hpp"

namespace quenzy {

/// Reads files of the documents folder and takes their digests on a thread of its own, ahead of the
/// check that needs them, so that the check itself reads only the files written since, or those that the
/// thread had not come to.
class ContentDigests {
public:
    /// Forgets what was read for other files, and starts reading these in turn.
    void readAhead(std::vector<std::string> files);
    /// Stops reading ahead; what has been read so far is kept for `check`.
    void stop();
    /// Answers as `checkFile` would for the file now. Reads it only if it is not as it was read ahead.
    FileCheck check(const std::string& file, std::string_view expectedSha1);
    /// Stops reading ahead, and forgets what was read.
    void forget();

    /// How many times `check` had to read a file itself.
    std::size_t readOnTheSpot() const { return readOnTheSpot_; }

private:
    struct Digest {
        FileStamp stamp;
        std::string sha1;
    };
    using Round = std::uint64_t;

    void read(const std::string& file, Round round);

    /// A new round of reading ahead abandons the one before.
    std::atomic<Round> round_ = 0;
    std::mutex mutex_;
    std::map<std::string, Digest, std::less<>> digests_;
    std::size_t readOnTheSpot_ = 0;
    /// Last, so that it stops before the rest goes.
    Worker worker_;
};

}  // namespace quenzy
