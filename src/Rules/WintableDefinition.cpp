#include "Rules/WintableDefinition.hpp"

#include <algorithm>
#include <stdexcept>

namespace quenzy {

WintableDefinition::WintableDefinition(const SymbolSet& symbols, WintableStyle style)
    : symbols_(symbols), style_(std::move(style)) {}

const WintableEntry* WintableDefinition::find(PayId id) const {
    const auto holdsId = [id](const WintableEntry& row) { return std::ranges::count(row.id, id) > 0; };
    const auto found = std::ranges::find_if(entries_, holdsId);
    return found == entries_.end() ? nullptr : &*found;
}

void WintableDefinition::addRows(std::initializer_list<std::string_view> keys, int x,
                                 std::initializer_list<Pay> pays) {
    int count = symbols_.geometry.numberOfReels;
    for (const Pay& pay : pays) {
        WintableEntry row{.betMulti = pay.betMulti, .x = x, .y = pay.y};
        for (const std::string_view key : keys) {
            const SymbolEntry& symbol = symbols_.symbolMap(key);
            row.id.push_back({.count = count, .symbol = symbol.num});
            row.scatter = symbol.scatter;
        }
        add(std::move(row));
        --count;
    }
}

void WintableDefinition::addWildRows(int multiplierWild) {
    const std::vector<WintableEntry> plainRows = entries_;
    for (WintableEntry row : plainRows) {
        if (row.scatter || symbols_.mapDef(row.id.front().symbol).wild) {
            continue;
        }
        for (PayId& id : row.id) {
            id.multi = multiplierWild;
        }
        row.betMulti *= multiplierWild;
        row.printed = false;
        add(std::move(row));
    }
}

void WintableDefinition::add(WintableEntry row) {
    for (const PayId id : row.id) {
        if (!fits(id) || betMulti(id) != 0) {
            throw std::logic_error(symbols_.folder + "'s paytable cannot take the id " + id.text());
        }
        pays_[slotOf(id)] = row.betMulti;
    }
    entries_.push_back(std::move(row));
}

}  // namespace quenzy
