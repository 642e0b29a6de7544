#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Platform/Core/Singleton.hpp"
#include "Platform/Scene/Graphics.hpp"
#include "Platform/System/FileRef.hpp"

namespace quenzy {

/// Hands textures to display objects and counts the memory that they hold. A picture is decoded, and a
/// line that is set ahead is set, once however many show it, and each is kept for a while, uncounted,
/// after the last of them has gone.
class Textures : public Singleton<Textures> {
public:
    using Lease = std::shared_ptr<const Texture>;

    explicit Textures(Graphics& graphics) : graphics_(graphics) {}

    /// Throws, naming the file, if it is missing or damaged.
    Lease picture(const FileRef& file);
    Lease pixels(std::span<const Color> pixels, int width);
    Lease line(const std::string& line, Font font, float size, Typesetting typesetting);
    /// Has a line set beside the frame loop, so that a text that shows it later costs no frame.
    void prepareLine(const std::string& line, Font font, float size);
    float measureLine(const std::string& line, Font font, float size) const;
    /// Measures as `measureLine` does, for another thread.
    std::unique_ptr<Ruler> makeRuler() const { return graphics_.makeRuler(); }

    /// Has a picture decoded in the background, so that showing it later costs no frame.
    void prefetch(const FileRef& file);
    /// False while a prefetch of the file is still under way, so that `picture` would wait for it.
    bool isReady(const FileRef& file) const;
    /// Drops every picture and line that no display object holds.
    void purge();

    /// The texture memory in use: what living display objects hold.
    std::size_t bytesInUse() const { return *bytesInUse_; }

private:
    /// A texture that display objects share, and the lease that they share it by.
    struct Shared {
        std::shared_ptr<const Texture> texture;
        std::weak_ptr<const Texture> lease;
        std::uint64_t lastUse = 0;
    };
    struct Picture : Shared {
        std::filesystem::file_time_type written;
    };
    struct LineKey {
        std::string line;
        Font font = Font::System;
        float size = 0;

        // clang-tidy 14 takes the literal 0 inside a defaulted <=> for a null pointer.
        // NOLINTNEXTLINE(modernize-use-nullptr)
        friend auto operator<=>(const LineKey&, const LineKey&) = default;
    };

    Lease lend(std::shared_ptr<const Texture> texture);
    Shared& sharedLine(const LineKey& key);

    Graphics& graphics_;
    std::map<FileRef, Picture> pictures_;
    std::map<LineKey, Shared> lines_;
    /// What the shared lines hold, and at what the spare ones among them are next dropped.
    std::size_t lineBytes_ = 0;
    std::size_t shrinkLinesAt_ = 0;
    std::uint64_t useCounter_ = 0;
    std::shared_ptr<std::size_t> bytesInUse_ = std::make_shared<std::size_t>(0);
};

}  // namespace quenzy
