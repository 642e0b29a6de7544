#include "Platform/Scene/Textures.hpp"

#include <algorithm>
#include <vector>

#include "Platform/System/Files.hpp"

namespace quenzy {
namespace {

/// Enough for all that one title shows only now and then.
constexpr std::size_t MAX_SPARE_BYTES = 24'000'000;
/// Enough for the texts of a few screens and a page.
constexpr std::size_t MAX_SPARE_LINE_BYTES = 8'000'000;

/// Drops the least lately used of the textures that no display object holds, down to `limit` bytes.
/// Answers how many bytes it dropped.
template <typename Key, typename Entry>
std::size_t shrinkSpareTo(std::map<Key, Entry>& entries, std::size_t limit) {
    std::vector<typename std::map<Key, Entry>::iterator> spare;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->second.lease.expired()) {
            spare.push_back(entry);
        }
    }
    std::sort(spare.begin(), spare.end(),
              [](auto a, auto b) { return a->second.lastUse > b->second.lastUse; });

    std::size_t bytes = 0;
    std::size_t dropped = 0;
    for (const auto entry : spare) {
        const std::size_t held = entry->second.texture ? entry->second.texture->bytes() : 0;
        bytes += held;
        if (held == 0 || bytes > limit) {
            dropped += held;
            entries.erase(entry);
        }
    }
    return dropped;
}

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
    shrinkSpareTo(pictures_, MAX_SPARE_BYTES);
    return lease;
}

Textures::Lease Textures::pixels(std::span<const Color> pixels, int width) {
    return lend(graphics_.makePicture(pixels, width));
}

/// A line that changes in sight is its text's alone; one set ahead is shared, and kept a while.
Textures::Lease Textures::line(const std::string& line, Font font, float size, Typesetting typesetting) {
    if (typesetting == Typesetting::AtOnce) {
        return lend(graphics_.makeLine(line, font, size, typesetting));
    }
    Shared& shared = sharedLine({line, font, size});
    if (Lease lease = shared.lease.lock()) {
        return lease;
    }
    Lease lease = lend(shared.texture);
    shared.lease = lease;
    return lease;
}

void Textures::prepareLine(const std::string& line, Font font, float size) {
    sharedLine({line, font, size});
}

Textures::Shared& Textures::sharedLine(const LineKey& key) {
    Shared& shared = lines_[key];
    shared.lastUse = ++useCounter_;
    if (!shared.texture) {
        shared.texture = graphics_.makeLine(key.line, key.font, key.size, Typesetting::Ahead);
        lineBytes_ += shared.texture->bytes();
        // Looked over only once the lines have grown by the spare room again, so that a page of new lines
        // is not looked over line by line.
        if (lineBytes_ > shrinkLinesAt_) {
            lineBytes_ -= shrinkSpareTo(lines_, MAX_SPARE_LINE_BYTES);
            shrinkLinesAt_ = lineBytes_ + MAX_SPARE_LINE_BYTES;
        }
    }
    return shared;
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
    shrinkSpareTo(pictures_, 0);
    lineBytes_ -= shrinkSpareTo(lines_, 0);
    shrinkLinesAt_ = lineBytes_ + MAX_SPARE_LINE_BYTES;
}

Textures::Lease Textures::lend(std::shared_ptr<const Texture> texture) {
    *bytesInUse_ += texture->bytes();
    const Texture* const lent = texture.get();
    return {lent, [owner = std::move(texture), counter = bytesInUse_](const Texture*) mutable {
                *counter -= owner->bytes();
                owner.reset();
            }};
}

}  // namespace quenzy
