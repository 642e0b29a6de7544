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

void addWeightedEnergy(const std::vector<float>& channel, std::vector<double>& energy) {
    Biquad shelf(HEAD_SHELF);
    Biquad cut(BASS_CUT);
    for (std::size_t i = 0; i < channel.size(); ++i) {
        const double weighted = cut(shelf(channel[i]));
        energy[i] += weighted * weighted;
    }
}

}  // namespace

double loudnessOf(const Clip& clip, double window) {
    std::vector<double> energy(clip.frames());
    addWeightedEnergy(clip.left, energy);
    addWeightedEnergy(clip.right, energy);

    const std::size_t span = framesIn(window);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < energy.size(); ++i) {
        sum += energy[i] - (i >= span ? energy[i - span] : 0);
        loudest = std::max(loudest, sum);
    }
    return CALIBRATION + 10 * std::log10(loudest / static_cast<double>(span));
}

}  // namespace quenzy::baker
