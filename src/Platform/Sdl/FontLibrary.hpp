#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include <SDL_ttf.h>

namespace quenzy {

/// The font engine, shared by the typesetters of the app, whichever thread each works on. A thread may
/// use a font of its own while another uses its own, but opening and closing fonts touches state that
/// all of them share, so those take turns. The engine is started and ended on the frame thread.
class FontLibrary : public std::enable_shared_from_this<FontLibrary> {
public:
    /// Closes a font in turn, and keeps the library alive until it has.
    struct Closer {
        std::shared_ptr<FontLibrary> library;
        void operator()(TTF_Font* font) const;
    };
    using OpenFont = std::unique_ptr<TTF_Font, Closer>;

    static std::shared_ptr<FontLibrary> start();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// `points` at `dotsPerInch`. Throws, naming the file, if it cannot be opened. The font is to be
    /// used by one thread at a time.
    OpenFont open(const std::filesystem::path& file, int points, unsigned dotsPerInch);

private:
    FontLibrary();

    std::mutex turns_;
};

}  // namespace quenzy
