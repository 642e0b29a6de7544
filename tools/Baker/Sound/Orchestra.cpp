/*
 * Renders a track into a clip with FluidSynth. Notes become releases, bends and presses, sorted by
 * frame; playing alternates between rendering up to an event and sending it, then lets the last
 * notes ring out. The tracks share one synth and one channel, so playing starts by silencing that
 * channel and choosing the instrument. The bank lock is held for that choice and while the synth
 * is destroyed.
 */
#include "Baker/Sound/Orchestra.hpp"

#include <algorithm>

#include <fluidsynth.h>
#include <fmt/core.h>

namespace quenzy::baker {
namespace {

constexpr const char* SOUND_BANK = QUENZY_SOUND_BANK;
constexpr int CHANNEL = 0;
constexpr int KIT_BANK = 128;
constexpr int POLYPHONY = 96;
constexpr int BEND_CENTRE = 8192;
constexpr int BEND_SEMITONES = 36;
constexpr int STEPS_PER_SLIDE = 128;
constexpr double LONGEST_RING = 3;  // seconds after the last note is let go
constexpr double RING_STEP = 0.1;

// The order of the members is the order of sorting: frame first, then kind. A key struck again at
// the frame where it ends is thus released before it is pressed, not cut off at once.
struct Event {
    // In the order in which events of one instant must happen.
    enum class Kind { Release, Bend, Press };

    std::size_t frame;
    Kind kind;
    int key;
    // The velocity of a press, or a bend's distance from the centre.
    int amount;

    // clang-tidy 14 takes the literal 0 inside a defaulted <=> for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    auto operator<=>(const Event&) const = default;
};

// The bend reaches its full size at the last step, 127/128 of the way through the note: 2
// semitones end at 8192 * 2 * 127 / (127 * 36), which is 455 above the centre.
void addSlide(std::vector<Event>& events, int semitones, double start, double length) {
    for (int step = 1; step < STEPS_PER_SLIDE; ++step) {
        const int bend = BEND_CENTRE * semitones * step / ((STEPS_PER_SLIDE - 1) * BEND_SEMITONES);
        events.push_back({framesIn(start + length * step / STEPS_PER_SLIDE), Event::Kind::Bend, 0, bend});
    }
}

std::vector<Event> eventsOf(const Track& track, double secondsPerBeat) {
    std::vector<Event> events;
    int placeInChord = 0;
    for (std::size_t i = 0; i < track.notes.size(); ++i) {
        const Note& note = track.notes[i];
        // Notes of a chord follow each other with the same start, so with a strum of 0.02 three of
        // them begin 0, 0.02 and 0.04 seconds after it.
        placeInChord = i > 0 && track.notes[i - 1].start == note.start ? placeInChord + 1 : 0;
        const double start = note.start * secondsPerBeat + placeInChord * track.strum;
        const double length = note.length * secondsPerBeat * track.gate;
        // Brings the channel back to the centre after an earlier slide, before the key is pressed.
        events.push_back({framesIn(start), Event::Kind::Bend, 0, 0});
        events.push_back({framesIn(start), Event::Kind::Press, note.key, note.velocity});
        events.push_back({framesIn(start + length), Event::Kind::Release, note.key, 0});
        if (note.slide != 0) {
            addSlide(events, note.slide, start, length);
        }
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

struct Orchestra::Synth {
    // Declared before `handle` so that it is destroyed after it, as a synth needs its settings for
    // as long as it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> handle{nullptr, delete_fluid_synth};
    int bank = FLUID_FAILED;

    void select(const Instrument& instrument) const {
        fluid_synth_all_sounds_off(handle.get(), CHANNEL);
        fluid_synth_pitch_wheel_sens(handle.get(), CHANNEL, BEND_SEMITONES);
        if (fluid_synth_program_select(handle.get(), CHANNEL, bank, instrument.isKit ? KIT_BANK : 0,
                                       instrument.program) != FLUID_OK) {
            throw ScoreError("the sound bank lacks this instrument");
        }
    }

    void send(const Event& event) const {
        switch (event.kind) {
            case Event::Kind::Release: fluid_synth_noteoff(handle.get(), CHANNEL, event.key); break;
            case Event::Kind::Bend:
                fluid_synth_pitch_bend(handle.get(), CHANNEL, BEND_CENTRE + event.amount);
                break;
            case Event::Kind::Press: press(event); break;
        }
    }

    void press(const Event& event) const {
        const int voices = fluid_synth_get_active_voice_count(handle.get());
        fluid_synth_noteon(handle.get(), CHANNEL, event.key, event.amount);
        // A key without a sample starts no voice. At full polyphony a new voice may replace an old
        // one, so the count then tells nothing.
        if (voices < POLYPHONY && fluid_synth_get_active_voice_count(handle.get()) == voices) {
            throw ScoreError(fmt::format("key {} is out of this instrument's range", event.key));
        }
    }

    // Appends to the clip, so `frame` must not lie before its end; the sorting of the events
    // ensures this.
    void playUntil(std::size_t frame, Clip& clip) const {
        const auto from = static_cast<int>(clip.frames());
        clip.resize(frame);
        fluid_synth_write_float(handle.get(), static_cast<int>(frame) - from, clip.left.data(), from, 1,
                                clip.right.data(), from, 1);
    }
};

Orchestra::Orchestra(std::mutex& bankLock) : bankLock_(bankLock), synth_(std::make_unique<Synth>()) {
    fluid_settings_t* const settings = synth_->settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setnum(settings, "synth.gain", 1);
    fluid_settings_setint(settings, "synth.polyphony", POLYPHONY);
    // Only the samples that a track needs are read; the whole bank would take longer than most scores.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    for (const char* const feature : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
        fluid_settings_setint(settings, feature, 0);
    }
    synth_->handle.reset(new_fluid_synth(settings));
    if (synth_->handle) {
        synth_->bank = fluid_synth_sfload(synth_->handle.get(), SOUND_BANK, 0);
    }
    // `bank` keeps its initial failure value if no synth was made, so this catches both failures.
    if (synth_->bank == FLUID_FAILED) {
        throw std::runtime_error(fmt::format("cannot load the sound bank {}", SOUND_BANK));
    }
}

Orchestra::~Orchestra() {
    const std::scoped_lock lock(bankLock_);
    // Done here because the member's own destruction would come after the lock is let go.
    synth_.reset();
}

Clip Orchestra::play(const Track& track, double secondsPerBeat) {
    {
        const std::scoped_lock lock(bankLock_);
        synth_->select(track.instrument);
    }
    Clip clip;
    for (const Event& event : eventsOf(track, secondsPerBeat)) {
        synth_->playUntil(event.frame, clip);
        synth_->send(event);
    }
    const std::size_t limit = clip.frames() + framesIn(LONGEST_RING);
    // Rings on in steps of 0.1 seconds until no voice sounds or 3 seconds are up. The fade covers
    // the last step, so a ring cut off at the limit still ends in silence.
    do {
        synth_->playUntil(clip.frames() + framesIn(RING_STEP), clip);
    } while (clip.frames() < limit && fluid_synth_get_active_voice_count(synth_->handle.get()) > 0);
    clip.fadeOut(framesIn(RING_STEP));
    return clip;
}

}  // namespace quenzy::baker
