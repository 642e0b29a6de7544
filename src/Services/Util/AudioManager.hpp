#pragma once

#include <map>
#include <memory>
#include <string>

#include "Platform/Audio/Audio.hpp"
#include "Platform/Core/Scope.hpp"

namespace quenzy {

/// The cache of loaded sounds, through which screens play, fade and stop them by file name.
/// A name that is not loaded is ignored by every operation. The master volume is left alone.
class AudioManager : public Singleton<AudioManager> {
public:
    /// Only the name is the key: loading it again, from whichever folder, does nothing.
    static void loadSound(const FileRef& file);
    static bool isLoaded(std::string_view name);
    /// How many sounds are loaded, which a screen that has gone must have disposed of again.
    static std::size_t loadedCount() { return getInstance().soundHandler_.size(); }
    /// Stops the sound and forgets it. Its plays never complete.
    static void dispose(std::string_view name);

    /// Answers whether the play began. Only then does `onComplete` follow, when it runs out or is stopped.
    static bool play(std::string_view name, PlayOptions options = {});
    /// Plays a sound that nobody keeps loaded, such as an effect that several screens greet with: loads it
    /// if need be, and a sound that it loaded is freed once the last play it started has ended, so that
    /// no screen is left holding it.
    static bool playPassing(const FileRef& file, PlayOptions options = {});

    // These act on the sound's latest play, while that is running.
    static void fade(std::string_view name, Millis time, float volume);
    static void fadeOut(std::string_view name, Millis time);
    static void stop(std::string_view name);

private:
    struct Record {
        std::shared_ptr<const Sound> handle;
        /// Of the latest play, while it is running.
        std::optional<int> channel;
        /// Tells the latest play from an earlier one that is still sounding.
        int playCount = 0;
        /// Loaded by `playPassing`, which frees it after these of its plays.
        bool isPassing = false;
        int passingPlays = 0;
    };

    struct Play {
        std::weak_ptr<Record> record;
        int number;
        Callback<void()> onComplete;
        int channel = 0;
    };

    static std::shared_ptr<Record> find(std::string_view name);
    static std::optional<int> channelOf(std::string_view name);
    static void finish(const Play& play);
    static void endPassingPlay(std::string_view name);

    std::map<std::string, std::shared_ptr<Record>, std::less<>> soundHandler_;
    Scope scope_;
};

}  // namespace quenzy
