#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/GameCore/TitleSetup.hpp"
#include "Platform/Core/Scope.hpp"

namespace quenzy {

class GenericStateMachine;

/// Builds the title that the player has chosen, owns it while it runs, and takes it away again.
class GameDirector {
public:
    /// Makes sure of the files that a symbol set lists. It answers with `LoadingComplete` or, giving up,
    /// with `SetActiveSplashScreen`, perhaps before it returns.
    using VerifyContent = std::function<void(const SymbolSet&)>;

    /// `checkAhead`, if there is one, starts the checks of `verifyContent` in the background, ahead of it.
    explicit GameDirector(VerifyContent verifyContent, VerifyContent checkAhead = {});
    ~GameDirector();

    /// Builds a title, once its files are in place, and then hides `loadingText`, if there is one.
    /// The options and the catalogue must outlive the title. Throws std::invalid_argument for an unknown key.
    void load(const ActiveMachineData& activeMachine, const OptionSettings& options,
              const GameCoreRes& gameCoreRes, const std::shared_ptr<Node>& loadingText = {});
    /// Has the pictures that the title shows as it opens decoded ahead, those of its files that are in
    /// place, and its files checked ahead. Throws std::invalid_argument for an unknown key.
    void prefetch(const std::string& key, const GameCoreFiles& gameCoreRes) const;
    /// Slides the title out and then destroys it. Does nothing without one.
    void destroyMachine();

    /// Null unless a title exists.
    GenericStateMachine* machine() const { return machine_.get(); }

private:
    void awaitContent(const std::function<void()>& build);
    void build(TitleSetup setup);
    void dropMachine();

    void onSuspend();
    void onResume();
    void onExit();

    VerifyContent verifyContent_;
    VerifyContent checkAhead_;
    std::unique_ptr<GenericStateMachine> machine_;
    /// In seconds of processor time.
    std::optional<double> lastSuspendedTimestamp_;
    Scope pendingLoad_;
    Scope scope_;
};

}  // namespace quenzy
