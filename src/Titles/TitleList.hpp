#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace quenzy {

class GameDirector;
class GenericStateMachine;
struct GameCoreRes;
class Node;
struct ActiveMachineData;
struct OptionSettings;
struct TitleSetup;

/// A title that can be played. Its tables are those of `titleData(key)`.
struct PlayableTitle {
    using Loader = void (GameDirector::*)(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                                          const std::shared_ptr<Node>& loadingText,
                                          const ActiveMachineData& activeMachine);

    std::string_view key;
    std::unique_ptr<GenericStateMachine> (*build)(TitleSetup setup);
    /// The title loader's operation for it.
    Loader load;
};

std::span<const PlayableTitle> playableTitles();

/// Throws std::invalid_argument for an unknown key.
const PlayableTitle& playableTitle(std::string_view key);

}  // namespace quenzy
