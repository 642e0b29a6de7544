/*
 * Ties a title's key to the function that builds its state machine and to the GameDirector
 * operation that loads it. Callers walk the whole table as a span or look up one row by key; both
 * give access to the same constant array, so the rows stay valid for the whole run.
 */
#include "Titles/TitleList.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Rules/TitleKey.hpp"
#include "Titles/Bravlet/Bravlet.hpp"
#include "Titles/Chezzaro/Chezzaro.hpp"
#include "Titles/GameDirector.hpp"
#include "Titles/Ostrevin/Ostrevin.hpp"
#include "Titles/Quimbly/Quimbly.hpp"
#include "Titles/Sablinor/Sablinor.hpp"
#include "Titles/Tarnekh/Tarnekh.hpp"
#include "Titles/Tazzuko/Tazzuko.hpp"
#include "Titles/Velmorra/Velmorra.hpp"

namespace quenzy {
namespace {

// Gives the titles one common signature, so that a plain function pointer fits in the table. Title
// must derive from GenericStateMachine for the returned pointer to convert.
template <typename Title>
std::unique_ptr<GenericStateMachine> build(TitleSetup setup) {
    return std::make_unique<Title>(std::move(setup));
}

constexpr std::array TITLES{
    PlayableTitle{TitleKey::CHEZZARO, build<Chezzaro>, &GameDirector::loadChezzaro},
    PlayableTitle{TitleKey::BRAVLET, build<Bravlet>, &GameDirector::loadBravlet},
    PlayableTitle{TitleKey::TARNEKH, build<Tarnekh>, &GameDirector::loadTarnekh},
    PlayableTitle{TitleKey::OSTREVIN, build<Ostrevin>, &GameDirector::loadOstrevin},
    PlayableTitle{TitleKey::TAZZUKO, build<Tazzuko>, &GameDirector::loadTazzuko},
    PlayableTitle{TitleKey::VELMORRA, build<Velmorra>, &GameDirector::loadVelmorra},
    PlayableTitle{TitleKey::QUIMBLY, build<Quimbly>, &GameDirector::loadQuimbly},
    PlayableTitle{TitleKey::SABLINOR, build<Sablinor>, &GameDirector::loadSablinor},
};

}  // namespace

std::span<const PlayableTitle> playableTitles() {
    return TITLES;
}

// Searches the rows in order for an exact match of the key and throws rather than returning a null
// row.
const PlayableTitle& playableTitle(std::string_view key) {
    const auto* const found = std::ranges::find(TITLES, key, &PlayableTitle::key);
    if (found == TITLES.end()) {
        throw std::invalid_argument("unknown title \"" + std::string(key) + '"');
    }
    return *found;
}

}  // namespace quenzy
