/*
 * Reads the options from the store, applies them to the sound volume and the idle timer, and lets
 * the player change them in an overlay. A flip goes into `chosen_` first, and `setOptions` carries
 * it into the live record, at once for some rows and on closing for the rest. The `ROWS` table
 * drives reading, saving and drawing, and a row's index there is also its index in `toggles_`.
 */
#include "Lobby/OptionScreen/Options.hpp"

#include "Lobby/OptionScreen/OptionsMessage.hpp"
#include "Platform/Audio/Audio.hpp"
#include "Platform/Scene/Text.hpp"
#include "Platform/System/Device.hpp"
#include "Services/Persistence/GameDB.hpp"
#include "Services/Persistence/SettingsStore.hpp"

namespace quenzy {
namespace {

/// One option: where it is kept, and its row of the overlay.
struct Row {
    // A pointer to the member, so that one loop can read or write every option of a given record.
    bool OptionSettings::*option;
    std::string_view key;
    const char* label;
    const char* description;
    /// Empty for a description of one line, which is set larger.
    std::string_view secondLine;
    bool appliesAtOnce = false;
};

constexpr std::array ROWS{
    Row{&OptionSettings::shake2spin, SettingsStore::SHAKE2SPIN, "Shake to Spin",
        "Shaking the device can be used", "instead of pressing SPIN."},
    Row{&OptionSettings::sound, SettingsStore::SOUND, "Game Sound", "Turn game sound on/off.", "", true},
    Row{&OptionSettings::backlight, SettingsStore::BACKLIGHT, "Keep Backlight",
        "Keep the backlight on. The device will", "not go to sleep or lock the screen.", true},
    Row{&OptionSettings::touch2spin, SettingsStore::TOUCH2SPIN, "Touch to Spin",
        "Touching the reels can be used", "instead of pressing the SPIN-button."},
    Row{&OptionSettings::turbo, SettingsStore::TURBO, "Turbo Game", "Speed up the game play by using the",
        "quickstop feature for every spin."},
};

constexpr float FIRST_ROW_Y = 145;
constexpr float ROW_PITCH = 100;
constexpr float DESCRIPTION_X = 380;
constexpr float START_Y = 1200;
constexpr float END_Y = 900;

void describe(Group& group, const Row& row, float y) {
    const auto write = [&](std::string_view line, float size, float offset) {
        group.make<Text>(std::string(line), TextStyle{Font::System, size}, Vec2{DESCRIPTION_X, y + offset});
    };
    if (row.secondLine.empty()) {
        write(row.description, 24, -10);
    } else {
        // The two lines lie evenly around the -10 of a single line. In the third row, where `y` is
        // 345, they are placed at 320 and 350.
        write(row.description, 22, -25);
        write(row.secondLine, 22, 5);
    }
}

OptionSettings readOptionsFromDisk() {
    OptionSettings settings;
    for (const Row& row : ROWS) {
        // The value that a fresh record starts with serves as the default for its key.
        settings.*row.option = SettingsStore::getInstance().getBoolean(row.key, settings.*row.option);
    }
    return settings;
}

}  // namespace

Options::Options(const GameCoreFiles& gameCoreRes) : gameCoreRes_(gameCoreRes) {
    setOptions(readOptionsFromDisk());
}

void Options::openOptions() {
    // Has to be filled before `addRow` runs, which sets each toggle from it.
    chosen_ = readOptionsFromDisk();
    setOptions(chosen_);
    const auto save = [this] {
        // The live record is brought up to date first, because that is what gets saved.
        setOptions(chosen_);
        saveOptionsToDisk(optionSettings_);
    };
    overlay_.emplace(gameCoreRes_, Overlay::Setup{.logo = gameCoreRes_.options.orvaltlogo,
                                                  .startY = START_Y,
                                                  .endY = END_Y,
                                                  .onClosing = save,
                                                  .onClosed = [this] { deleteOptions(); }});
    toggles_.clear();
    for (std::size_t row = 0; row < ROWS.size(); ++row) {
        addRow(row);
    }
}

void Options::saveOptionsToDisk(const OptionSettings& settings) {
    GameDB::getInstance().doInTransaction([&] {
        for (const Row& row : ROWS) {
            SettingsStore::getInstance().setValue(row.key, settings.*row.option);
        }
    });
}

void Options::addRow(std::size_t row) {
    const float y = FIRST_ROW_Y + ROW_PITCH * static_cast<float>(row);
    toggles_.emplace_back(*overlay_, gameCoreRes_, ROWS[row].label, y, [this, row] { flip(row); })
        .show(chosen_.*ROWS[row].option);
    describe(overlay_->group(), ROWS[row], y);
}

void Options::flip(std::size_t row) {
    bool& isOn = chosen_.*ROWS[row].option;
    isOn = !isOn;
    toggles_[row].show(isOn);
    if (ROWS[row].appliesAtOnce) {
        // Hands over the whole of `chosen_`, so earlier flips of other rows go live along with
        // this one.
        setOptions(chosen_);
    }
}

void Options::setOptions(const OptionSettings& settings) {
    optionSettings_ = settings;
    forceOptions();
}

void Options::forceOptions() const {
    Audio::getInstance().setMasterVolume(optionSettings_.sound ? 1 : 0);
    // The idle timer is what lets the device go to sleep, so the option is passed on inverted.
    Device::getInstance().setIdleTimer(!optionSettings_.backlight);
}

// The message goes out last, so that its listeners find the toggles and the overlay already gone.
void Options::deleteOptions() {
    toggles_.clear();
    overlay_.reset();
    OptionsMessage::dispatchMessage(OptionsMessage::Id::optionsClose);
}

}  // namespace quenzy
