#pragma once

#include "Lobby/OptionScreen/Toggle.hpp"
#include "Services/OptionSettings.hpp"

namespace quenzy {

/// Keeps the player's options, makes the device obey them, and shows the overlay that changes them.
class Options {
public:
    explicit Options(const GameCoreFiles& gameCoreRes);

    /// The live record, which lasts as long as this object.
    const OptionSettings& getSettings() const { return optionSettings_; }

    /// Closing the overlay saves the options, and ends with `optionsClose`.
    void openOptions();
    static void saveOptionsToDisk(const OptionSettings& settings);

private:
    void addRow(std::size_t row);
    void flip(std::size_t row);
    void setOptions(const OptionSettings& settings);
    void forceOptions() const;
    void deleteOptions();

    const GameCoreFiles& gameCoreRes_;
    OptionSettings optionSettings_;
    /// What the toggles show. It may be ahead of the live record while the overlay is open.
    OptionSettings chosen_;
    std::vector<Toggle> toggles_;
    std::optional<Overlay> overlay_;
};

}  // namespace quenzy
