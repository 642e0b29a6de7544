#include "Baker/Sound/Loudness.hpp"

#include <algorithm>
#include <cmath>

#include "Baker/Sound/Biquad.hpp"

namespace quenzy::baker {
namespace {

// The K-weighting of ITU-R BS.1770, at 44100 Hz.
static_assert(SAMPLE_RATE == 44100);
constexpr Biquad::Tuning HEAD_SHELF{1.530841230, -2.650979995, 1.169079080, -1.663655113, 0.712595428};
constexpr Biquad::Tuning BASS_CUT{1, -2, 1, -1.989169674, 0.989199036};
constexpr double CALIBRATION = -0.691;
constexpr double BLOCK_STEP = MOMENT / 4;
constexpr double ABSOLUTE_GATE = -70;  // LUFS
constexpr double RELATIVE_GATE = -10;  // LU below the loudness of the blocks that pass the absolute gate

void addWeightedEnergy(const std::vector<float>& channel, std::vector<double>& energy) {
    Biquad shelf(HEAD_SHELF);
    Biquad cut(BASS_CUT);
    for (std::size_t i = 0; i < channel.size(); ++i) {
        const double weighted = cut(shelf(channel[i]));
        energy[i] += weighted * weighted;
    }
}

std::vector<double> weightedEnergyOf(const Clip& clip) {
    std::vector<double> energy(clip.frames());
    addWeightedEnergy(clip.left, energy);
    addWeightedEnergy(clip.right, energy);
    return energy;
}

double lufsOf(double meanEnergy) {
    return CALIBRATION + 10 * std::log10(meanEnergy);
}

/// The mean energy of each block of 400 ms, one block every 100 ms. A clip shorter than a block is heard as
/// a block with silence after it.
std::vector<double> blocksOf(const std::vector<double>& energy) {
    const std::size_t span = framesIn(MOMENT);
    if (energy.size() < span) {
        double sum = 0;
        for (const double frame : energy) {
            sum += frame;
        }
        return {sum / static_cast<double>(span)};
    }
    const std::size_t step = framesIn(BLOCK_STEP);
    std::vector<double> blocks;
    for (std::size_t start = 0; start + span <= energy.size(); start += step) {
        double sum = 0;
        for (std::size_t i = start; i < start + span; ++i) {
            sum += energy[i];
        }
        blocks.push_back(sum / static_cast<double>(span));
    }
    return blocks;
}

/// The mean of the blocks louder than `gate`, as loudness.
double gatedMean(const std::vector<double>& blocks, double gate) {
    double sum = 0;
    std::size_t count = 0;
    for (const double block : blocks) {
        if (lufsOf(block) > gate) {
            sum += block;
            ++count;
        }
    }
    return count == 0 ? -HUGE_VAL : lufsOf(sum / static_cast<double>(count));
}

}  // namespace

double loudnessOf(const Clip& clip, double window) {
    const std::vector<double> energy = weightedEnergyOf(clip);

    const std::size_t span = framesIn(window);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < energy.size(); ++i) {
        sum += energy[i] - (i >= span ? energy[i - span] : 0);
        loudest = std::max(loudest, sum);
    }
    return lufsOf(loudest / static_cast<double>(span));
}

double integratedLoudnessOf(const Clip& clip) {
    const std::vector<double> blocks = blocksOf(weightedEnergyOf(clip));
    return gatedMean(blocks, gatedMean(blocks, ABSOLUTE_GATE) + RELATIVE_GATE);
}

}  // namespace quenzy::baker
