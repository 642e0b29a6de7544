#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace quenzy {

class GenericStateMachine;
struct TitleSetup;

/// A title that can be played. Its tables are those of `titleData(key)`.
struct PlayableTitle {
    std::string_view key;
    std::unique_ptr<GenericStateMachine> (*build)(TitleSetup setup);
};

std::span<const PlayableTitle> playableTitles();

/// Throws std::invalid_argument for an unknown key.
const PlayableTitle& playableTitle(std::string_view key);

}  // namespace quenzy
