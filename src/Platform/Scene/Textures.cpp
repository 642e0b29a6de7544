#include "Platform/Scene/Textures.hpp"

#include <vector>

#include "Platform/System/Files.hpp"

namespace quenzy {
namespace {

/// Enough for all that one title shows only now and then.
constexpr std::size_t MAX_SPARE_BYTES = 24'000'000;

}  // namespace

Textures::Lease Textures::picture(const FileRef& file) {
    Picture& picture = pictures_[file];
    picture.lastUse = ++useCounter_;
    if (Lease lease = picture.lease.lock()) {
        return lease;
    }

    const std::filesystem::path path = Files::getInstance().pathOf(file);
    std::error_code missing;
    const auto written = std::filesystem::last_write_time(path, missing);
    if (!picture.texture || written != picture.written) {
        picture.texture = graphics_.loadPicture(path);
        picture.written = written;
    }
    Lease lease = lend(picture.texture);
    picture.lease = lease;
    shrinkSpareTo(MAX_SPARE_BYTES);
    return lease;
}

Textures::Lease Textures::pixels(std::span<const Color> pixels, int width) {
    return lend(graphics_.makePicture(pixels, width));
}

Textures::Lease Textures::line(const std::string& line, Font font, float size) {
    return lend(graphics_.makeLine(line, font, size));
}

float Textures::measureLine(const std::string& line, Font font, float size) const {
    return graphics_.measureLine(line, font, size);
}

void Textures::prefetch(const FileRef& file) {
    if (!pictures_.contains(file)) {
        graphics_.prefetchPicture(Files::getInstance().pathOf(file));
    }
}

bool Textures::isReady(const FileRef& file) const {
    return graphics_.isPictureReady(Files::getInstance().pathOf(file));
}

void Textures::purge() {
    shrinkSpareTo(0);
}

Textures::Lease Textures::lend(std::shared_ptr<const Texture> texture) {
    *bytesInUse_ += texture->bytes();
    const Texture* const lent = texture.get();
    return {lent, [owner = std::move(texture), counter = bytesInUse_](const Texture*) mutable {
                *counter -= owner->bytes();
                owner.reset();
            }};
}

void Textures::shrinkSpareTo(std::size_t limit) {
    std::vector<decltype(pictures_)::iterator> spare;
    for (auto entry = pictures_.begin(); entry != pictures_.end(); ++entry) {
        if (entry->second.lease.expired()) {
            spare.push_back(entry);
        }
    }
    std::sort(spare.begin(), spare.end(),
              [](auto a, auto b) { return a->second.lastUse > b->second.lastUse; });

    std::size_t bytes = 0;
    for (const auto entry : spare) {
        const auto& texture = entry->second.texture;
        bytes += texture ? texture->bytes() : 0;
        if (!texture || bytes > limit) {
            pictures_.erase(entry);
        }
    }
}

}  // namespace quenzy
