#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <numbers>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "Baker/Driver/Sources.hpp"
#include "Baker/Sound/Deadlines.hpp"
#include "Baker/Sound/Loudness.hpp"
#include "Baker/Sound/Master.hpp"
#include "Baker/Sound/Mp3.hpp"
#include "Baker/Sound/ScoreBook.hpp"
#include "Baker/Sound/ScoreReader.hpp"
#include "Baker/Sound/Spectrum.hpp"
#include "Baker/Sound/Studio.hpp"
#include "Baker/Sound/TruePeak.hpp"

namespace quenzy::test {
namespace {

using namespace baker;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Score scoreOf(std::string_view text) {
    return readScores("Test", text).at(0);
}

const std::vector<Note>& notesOf(const Score& score) {
    return std::get<Track>(score.layers.at(0).source).notes;
}

Clip sine(double hertz, double amplitude, std::size_t frames, double phase = 0) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[i] =
            static_cast<float>(amplitude * std::cos(2 * std::numbers::pi * hertz * secondsIn(i) + phase));
    }
    return {samples, samples};
}

double decibelsOf(double gain) {
    return 20 * std::log10(gain);
}

/// The level of `frames` from `start` on, in dB.
double levelOf(const Clip& clip, std::size_t start, std::size_t frames) {
    double sum = 0;
    for (std::size_t i = start; i < start + frames; ++i) {
        sum += clip.left[i] * clip.left[i];
    }
    return 10 * std::log10(sum / static_cast<double>(frames));
}

/// The left channel of an MP3 file as the game's mixer loads it.
std::vector<float> decode(const std::string& mp3) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, 2, 1024, nullptr, 0);
    std::vector<float> left;
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), 1)) {
        for (std::size_t at = 0; at < chunk->alen; at += 2 * sizeof(float)) {
            std::memcpy(&left.emplace_back(), chunk->abuf + at, sizeof(float));
        }
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_Quit();
    return left;
}

TEST(ScoreReader, ReadsTheNotation) {
    const Score score = scoreOf(R"(
        defaults meter=3 scale=C,E,G
        phrase up : C4..G4/8  # along the scale
        sound tune
          piano : $up+12 r/4. | p (F#4/4)*2 _
            | A3^m/2 Bb4~G4/4 |)");

    EXPECT_EQ(score.fileName, "Test_Media_Audio_tune.mp3");
    EXPECT_THAT(notesOf(score),
                ElementsAre(Note{0, 0.5, 72, 96}, Note{0.5, 0.5, 76, 96}, Note{1, 0.5, 79, 96},
                            Note{3, 1, 66, 60}, Note{4, 2, 66, 60}, Note{6, 2, 57, 60}, Note{6, 2, 60, 60},
                            Note{6, 2, 64, 60}, Note{8, 1, 70, 60, -3}));
}

TEST(ScoreReader, ASeriesClimbsTheScaleButLeavesTheDrums) {
    const std::vector<Score> scores = readScores("Test", "sound x{08..10}_b\n harp : A4\n drums : kick");

    ASSERT_EQ(scores.size(), 3U);
    EXPECT_EQ(scores[1].fileName, "Test_Media_Audio_x09_b.mp3");
    EXPECT_EQ(notesOf(scores[1]).at(0).key, 71);
    EXPECT_EQ(notesOf(scores[2]).at(0).key, 72);
    EXPECT_EQ(std::get<Track>(scores[2].layers.at(1).source).notes.at(0).key, 36);
}

TEST(Studio, ABadScoreNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"kazoo : C4", "there is no instrument 'kazoo'"},
        {"harp : H4", "'H4' is not a note"},
        {"drums : C4", "there is no drum 'C4'"},
        {"harp : C4/2. |", "a bar is 1 beats too short"},
        {"harp : (C4", "a bracket is never closed"},
        {"harp : $self", "the phrase 'self' contains itself"},
        {"harp : (C4/4)*5", "the notes go on after the sound's end"},
        {"harp : r", "an instrument needs notes"},
        {"harp levle=3 : C4", "there is no option 'levle'"},
        {"noise pan=2", "'2' is not a number from -1 to 1"},
        {"noise shape=0", "the layer is silent"},
        {"voice vowels=ax", "there is no vowel 'x'"},
        {"contrabass : A4", "key 69 is out of this instrument's range"},
    };
    const Studio studio;
    for (const auto& [line, message] : cases) {
        const std::string text = "phrase self : $self\n\nsound bad loop=1\n" + line;
        EXPECT_THAT([&] { studio.perform(scoreOf(text)); },
                    ThrowsMessage<ScoreError>(HasSubstr("Test.score:4: " + message)));
    }
}

