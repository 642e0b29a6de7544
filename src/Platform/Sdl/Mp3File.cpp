/*
 * Decodes an MP3 through mpg123 into interleaved 16-bit stereo at one fixed rate. The constructor
 * fixes the output format, opens the file and stores its length in samples per channel. `length`
 * turns that count into time and `decode` sizes its buffer by it, so a file that could not be
 * opened gives no length and no samples.
 */
#include "Platform/Sdl/Mp3File.hpp"

#include <algorithm>

#include <mpg123.h>

namespace quenzy {
namespace {

/// Ten minutes. It keeps a damaged header from claiming all memory.
constexpr off_t MAX_SAMPLES_PER_CHANNEL = off_t{600} * Mp3File::SAMPLE_RATE;

}  // namespace

Mp3File::Mp3File(const std::filesystem::path& file) : decoder_(mpg123_new(nullptr, nullptr), &mpg123_delete) {
    mpg123_param(decoder_.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(decoder_.get());
    mpg123_format(decoder_.get(), SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(decoder_.get(), file.c_str()) == MPG123_OK &&
        mpg123_getformat(decoder_.get(), nullptr, nullptr, nullptr) == MPG123_OK) {
        // A negative answer means that mpg123 cannot tell the length; the clamp makes it 0, which
        // `length` reports as absent.
        samplesPerChannel_ = std::clamp<off_t>(mpg123_length(decoder_.get()), 0, MAX_SAMPLES_PER_CHANNEL);
    }
}

std::optional<Millis> Mp3File::length() const {
    if (samplesPerChannel_ == 0) {
        return std::nullopt;
    }
    return std::chrono::duration<double>(static_cast<double>(samplesPerChannel_) / SAMPLE_RATE);
}

std::vector<std::int16_t> Mp3File::decode() {
    std::vector<std::int16_t> samples(samplesPerChannel_ * CHANNELS);
    std::size_t bytes = 0;
    mpg123_read(decoder_.get(), samples.data(), samples.size() * sizeof(std::int16_t), &bytes);
    // `bytes` is what was really written, so a file cut short gives a shorter vector, not a silent
    // tail.
    samples.resize(bytes / sizeof(std::int16_t));
    return samples;
}

}  // namespace quenzy
