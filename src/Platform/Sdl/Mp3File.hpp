#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Time/Millis.hpp"

struct mpg123_handle_struct;

namespace quenzy {

/// Reads an MP3 file without the encoder's padding, so that a loop closes. The mixer could decode it
/// too, but holds its lock meanwhile, which stalls both the sound and the frame.
class Mp3File {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    explicit Mp3File(const std::filesystem::path& file);

    /// From the header alone. Absent if the file is missing or is no MP3.
    std::optional<Millis> length() const;
    /// Left and right in turn; as much as can be read.
    std::vector<std::int16_t> decode();

private:
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> decoder_;
    std::size_t samplesPerChannel_ = 0;
};

}  // namespace quenzy
