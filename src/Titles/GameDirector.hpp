#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/GameCore/TitleSetup.hpp"
#include "Platform/Core/Scope.hpp"

namespace quenzy {

class GenericStateMachine;
struct PlayableTitle;
struct TitleData;

/// Builds the title that the player has chosen, owns it while it runs, and takes it away again.
class GameDirector {
public:
    /// Makes sure of the files that a symbol set lists. It answers with `LoadingComplete` or, giving up,
    /// with `SetActiveSplashScreen`, perhaps before it returns.
    using VerifyContent = std::function<void(const SymbolSet&)>;

    /// `checkAhead`, if there is one, starts the checks of `verifyContent` in the background, ahead of it.
    explicit GameDirector(VerifyContent verifyContent, VerifyContent checkAhead = {});
    ~GameDirector();

    /// Has the loader of the title whose key is the record's name build it. Throws std::invalid_argument
    /// for an unknown key.
    void load(const ActiveMachineData& activeMachine, const OptionSettings& options,
              const GameCoreRes& gameCoreRes, const std::shared_ptr<Node>& loadingText = {});

    // One loader a title. Each builds its title, at once or once its files are in place, and then hides
    // `loadingText`, if there is one; the title books under the record's name. The options and the
    // catalogue must outlive the title.

    void loadTarnekh(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                     const std::shared_ptr<Node>& loadingText, const ActiveMachineData& activeMachine);
    void loadOstrevin(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                      const std::shared_ptr<Node>& loadingText, const ActiveMachineData& activeMachine);
    void loadBravlet(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                     const std::shared_ptr<Node>& loadingText, const ActiveMachineData& activeMachine);
    void loadChezzaro(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                      const std::shared_ptr<Node>& loadingText, const ActiveMachineData& activeMachine);
    void loadVelmorra(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                      const std::shared_ptr<Node>& loadingText, const ActiveMachineData& activeMachine);
    void loadQuimbly(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                     const std::shared_ptr<Node>& loadingText, const ActiveMachineData& activeMachine);
    void loadSablinor(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                      const std::shared_ptr<Node>& loadingText, const ActiveMachineData& activeMachine);
    /// The lobby has no tile for it.
    void loadTazzuko(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                     const std::shared_ptr<Node>& loadingText, const ActiveMachineData& activeMachine);

    /// Remembers the record that the lobby handed over last; the lobby gives it after each load.
    void setActiveMachineData(ActiveMachineData activeMachine) { activeMachine_ = std::move(activeMachine); }

    /// Has the pictures that the title shows as it opens decoded ahead, those of its files that are in
    /// place, and its files checked ahead. Throws std::invalid_argument for an unknown key.
    void prefetch(const std::string& key, const GameCoreFiles& gameCoreRes) const;
    /// Slides the title out and then destroys it. Does nothing without one.
    void destroyMachine();

    /// Null unless a title exists.
    GenericStateMachine* machine() const { return machine_.get(); }

private:
    void loadTitle(std::string_view key, const OptionSettings& options, const GameCoreRes& gameCoreRes,
                   const std::shared_ptr<Node>& loadingText, const ActiveMachineData& activeMachine);
    void awaitContent(const TitleData& data, const GameCoreRes& gameCoreRes,
                      const std::function<void()>& build);
    void build(const PlayableTitle& title, TitleSetup setup);
    void dropMachine();

    void onSuspend();
    void onResume();
    void onExit();

    VerifyContent verifyContent_;
    VerifyContent checkAhead_;
    std::unique_ptr<GenericStateMachine> machine_;
    std::optional<ActiveMachineData> activeMachine_;
    /// In seconds of processor time.
    std::optional<double> lastSuspendedTimestamp_;
    Scope pendingLoad_;
    Scope scope_;
};

}  // namespace quenzy
