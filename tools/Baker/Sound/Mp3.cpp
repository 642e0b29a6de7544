#include "Baker/Sound/Mp3.hpp"

#include <cstdint>
#include <memory>
#include <stdexcept>

#include <lame/lame.h>

namespace quenzy::baker {
namespace {

constexpr int VBR_QUALITY = 3;
constexpr std::size_t FLUSH_BYTES = 7200;

// An encoder that sees silence around a loop smears that silence into both ends, which clicks. So it is
// given this much of the loop's other end on each side, and the tag tells the decoder to skip it.
constexpr std::size_t LOOP_MARGIN = 1728;

// Places in the LAME tag, which fills the first frame of a stereo MPEG-1 file.
constexpr std::size_t TAG_SKIPS = 177;  // frames to skip at the start and at the end, 12 bits each
constexpr std::size_t TAG_CHECKSUM = 190;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int checked(int result) {
    if (result < 0) {
        throw std::runtime_error("LAME failed with code " + std::to_string(result));
    }
    return result;
}

Encoder openEncoder() {
    Encoder encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), VBR_QUALITY);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

Clip withLead(const Clip& clip) {
    Clip led;
    led.mix(clip, MP3_LEAD, 1);
    return led;
}

Clip withMargins(const Clip& loop) {
    Clip padded;
    padded.resize(loop.frames() + 2 * LOOP_MARGIN);
    const std::size_t offset = loop.frames() - LOOP_MARGIN % loop.frames();
    for (std::size_t i = 0; i < padded.frames(); ++i) {
        padded.left[i] = loop.left[(i + offset) % loop.frames()];
        padded.right[i] = loop.right[(i + offset) % loop.frames()];
    }
    return padded;
}

std::vector<std::uint8_t> encode(lame_global_flags* encoder, const Clip& clip) {
    std::vector<std::uint8_t> bytes(clip.frames() * 5 / 4 + 2 * FLUSH_BYTES);
    const auto capacity = static_cast<int>(bytes.size());
    int size =
        checked(lame_encode_buffer_ieee_float(encoder, clip.left.data(), clip.right.data(),
                                              static_cast<int>(clip.frames()), bytes.data(), capacity));
    size += checked(lame_encode_flush(encoder, bytes.data() + size, capacity - size));
    bytes.resize(size);
    lame_get_lametag_frame(encoder, bytes.data(), bytes.size());
    return bytes;
}

void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t width, std::size_t value) {
    for (std::size_t i = width; i-- > 0; value >>= 8U) {
        bytes[at + i] = static_cast<std::uint8_t>(value);
    }
}

unsigned tagChecksum(const std::vector<std::uint8_t>& bytes) {
    constexpr unsigned CRC16_POLYNOMIAL = 0xA001;
    unsigned sum = 0;
    for (std::size_t i = 0; i < TAG_CHECKSUM; ++i) {
        sum ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            sum = (sum >> 1U) ^ ((sum & 1U) != 0 ? CRC16_POLYNOMIAL : 0);
        }
    }
    return sum;
}

void skipMargins(const lame_global_flags* encoder, std::vector<std::uint8_t>& bytes) {
    const std::size_t atStart = lame_get_encoder_delay(encoder) + LOOP_MARGIN;
    const std::size_t atEnd = lame_get_encoder_padding(encoder) + LOOP_MARGIN;
    putBigEndian(bytes, TAG_SKIPS, 3, atStart << 12U | atEnd);
    putBigEndian(bytes, TAG_CHECKSUM, 2, tagChecksum(bytes));
}

}  // namespace

std::string encodeMp3(const Clip& clip, Playback playback) {
    const Encoder encoder = openEncoder();
    const bool isLoop = playback == Playback::Looped;
    std::vector<std::uint8_t> bytes = encode(encoder.get(), isLoop ? withMargins(clip) : withLead(clip));
    if (isLoop) {
        skipMargins(encoder.get(), bytes);
    }
    return {bytes.begin(), bytes.end()};
}

}  // namespace quenzy::baker
