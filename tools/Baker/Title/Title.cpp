/*
 * Connects a title's data with the recipes for its pictures. Names and sizes are read from the
 * rules, and each method wraps a drawing function, often with a check, and hands it to the bakery
 * instead of running it. Stills also go into the shared state, where later recipes such as the
 * fillers look them up by file name. `reels` fills in the cell and the symbols, so recipes that
 * use `art`, `emptyCell` or `cutOut` depend on it.
 */
#include "Baker/Title/Title.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "Baker/Kit/Chance.hpp"
#include "Baker/Title/Proof.hpp"
#include "Titles/Data/TitleData.hpp"

namespace quenzy::baker {

// Shared by the copies of a `Title`, which hold only a pointer to it; this is why the const
// methods can change it. The bakery keeps it, so a `Title` must not be used after its bakery is
// gone.
struct Title::State {
    TitleRules rules;
    Once cell;
    std::map<std::string, SymbolArt> symbols;
    std::map<std::string, Once> pictures;
    // Gives `drawn` something to refer to when a name is unknown.
    Image nothing;
};

namespace {

constexpr int FILLER_CELLS = 3;
constexpr double FILLER_BLUR = 11;

// "bonusGame.okButton" becomes the key "okButton" in `bonusGame`, while a role without a known
// prefix goes whole to `gameGraphics`. The key is a view into `role`, whose text must outlive the
// result.
std::pair<const MediaGroup&, std::string_view> resolve(const SymbolSet& symbols, std::string_view role) {
    const std::string_view key = role.substr(role.find('.') + 1);
    if (role.starts_with("bonusGame.")) {
        return {symbols.bonusGame, key};
    }
    if (role.starts_with("featureGame.")) {
        return {symbols.featureGame, key};
    }
    return {symbols.gameGraphics, role};
}

void requireOpaque(const Image& image, Size size, const std::vector<Box>& holes = {}) {
    if (image.width() != size.width || image.height() != size.height) {
        throw std::runtime_error(fmt::format("must be {} x {}", size.width, size.height));
    }
    // The holes are painted black on a copy, so they pass the test while the picture itself keeps
    // them transparent.
    Image patched = image;
    for (const Box hole : holes) {
        patched.fill(hole, BLACK);
    }
    const auto pixels = patched.pixels();
    // The top byte is alpha. 250 and above passes, which leaves a little room for rounding; 249
    // fails.
    const auto gap = std::ranges::find_if(pixels, [](std::uint32_t pixel) { return pixel >> 24 < 250; });
    if (gap != pixels.end()) {
        const auto [row, column] = std::div(static_cast<int>(gap - pixels.begin()), patched.columns());
        // Divides by the density so that the message speaks in the units of the drawing code: at a
        // density of 2, pixel column 5 is reported as 2.
        throw std::runtime_error(
            fmt::format("is not opaque at ({}, {})", column / Image::DENSITY, row / Image::DENSITY));
    }
}

/// Faint enough that the last of a soft shadow may reach the edge.
constexpr std::uint32_t MOST_ALPHA_AT_EDGE = 24;

void requireWhole(const Image& image) {
    const auto pixels = image.pixels();
    const int columns = image.columns();
    const int rows = image.rows();
    const auto requireClear = [&](int column, int row) {
        const auto index = (static_cast<std::size_t>(row) * static_cast<std::size_t>(columns)) +
                           static_cast<std::size_t>(column);
        // An alpha of 24 passes and 25 throws.
        if (pixels[index] >> 24 > MOST_ALPHA_AT_EDGE) {
            throw std::runtime_error(fmt::format("has art cut at its edge, at ({}, {})",
                                                 column / Image::DENSITY, row / Image::DENSITY));
        }
    };
    for (int column = 0; column < columns; ++column) {
        requireClear(column, 0);
        requireClear(column, rows - 1);
    }
    for (int row = 0; row < rows; ++row) {
        requireClear(0, row);
        requireClear(columns - 1, row);
    }
}

}  // namespace

Title::Title(Bakery& bakery, std::string_view key)
    : bakery_(&bakery), state_(&bakery.keep(State{.rules = titleData(key).makeRules()})) {
    // Captures a copy of the title, not `this`, since the recipe can outlive the object that is
    // being constructed.
    bakery.picture(proof(symbols().folder + ".png"), [title = *this] { return proofOf(title); });
}

void Title::reels(const Paint& cell, std::map<std::string, SymbolArt> symbols) const {
    reels([cell, size = cellSize()] { return Image(size, cell); }, std::move(symbols));
}

void Title::reels(const Once& cell, std::map<std::string, SymbolArt> symbols) const {
    // The symbols and the cell have to be in place before the loop below, which looks up the art
    // and copies the cell into each recipe.
    state_->symbols = std::move(symbols);
    state_->cell = [cell, size = cellSize()] {
        requireOpaque(*cell, size);
        return *cell;
    };
    for (const SymbolEntry& symbol : this->symbols().symbols) {
        // Throws while the pictures are being ordered, not when they are drawn, if a symbol of the
        // title has no art.
        const SymbolArt& layers = art(symbol.key);
        file(symbol.image, [layers, ground = state_->cell] { return layers.still(*ground); });
        if (symbol.sprite) {
            bakery_->picture(outputOf(symbol.sprite->sprite.name), [layers, ground = state_->cell,
                                                                    record = symbol.sprite->sprite] {
                // Uses `phase`, not `progress`: ten frames run from 0 to 0.9, so the loop does not
                // show its first frame twice.
                return sheet(record, [&](const Beat& beat) { return layers.frame(*ground, beat.phase()); });
            });
        }
    }
    unsigned seed = 0;
    for (const MediaEntry& entry : this->symbols().extMap.entries()) {
        // Seeds run 1, 2, 3 in the order of the entries, so a filler stays the same from run to
        // run unless its entry moves.
        file(entry.image, [title = *this, seed = ++seed] { return title.filler(seed); });
    }
}

void Title::page(std::string_view role, std::function<Image()> draw) const {
    // Only the background has windows to look through; any other page must be opaque throughout.
    // The holes are worked out now and kept in the recipe.
    picture(role, [draw = std::move(draw), holes = role == "background" ? windows() : std::vector<Box>{}] {
        Image image = draw();
        requireOpaque(image, STAGE, holes);
        return image;
    });
}

void Title::picture(std::string_view role, std::function<Image()> draw) const {
    const auto [group, key] = resolve(symbols(), role);
    file(group.image(key), std::move(draw));
}

void Title::overlay(std::string_view role, std::function<Image()> draw) const {
    picture(role, [draw = std::move(draw)] {
        Image image = draw();
        requireWhole(image);
        return image;
    });
}

void Title::animation(std::string_view role, Animation draw) const {
    const auto [group, key] = resolve(symbols(), role);
    // The lambda below copies the record, although this is a reference.
    const SheetRecord& record = group.sprite(key).sprite;
    bakery_->picture(outputOf(record.name), [record, draw = std::move(draw)] { return sheet(record, draw); });
}

void Title::file(const std::string& name, std::function<Image()> draw) const {
    const Once image = std::move(draw);
    // The same `Once` serves the lookup in `drawn` and the file. Ordering a name again replaces
    // the entry here but still adds another order to the bakery.
    state_->pictures[name] = image;
    bakery_->add({outputOf(name), [image] { return image->png(); }});
}

const TitleRules& Title::rules() const {
    return state_->rules;
}

Size Title::cellSize() const {
    return {symbols().geometry.symbolWidth, symbols().geometry.symbolHeight};
}

Box Title::cellBox(int reel, int row) const {
    const ReelGeometry& geometry = symbols().geometry;
    // Counting starts at 1, hence the `- 1`: reel 3 lies two offsets to the right of reel 1. Rows
    // follow each other without a gap, at the height of a symbol.
    return Box::around({geometry.reelWindowLeft + (reel - 1) * geometry.reelWindowLeftOffset,
                        geometry.reelWindowTop + (row - 1) * geometry.symbolHeight},
                       cellSize());
}

std::vector<Box> Title::windows() const {
    std::vector<Box> boxes;
    for (int reel = 1; reel <= symbols().geometry.numberOfReels; ++reel) {
        // The first and the last visible cell span the ones between them.
        boxes.push_back(cellBox(reel, 1).united(cellBox(reel, VISIBLE_ROWS)));
    }
    return boxes;
}

Box Title::reelArea() const {
    // Needs at least one reel, since `front` and `back` are undefined on an empty vector.
    return windows().front().united(windows().back());
}

const SymbolArt& Title::art(std::string_view key) const {
    const auto found = state_->symbols.find(std::string(key));
    if (found == state_->symbols.end()) {
        throw std::runtime_error(fmt::format("{} has no art for the symbol \"{}\"", symbols().folder, key));
    }
    return found->second;
}

const Image& Title::emptyCell() const {
    return *state_->cell;
}

Image Title::cutOut(std::string_view key) const {
    // The 8 extra units around the cell give room to art that reaches past it; trimming then
    // removes what stayed empty.
    return art(key).still(Image(cellSize()).padded(8)).trimmed();
}

const Image& Title::drawn(const std::string& name) const {
    const auto found = state_->pictures.find(name);
    return found == state_->pictures.end() ? state_->nothing : *found->second;
}

/// Wilds, scatters and the top prize stay out: one that flashed by would look like a near miss.
Image Title::filler(unsigned seed) const {
    // The entry that pays the highest multiple of the bet; its first id names the symbol to leave
    // out. The table must not be empty.
    const WintableEntry topPrize =
        std::ranges::max(rules().wintableDefinition->entry(), {}, &WintableEntry::betMulti);
    std::vector<const SymbolEntry*> plain;
    for (const SymbolEntry& symbol : symbols().symbols) {
        if (!symbol.wild && !symbol.scatter && symbol.num != topPrize.id.front().symbol) {
            plain.push_back(&symbol);
        }
    }
    Chance chance(seed);
    Image run(cellSize().width, cellSize().height * FILLER_CELLS);
    for (int cell = 0; cell < FILLER_CELLS; ++cell) {
        const auto pick =
            plain.begin() + static_cast<int>(chance.between(0, static_cast<double>(plain.size())));
        run.paste(drawn((*pick)->image), {0, cell * cellSize().height});
        // Removing the pick keeps a symbol from appearing twice in a run. It also means that at
        // least `FILLER_CELLS` plain symbols are needed.
        plain.erase(pick);
    }
    // The streaks die away at both ends, where they would be cut off by whatever follows on the reel.
    const Paint ends = Paint::vertical({{0, BLACK}, {0.06, CLEAR}, {0.94, CLEAR}, {1, BLACK}});
    // The empty cell is stretched over the whole run and shows only at the ends. In a run 300 high
    // it fades out over the first 18 units and returns over the last 18. Shading from side to side
    // survives the stretch, shading from top to bottom would not.
    return run.blurred(0.4, FILLER_BLUR).paste(emptyCell().resized(run.size()).mask(ends));
}

Output Title::outputOf(std::string_view name) const {
    return titleFile(symbols().folder, name);
}

}  // namespace quenzy::baker
