/*
 * Thin wrappers over OpenSSL that turn a string's bytes into text, as hexadecimal or as base64,
 * and keep no state between calls.
 */
#include "Platform/System/Digest.hpp"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace quenzy {
namespace {

const unsigned char* dataOf(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

}  // namespace

std::string sha1(std::string_view bytes) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    if (SHA1(dataOf(bytes), bytes.size(), digest.data()) == nullptr) {
        throw std::runtime_error("SHA-1 is not available");
    }
    // Two digits for each byte keep the leading zeros: the byte 10 becomes "0a", so 20 bytes make
    // 40 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Three bytes make four characters, and a last group that is short is padded to four: 4 bytes give
// (4 + 2) / 3 * 4 = 8.
std::string base64(std::string_view bytes) {
    // The encoder also writes a terminator, for which a string always has room.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), dataOf(bytes),
                    static_cast<int>(bytes.size()));
    return text;
}

}  // namespace quenzy
