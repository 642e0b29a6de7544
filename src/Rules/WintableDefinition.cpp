/*
 * Builds a paytable in two forms that must agree: a list of named rows, and an array of pays
 * indexed by id for quick lookup. Rows enter both through one private method, which rejects
 * repeated names and ids. Rows for wins with a wild are derived from the plain ones, so they have
 * to be added after them.
 */
#include "Rules/WintableDefinition.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace quenzy {
namespace {

// The empty word at index 0 lets a count serve directly as the index.
constexpr std::array<std::string_view, MAX_REELS + 1> COUNT_WORDS{"", "one", "two", "three", "four", "five"};

std::string rowName(int count, std::string_view group) {
    std::string name(COUNT_WORDS.at(static_cast<std::size_t>(count)));
    name += static_cast<char>(std::toupper(static_cast<unsigned char>(group.front())));
    name += group.substr(1);
    return name;
}

}  // namespace

WintableDefinition::WintableDefinition(const SymbolSet& symbols, WintableStyle style)
    : symbols_(symbols), style_(std::move(style)) {}

// Searches the rows, since the pay array knows only the amount and not the row it came from.
const WintableEntry* WintableDefinition::find(PayId id) const {
    const auto holdsId = [id](const WintableEntry& row) { return std::ranges::count(row.id, id) > 0; };
    const auto found = std::ranges::find_if(entries_, holdsId);
    return found == entries_.end() ? nullptr : &*found;
}

const WintableEntry& WintableDefinition::row(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &WintableEntry::name);
    if (found == entries_.end()) {
        throw std::out_of_range(symbols_.folder + "'s paytable has no row " + std::string(name));
    }
    return *found;
}

void WintableDefinition::addRows(std::initializer_list<std::string_view> keys, int x,
                                 std::initializer_list<Pay> pays, std::string_view group) {
    // Without a group the first key names the rows, so the list of keys must then not be empty.
    if (group.empty()) {
        group = *keys.begin();
    }
    // The count falls by one with each pay: three pays on five reels make rows for 5, 4 and 3
    // symbols.
    int count = symbols_.geometry.numberOfReels;
    for (const Pay& pay : pays) {
        WintableEntry row{.name = rowName(count, group), .betMulti = pay.betMulti, .x = x, .y = pay.y};
        for (const std::string_view key : keys) {
            const SymbolEntry& symbol = symbols_.symbolMap(key);
            row.id.push_back({.count = count, .symbol = symbol.num});
            // The last key decides for the whole row, so the symbols that share a row should agree
            // on being scatters.
            row.scatter = symbol.scatter;
        }
        add(std::move(row));
        --count;
    }
}

// Only the name changes; pays are found by id. Rename before addWildRows, which builds its names
// from the current ones.
void WintableDefinition::renameRow(std::string_view name, std::string newName) {
    const auto found = std::ranges::find(entries_, name, &WintableEntry::name);
    if (found == entries_.end()) {
        throw std::logic_error(symbols_.folder + "'s paytable has no row " + std::string(name) +
                               " to rename");
    }
    found->name = std::move(newName);
}

void WintableDefinition::addWildRows(int multiplierWild) {
    // Works on a copy because add appends to entries_, which would invalidate a loop over it.
    const std::vector<WintableEntry> plainRows = entries_;
    for (WintableEntry row : plainRows) {
        if (row.scatter || symbols_.mapDef(row.id.front().symbol).wild) {
            continue;
        }
        // With a multiplier of 2, a "fiveSeven" row paying 100 yields "fiveSevenWithWild" paying
        // 200 under ids whose multi is 2. A multiplier of 1 would repeat the plain ids, and add
        // throws for those that already pay.
        for (PayId& id : row.id) {
            id.multi = multiplierWild;
        }
        row.name += "WithWild";
        row.betMulti *= multiplierWild;
        row.printed = false;
        add(std::move(row));
    }
}

void WintableDefinition::add(WintableEntry row) {
    if (std::ranges::count(entries_, row.name, &WintableEntry::name) > 0) {
        throw std::logic_error(symbols_.folder + "'s paytable has two rows named " + row.name);
    }
    for (const PayId id : row.id) {
        // The id must fit the array's bounds before its slot is computed. A slot other than 0 is
        // taken, which also catches an id repeated within this row.
        if (!fits(id) || betMulti(id) != 0) {
            throw std::logic_error(symbols_.folder + "'s paytable cannot take the id " + id.text());
        }
        pays_[slotOf(id)] = row.betMulti;
    }
    entries_.push_back(std::move(row));
}

}  // namespace quenzy
