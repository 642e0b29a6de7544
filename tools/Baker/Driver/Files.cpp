/*
 * Reads, replaces and hashes whole files, and finds the build folder from the running program.
 */
#include "Baker/Driver/Files.hpp"

#include <array>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace quenzy::baker {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // If the file did not open, its size is not asked for, and the read on the failed stream leads
    // to the throw below.
    std::string bytes(in ? fs::file_size(path) : 0, '\0');
    if (!in.read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    if (fs::exists(path) && readFile(path) == bytes) {
        return;
    }
    fs::create_directories(path.parent_path());
    // Lies beside the target, so the rename stays within one file system.
    const fs::path draft = path.string() + ".part";
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closed before the check, because a write may fail only when the buffer is flushed.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + draft.string());
    }
    fs::rename(draft, path);
}

std::string sha1(std::string_view bytes) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

fs::path ownProgram() {
    return fs::read_symlink("/proc/self/exe");
}

fs::path buildFolder() {
    // From /build/bin/bake, two steps up give /build.
    return ownProgram().parent_path().parent_path();
}

}  // namespace quenzy::baker
