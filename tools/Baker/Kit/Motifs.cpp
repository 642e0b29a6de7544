/*
 * Looks up vector motifs by name in icon set files and renders SVG through librsvg. elementsOf()
 * cuts one motif's markup out of a set, svg() wraps such markup in a document and draws it, and
 * motif() trims and fits the result. Failures along the way surface as std::runtime_error. Nothing
 * is cached, so each call searches the file and renders again.
 */
#include "Baker/Kit/Motifs.hpp"

#include <cstring>
#include <stdexcept>

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

#include "Baker/Driver/Sources.hpp"
#include "Baker/Kit/Cairo.hpp"

namespace quenzy::baker {

namespace {

/// Motifs leave a margin in their view box, and their filters have jagged edges unless scaled down.
constexpr double OVERSIZE = 1.4;

/// The sets are too large to parse (100 MB), but are printed with one tab per level of nesting.
std::string elementsOf(std::string_view set, std::string_view name) {
    const std::string path = sourcePath(fmt::format("node_modules/@iconify-json/{}/icons.json", set));
    // Mapped rather than read, so the search touches only the pages it needs. The views below
    // point into the mapping, but the returned string is a copy and outlives it.
    const std::unique_ptr<GMappedFile, Releaser<g_mapped_file_unref>> file(
        g_mapped_file_new(path.c_str(), FALSE, nullptr));
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    const std::string_view json(g_mapped_file_get_contents(file.get()), g_mapped_file_get_length(file.get()));
    // The newline and the exact tabs tie the match to an entry at the motifs' own level, with
    // "body" as its first member. A file printed in another layout would yield no matches.
    const std::string key = fmt::format("\n\t\t\"{}\": {{\n\t\t\t\"body\": ", name);
    const auto* const found =
        static_cast<const char*>(memmem(json.data(), json.size(), key.data(), key.size()));
    if (found == nullptr) {
        throw std::runtime_error(fmt::format("{} has no motif \"{}\"", set, name));
    }
    const std::string_view line = json.substr(found - json.data() + key.size());
    // Cuts at the last quote of the line, which drops a trailing comma, then lets the JSON parser
    // undo the escapes: "<g id=\"a\"/>", becomes <g id="a"/>.
    return nlohmann::json::parse(line.substr(0, line.rfind('"', line.find('\n')) + 1));
}

Image motif(std::string_view elements, double view, double size) {
    // An emoji of size 100 is drawn on a canvas of 140 pixels, then trimmed and fitted to 100.
    return svg(elements, {view, view}, size * OVERSIZE / view).trimmed().fitted({size, size});
}

// Takes ownership of the error, which must not be null. The message is copied into the exception
// before the error is freed.
[[noreturn]] void fail(GError* error) {
    const std::unique_ptr<GError, Releaser<g_error_free>> owner(error);
    throw std::runtime_error(fmt::format("bad SVG: {}", error->message));
}

}  // namespace

Image emoji(std::string_view name, double size) {
    return motif(emojiElements(name), 32, size);
}

Image icon(std::string_view name, double size, const Paint& paint) {
    return motif(elementsOf("game-icons", name), 512, size).silhouette(paint);
}

std::string emojiElements(std::string_view name) {
    return elementsOf("fluent-emoji", name);
}

Image svg(std::string_view elements, Size view, double scale) {
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 {} {}">{}</svg>)",
        view.width, view.height, elements);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, Releaser<g_object_unref>> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    Image image(view.width * scale, view.height * scale);
    const RsvgRectangle viewport{0, 0, view.width * scale, view.height * scale};
    // A missing handle skips the rendering, so only one of the two calls can set `error`.
    if (!handle ||
        rsvg_handle_render_document(handle.get(), contextOf(image).get(), &viewport, &error) == FALSE) {
        fail(error);
    }
    return image;
}

}  // namespace quenzy::baker
