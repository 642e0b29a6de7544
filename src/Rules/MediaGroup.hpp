#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Rules/SpriteDescriptor.hpp"

namespace quenzy {

/// The files that play one role in a title. What the role lacks is empty.
struct MediaEntry {
    std::string key;
    std::string image;  ///< A still picture.
    std::optional<SpriteDescriptor> sprite;
    std::string audio;
    bool isSplash = false;  ///< Marks the lobby tile.
};

/// A title's pictures, animations and sounds for one purpose, by role.
class MediaGroup {
public:
    /// Throws std::logic_error when the key is taken.
    void add(MediaEntry entry);

    [[nodiscard]] bool contains(std::string_view key) const;

    /// These three throw std::out_of_range when the group has no such file under the key.
    [[nodiscard]] const std::string& image(std::string_view key) const;
    [[nodiscard]] const std::string& audio(std::string_view key) const;
    [[nodiscard]] const SpriteDescriptor& sprite(std::string_view key) const;

    [[nodiscard]] const std::vector<MediaEntry>& entries() const { return entries_; }

private:
    [[nodiscard]] const MediaEntry* find(std::string_view key) const;

    std::vector<MediaEntry> entries_;
};

}  // namespace quenzy
