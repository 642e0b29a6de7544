/*
 * Makes the rules of a title on demand, from a fixed table that pairs each key with a maker
 * function. A maker puts together the symbols, reels, win table and winline layout with `tables`,
 * then hands them by value to a helper that adds the evaluation and, for most titles, a bonus
 * logic. The order matters, because later parts are constructed from earlier ones. Looking a title
 * up builds nothing; each call of its `makeRules` builds a fresh set that the caller owns.
 */
#include "Titles/Data/TitleData.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Rules/EvaluationLogic.hpp"
#include "Rules/EvaluationLogicLR.hpp"
#include "Rules/TitleKey.hpp"
#include "Titles/Bravlet/Data/BravletReelLogic.hpp"
#include "Titles/Bravlet/Data/BravletWinlineLayout.hpp"
#include "Titles/Bravlet/Data/BravletWintableDefinition.hpp"
#include "Titles/Bravlet/Data/SymbolsBravlet.hpp"
#include "Titles/Chezzaro/Data/ChezzaroReelLogic.hpp"
#include "Titles/Chezzaro/Data/ChezzaroWintableDefinition.hpp"
#include "Titles/Chezzaro/Data/SymbolsChezzaro.hpp"
#include "Titles/Ostrevin/Data/OstrevinBonusLogic.hpp"
#include "Titles/Ostrevin/Data/OstrevinReelLogic.hpp"
#include "Titles/Ostrevin/Data/OstrevinWintableDefinition.hpp"
#include "Titles/Ostrevin/Data/SymbolsOstrevin.hpp"
#include "Titles/Quimbly/Data/QuimblyReelLogic.hpp"
#include "Titles/Quimbly/Data/QuimblyWintableDefinition.hpp"
#include "Titles/Quimbly/Data/SymbolsQuimbly.hpp"
#include "Titles/Sablinor/Data/SablinorBonusLogic.hpp"
#include "Titles/Sablinor/Data/SablinorReelLogic.hpp"
#include "Titles/Sablinor/Data/SablinorWintableDefinition.hpp"
#include "Titles/Sablinor/Data/SymbolsSablinor.hpp"
#include "Titles/Tarnekh/Data/SymbolsTarnekh.hpp"
#include "Titles/Tarnekh/Data/TarnekhBonusLogic.hpp"
#include "Titles/Tarnekh/Data/TarnekhReelLogic.hpp"
#include "Titles/Tarnekh/Data/TarnekhWintableDefinition.hpp"
#include "Titles/Tazzuko/Data/SymbolsTazzuko.hpp"
#include "Titles/Tazzuko/Data/TazzukoBonusLogic.hpp"
#include "Titles/Tazzuko/Data/TazzukoReelLogic.hpp"
#include "Titles/Tazzuko/Data/TazzukoWintableDefinition.hpp"
#include "Titles/Velmorra/Data/SymbolsVelmorra.hpp"
#include "Titles/Velmorra/Data/VelmorraReelLogic.hpp"
#include "Titles/Velmorra/Data/VelmorraWintableDefinition.hpp"