TEST(ScoreBook, NamesASoundWithoutAScore) {
    const ScoreBook book(sourcePath("Sounds"));
    EXPECT_THAT([&] { book.scoreFor("Chezzaro_Media_Audio_kiwis.mp3"); },
                ThrowsMessage<ScoreError>(HasSubstr("Chezzaro_Media_Audio_kiwis.mp3")));
}

TEST(Loudness, AgreesWithTheStandardsTestTone) {
    EXPECT_NEAR(loudnessOf(sine(1000, gainOf(-23), SAMPLE_RATE)), -23, 0.1);
}

TEST(Loudness, IntegratesOverTheWholeClipAndGatesOutItsSilence) {
    // Over all of it the tone would measure 3 dB quieter; only the blocks that overlap its end lower it.
    Clip toneThenSilence = sine(1000, gainOf(-23), 2 * SAMPLE_RATE);
    toneThenSilence.resize(4 * SAMPLE_RATE);
    EXPECT_NEAR(integratedLoudnessOf(toneThenSilence), -23.34, 0.05);
    // Shorter than a block of 400 ms, it is heard as that block: a quarter of its energy.
    EXPECT_NEAR(integratedLoudnessOf(sine(1000, gainOf(-23), framesIn(0.1))), -29.02, 0.1);
}

TEST(TruePeak, FindsThePeakBetweenTheSamples) {
    // A quarter of the rate, struck half-way between its crests: every sample lies 3 dB under the wave's
    // peak.
    const Clip between = sine(SAMPLE_RATE / 4.0, 0.5, 4000, std::numbers::pi / 4);
    const std::vector<float> peaks = truePeaksOf(between);
    const float middle = *std::max_element(peaks.begin() + 100, peaks.end() - 100);
    EXPECT_NEAR(decibelsOf(between.peak()), decibelsOf(0.5 * std::sqrt(0.5)), 0.01);
    EXPECT_NEAR(decibelsOf(middle), decibelsOf(0.5), 0.05);
}

TEST(Master, ReachesEachKindsLoudnessAndKeepsTruePeaksUnderTheCeiling) {
    const Studio studio;
    const std::pair<std::string, double> cases[] = {
        {"sound a kind=tone length=1\n strings : pp C4^maj/1", -22},
        {"sound b kind=mechanism room=0\n click pitch=A5 for=0.05", -27},
        {"sound c kind=fanfare room=0\n drums : (kick+crash/16)*8", -20},
        {"sound d kind=click\n click pitch=F#6 for=0.08", -31},
    };
    for (const auto& [text, loudness] : cases) {
        const Clip clip = studio.perform(scoreOf(text));
        EXPECT_NEAR(integratedLoudnessOf(clip), loudness, 0.5) << text;
        EXPECT_LT(truePeakOf(clip), gainOf(TRUE_PEAK_CEILING)) << text;
    }
    // Too short to carry a fanfare's loudness under the ceiling, it stays quieter.
    const Clip knock = studio.perform(scoreOf("sound f kind=fanfare room=0\n click pitch=A5 for=0.01"));
    EXPECT_LT(truePeakOf(knock), gainOf(TRUE_PEAK_CEILING));
    EXPECT_LT(integratedLoudnessOf(knock), -21);

    const Clip tune = studio.perform(scoreOf("sound e length=1\n strings : pp C4^maj/1"));
    EXPECT_EQ(tune.frames(), framesIn(1));
    EXPECT_EQ(tune.left.back(), 0);

    // Struck at its crest on the first sample, it is faded in.
    Clip crest = sine(440, 0.5, framesIn(0.5));
    master(crest, -20, Playback::Once);
    EXPECT_EQ(crest.left.front(), 0);
    EXPECT_LT(std::abs(crest.left.at(framesIn(0.0005))), 0.1 * crest.peak());
    EXPECT_GT(std::abs(crest.left.at(framesIn(0.0025))), 0.1 * crest.peak());

    Clip between = sine(SAMPLE_RATE / 4.0, 0.5, 20000, std::numbers::pi / 4);
    master(between, -6, Playback::Once);
    EXPECT_LT(truePeakOf(between), gainOf(TRUE_PEAK_CEILING));
}

