/*
 * Keeps a flat list of media entries and finds them by a linear search on the key. The private
 * lookup yields null for an unknown key, and the getters turn that, as well as an entry that lacks
 * the requested kind of file, into one and the same exception.
 */
#include "Rules/MediaGroup.hpp"

#include <algorithm>
#include <stdexcept>

namespace quenzy {
namespace {

std::out_of_range missing(const std::string& kind, std::string_view key) {
    return std::out_of_range("no " + kind + " under the key " + std::string(key));
}

}  // namespace

void MediaGroup::add(MediaEntry entry) {
    if (contains(entry.key)) {
        throw std::logic_error("two media entries under the key " + entry.key);
    }
    // The check above keeps keys unique, so the first match of a search is the only one. Growing
    // the list can move its entries, which invalidates references that the getters returned
    // earlier.
    entries_.push_back(std::move(entry));
}

bool MediaGroup::contains(std::string_view key) const {
    return find(key) != nullptr;
}

const std::string& MediaGroup::image(std::string_view key) const {
    const MediaEntry* entry = find(key);
    if (entry == nullptr || entry->image.empty()) {
        throw missing("picture", key);
    }
    return entry->image;
}

const std::string& MediaGroup::audio(std::string_view key) const {
    const MediaEntry* entry = find(key);
    if (entry == nullptr || entry->audio.empty()) {
        throw missing("sound", key);
    }
    return entry->audio;
}

const SpriteDescriptor& MediaGroup::sprite(std::string_view key) const {
    const MediaEntry* entry = find(key);
    if (entry == nullptr || !entry->sprite) {
        throw missing("animation", key);
    }
    return *entry->sprite;
}

const MediaEntry* MediaGroup::find(std::string_view key) const {
    const auto found = std::ranges::find(entries_, key, &MediaEntry::key);
    return found == entries_.end() ? nullptr : &*found;
}

}  // namespace quenzy
