/*
 * Reads the first bytes of a picture file and tells its format by them, not by the file's name.
 * PNG and GIF keep their size at a fixed place within those bytes, while a JPEG has to be walked
 * segment by segment. A file that cannot be opened, is cut short or has another format gives no
 * size.
 */
#include "Platform/Scene/PictureSize.hpp"

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace quenzy {
namespace {

// The length is given because the literal holds zero bytes, where a plain conversion would stop.
constexpr std::string_view PNG_OPENING{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::size_t HEAD_BYTES = 32;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes) {
        // The cast keeps a byte above 0x7F from being sign-extended over the higher bits. The
        // bytes 0x01 0x2C give 256 + 44 = 300.
        number = number << 8U | static_cast<std::uint8_t>(byte);
    }
    return number;
}

std::uint32_t littleEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        number = number << 8U | static_cast<std::uint8_t>(*byte);
    }
    return number;
}

Size sizeOf(std::uint32_t width, std::uint32_t height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool isStartOfFrame(std::uint8_t marker) {
    // Every SOFn marker but the three that share their numbers with other segments.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// Walks the segments up to the first frame header, which holds the size.
std::optional<Size> jpegSize(std::ifstream& stream) {
    constexpr std::size_t MOST_SEGMENTS = 256;
    stream.seekg(2);
    for (std::size_t segment = 0; segment < MOST_SEGMENTS; ++segment) {
        std::array<char, 4> head{};
        if (!stream.read(head.data(), head.size()) || static_cast<std::uint8_t>(head[0]) != 0xFF) {
            return std::nullopt;
        }
        const auto marker = static_cast<std::uint8_t>(head[1]);
        const std::uint32_t length = bigEndian({head.data() + 2, 2});
        if (isStartOfFrame(marker)) {
            std::array<char, 5> frame{};
            if (!stream.read(frame.data(), frame.size())) {
                return std::nullopt;
            }
            // One byte comes before the height, and the height before the width, hence the offsets
            // 3 and 1.
            return sizeOf(bigEndian({frame.data() + 3, 2}), bigEndian({frame.data() + 1, 2}));
        }
        // The length counts its own two bytes, so a smaller one would wrap round in the unsigned
        // subtraction below.
        if (length < 2) {
            return std::nullopt;
        }
        stream.seekg(length - 2, std::ios::cur);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> declaredPictureSize(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string head(HEAD_BYTES, '\0');
    stream.read(head.data(), std::ssize(head));
    head.resize(static_cast<std::size_t>(stream.gcount()));
    // A file shorter than the head leaves the stream failed, and the JPEG walk could not seek or
    // read on it.
    stream.clear();
    const std::string_view bytes = head;
    if (bytes.size() >= PNG_OPENING.size() + 8 && bytes.starts_with(PNG_OPENING)) {
        return sizeOf(bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4)));
    }
    if (bytes.size() >= 10 && (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"))) {
        return sizeOf(littleEndian(bytes.substr(6, 2)), littleEndian(bytes.substr(8, 2)));
    }
    if (bytes.size() >= 4 && bytes.starts_with("\xFF\xD8\xFF")) {
        return jpegSize(stream);
    }
    return std::nullopt;
}

}  // namespace quenzy