TEST(Master, ALoopJoinsWithoutAStep) {
    // Loud across the join, which the compressor and the limiter ride, and quiet in the middle: a stage that
    // began afresh at the loop's start would leave its first moments louder than they sound after the last.
    Clip loop = sine(441, 0.9, 44000);
    loop.shape({{1, 0.05, 0.05, 1}}, loop.frames());
    master(loop, -12, Playback::Looped);

    const std::size_t edge = framesIn(0.02);
    EXPECT_NEAR(levelOf(loop, 0, edge), levelOf(loop, loop.frames() - edge, edge), 0.2);
    EXPECT_LE(measure(loop, Playback::Looped).seam, 1.05);
    EXPECT_LT(truePeakOf(loop), gainOf(TRUE_PEAK_CEILING));
}

TEST(Spectrum, FindsTheLoudestPartialTheBassAndHowALoopJoins) {
    Clip tone = sine(445, 0.5, framesIn(0.8));
    tone.fadeOut(framesIn(0.1));
    const std::optional<Partial> partial = strongestPartialOf(tone);
    ASSERT_TRUE(partial);
    EXPECT_NEAR(partial->hertz, 445, 0.3);
    EXPECT_GT(partial->share, 0.95);
    EXPECT_NEAR(centsOffTune(partial->hertz), 19.56, 1);
    EXPECT_NEAR(centsOffTune(466.16), 0, 0.1);
    EXPECT_FALSE(strongestPartialOf(sine(445, 0.5, 1000)));  // a knock, too short to be a note
    // A strike in tune over a quieter ring that is not: the whole sound is read at its strike, and from
    // 50 ms on at its ring.
    Clip struck = sine(440, 0.8, framesIn(0.06));
    struck.mix(sine(453, 0.05, framesIn(0.5)), 0, 1);
    EXPECT_NEAR(strongestPartialOf(struck)->hertz, 440, 1);
    EXPECT_NEAR(strongestPartialOf(struck, framesIn(0.05))->hertz, 453, 1);

    Clip both = sine(100, 0.5, framesIn(0.5));
    EXPECT_GT(shareBelow(both, 250), 0.95);
    both.mix(sine(1000, 0.5, framesIn(0.5)), 0, 1);
    EXPECT_NEAR(shareBelow(both, 250), 0.5, 0.03);

    // Three bars, each rising 10 dB to its end, the last 6 dB quieter: its bar lines step -10 and -16 dB,
    // its join -4.
    Clip loop;
    for (const double level : {0.0, 0.0, -6.0}) {
        Clip bar = sine(1000, gainOf(level) / 3, framesIn(1));
        bar.shape({{gainOf(-10), 1}}, bar.frames());
        loop.mix(bar, loop.frames(), 1);
    }
    const Joins joins = joinsOf(loop, 1);
    EXPECT_NEAR(joins.join, -4, 1);
    EXPECT_NEAR(joins.lowest, -16, 1);
    EXPECT_NEAR(joins.highest, -10, 1);
}

TEST(Studio, ASoundOutsideTheAimsFailsNamingWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"sound a kind=tone length=0.5\n sweep pitch=90 for=0.4", "of its energy below 250 Hz, a boom"},
        {"sound b kind=tone length=0.5\n chime pitch=453 for=0.4", "strikes at"},
        {"sound f kind=tone length=0.6\n chime pitch=A5 for=0.05\n chime pitch=453 for=0.6 shape=1 level=-12",
         "rings at"},
        {"sound c kind=music tempo=240 loop=4\n noise pitch=900 for=4 shape=0.1,1", "where it begins again"},
    };
    for (const auto& [text, why] : cases) {
        EXPECT_THAT([&] { Studio().record(scoreOf(text)); }, ThrowsMessage<ScoreError>(HasSubstr(why)))
            << text;
    }
    // A win may boom, and a chime on a note is in tune.
    EXPECT_NO_THROW(Studio().record(scoreOf("sound d length=0.5\n noise pitch=120 q=0.5 for=0.4")));
    EXPECT_NO_THROW(Studio().record(scoreOf("sound e kind=tone length=0.5\n chime pitch=A4 for=0.4")));
}