namespace quenzy {
namespace {

/// So many scatters start a feature title's bonus game, and so many pay in the twins.
constexpr int NUMBER_OF_SCATTER = 3;

// The symbols come first, since the reels and the win table are constructed from them. The parts
// are held by pointer, so they keep their addresses while the rules are moved from helper to
// helper.
template <typename Symbols, typename Reels, typename Wintable, typename Layout = WinlineLayout>
TitleRules tables() {
    TitleRules rules{.symbols = std::make_unique<Symbols>()};
    rules.reelLogic = std::make_unique<Reels>(*rules.symbols);
    rules.wintableDefinition = std::make_unique<Wintable>(*rules.symbols);
    rules.winlineLayout = std::make_unique<Layout>();
    return rules;
}

// Needs rules that `tables` has filled, as it dereferences three of their parts. If the settings
// name no `numScatter`, the rules report 0 scatters.
TitleRules leftToRight(TitleRules rules, EvaluationLogic::Settings settings) {
    rules.evaluationLogic = std::make_unique<EvaluationLogic>(*rules.winlineLayout, *rules.wintableDefinition,
                                                              *rules.symbols, settings);
    rules.numberOfScatter = settings.numScatter.value_or(0);
    return rules;
}

template <typename Bonus>
TitleRules withFeatureGames(TitleRules rules, EvaluationLogic::Settings settings) {
    rules.bonusLogic = std::make_unique<Bonus>();
    // Overrides whatever the caller passed. Tazzuko's settings, for example, arrive with
    // `numScatterWin` 2 and go on with `numScatter` 3 beside it, and `leftToRight` then copies
    // that 3 into the rules.
    settings.numScatter = NUMBER_OF_SCATTER;
    return leftToRight(std::move(rules), settings);
}

// Does not go through `leftToRight`, so it has to set the scatter count itself, to the same number
// that the evaluation gets.
template <typename Bonus>
TitleRules bothWays(TitleRules rules) {
    rules.evaluationLogic = std::make_unique<EvaluationLogicLR>(
        *rules.winlineLayout, *rules.wintableDefinition, *rules.symbols, NUMBER_OF_SCATTER);
    rules.bonusLogic = std::make_unique<Bonus>();
    rules.numberOfScatter = NUMBER_OF_SCATTER;
    rules.paysBothWays = true;
    return rules;
}

// Has no bonus logic: its `numScatter` is 0, while `numScatterWin` is still 3.
TitleRules chezzaro() {
    return leftToRight(tables<SymbolsChezzaro, ChezzaroReelLogic, ChezzaroWintableDefinition>(),
                       {.numScatter = 0, .numScatterWin = 3});
}

TitleRules bravlet() {
    auto rules = tables<SymbolsBravlet, BravletReelLogic, BravletWintableDefinition, BravletWinlineLayout>();
    // The one title here that sets its own betting and its own winline layout; the others keep the
    // defaults. Its empty settings leave the scatter count at 0.
    rules.betting = {.winlines = 5, .linebet = Credits{10}, .oneStakeForAllLines = true};
    return leftToRight(std::move(rules), {});
}

// The bonus logic named here and the one named for Quimbly are the same class, so both draw from
// the same multipliers. A change there reaches both titles.
TitleRules velmorra() {
    return bothWays<VelmorraBonusGameLogic>(
        tables<SymbolsVelmorra, VelmorraReelLogic, VelmorraWintableDefinition>());
}

TitleRules quimbly() {
    return bothWays<QuimblyBonusGameLogic>(
        tables<SymbolsQuimbly, QuimblyReelLogic, QuimblyWintableDefinition>());
}

TitleRules tazzuko() {
    return withFeatureGames<TazzukoBonusLogic>(
        tables<SymbolsTazzuko, TazzukoReelLogic, TazzukoWintableDefinition>(),
        {.numScatterWin = 2, .multiplierWild = 2});
}

TitleRules sablinor() {
    return withFeatureGames<SablinorBonusLogic>(
        tables<SymbolsSablinor, SablinorReelLogic, SablinorWintableDefinition>(),
        {.numScatterWin = 2, .multiplierWild = 2});
}

TitleRules ostrevin() {
    // Leaves `multiplierWild` at its default, where the other three feature titles set it to 2.
    return withFeatureGames<OstrevinBonusLogic>(
        tables<SymbolsOstrevin, OstrevinReelLogic, OstrevinWintableDefinition>(), {.numScatterWin = 3});
}

TitleRules tarnekh() {
    return withFeatureGames<TarnekhBonusLogic>(
        tables<SymbolsTarnekh, TarnekhReelLogic, TarnekhWintableDefinition>(),
        {.numScatterWin = 2, .multiplierWild = 2});
}

// Holds plain function pointers, so no rules are built at start-up. A new title needs a row here
// and a larger array size.
constexpr std::array<TitleData, 8> TITLES{{
    {TitleKey::CHEZZARO, chezzaro},
    {TitleKey::BRAVLET, bravlet},
    {TitleKey::VELMORRA, velmorra},
    {TitleKey::QUIMBLY, quimbly},
    {TitleKey::TAZZUKO, tazzuko},
    {TitleKey::SABLINOR, sablinor},
    {TitleKey::OSTREVIN, ostrevin},
    {TitleKey::TARNEKH, tarnekh},
}};

}  // namespace

std::span<const TitleData> allTitleData() {
    return TITLES;
}

// The table is static, so the reference stays good for the whole run and may be kept in callbacks.
const TitleData& titleData(std::string_view key) {
    const auto* const found = std::ranges::find(TITLES, key, &TitleData::key);
    if (found == TITLES.end()) {
        throw std::invalid_argument("unknown title \"" + std::string(key) + '"');
    }
    return *found;
}

}  // namespace quenzy