TEST(Studio, ASoundLongerThanItsAnimationFailsNamingIt) {
    Score score = scoreOf("sound royals length=1.8\n harp : C4/1");
    score.longest = 1.5;
    EXPECT_THAT(
        [&] { Studio().perform(score); },
        ThrowsMessage<ScoreError>(HasSubstr("Test_Media_Audio_royals.mp3 lasts 1.81 s, but the animation "
                                            "that it plays with ends after 1.50 s")));
}

TEST(Deadlines, ComeFromTheShortestAnimationThatASoundPlaysWith) {
    const std::map<std::string, double> deadlines = soundDeadlines();
    EXPECT_DOUBLE_EQ(deadlines.at("Sablinor_Media_Audio_royals.mp3"), 1.8);
    // A seal's call is let go when its three stages have played.
    EXPECT_DOUBLE_EQ(deadlines.at("Quimbly_Media_Audio_sfxseall.mp3"), 2.74);
    EXPECT_DOUBLE_EQ(deadlines.at("Quimbly_Media_Audio_sfxsealr.mp3"), 2.74);
    EXPECT_DOUBLE_EQ(deadlines.at("Sablinor_Media_Audio_winshark.mp3"), 3.3);
    EXPECT_DOUBLE_EQ(deadlines.at("Chezzaro_Media_Audio_sevens.mp3"), 5.3);
    EXPECT_DOUBLE_EQ(deadlines.at("Chezzaro_Media_Audio_lowFruits.mp3"), 2.1);
    EXPECT_FALSE(deadlines.contains("GameCore_Media_Audio_winline1.mp3"));
}

TEST(Studio, ALoopBeginsWithWhatRingsOnFromItsEnd) {
    const Clip loop =
        Studio().perform(scoreOf("sound a loop=1 tempo=240\n chime at=0.9 pitch=B5 for=1 shape=1,1"));
    ASSERT_EQ(loop.frames(), framesIn(1));
    EXPECT_GT(*std::max_element(loop.left.begin(), loop.left.begin() + 100), loop.peak() / 10);
}

TEST(Studio, GivesTheSameBytesOnAnyThread) {
    const Studio studio;
    const Score score = scoreOf("sound a\n harp : C4^maj/8\n noise times=5 over=0.2 scatter=1");
    const auto record = [&] { return studio.record(score); };
    auto first = std::async(std::launch::async, record);
    auto second = std::async(std::launch::async, record);
    const std::string bytes = record();
    EXPECT_TRUE(first.get() == bytes && second.get() == bytes);
}

TEST(Mp3, ASoundPlayedOnceBeginsDecodedOnSilence) {
    // At full strength from its first sample: the coder's noise would lie before it.
    const Clip struck = sine(1000, 0.5, 20000);
    const std::vector<float> heard = decode(encodeMp3(struck, Playback::Once));

    ASSERT_EQ(heard.size(), MP3_LEAD + struck.frames());
    EXPECT_LT(std::abs(heard.front()), gainOf(-90));
    EXPECT_LT(*std::max_element(heard.begin(), heard.begin() + MP3_LEAD / 4,
                                [](float a, float b) { return std::abs(a) < std::abs(b); }),
              gainOf(-60));
    EXPECT_NEAR(heard.at(MP3_LEAD + 10000), struck.left.at(10000), 0.02);
}

TEST(Mp3, TheMixerLoadsALoopWithoutGapOrClick) {
    // Fifty whole waves, which meet at their crest: the hardest seam there is.
    const Clip loop = sine(220.5, 0.5, 10000);
    const std::vector<float> heard = decode(encodeMp3(loop, Playback::Looped));

    ASSERT_EQ(heard.size(), loop.frames());
    EXPECT_THAT(heard, testing::Pointwise(testing::FloatNear(0.005F), loop.left));
}

}  // namespace
}  // namespace quenzy::test
