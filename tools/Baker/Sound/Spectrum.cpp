#include "Baker/Sound/Spectrum.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "Baker/Sound/Biquad.hpp"

namespace quenzy::baker {
namespace {

constexpr std::size_t LONGEST_LOOK = 65536;  // frames, 1.5 s: where a sound's partials are strongest
constexpr std::size_t SHORTEST_NOTE = 2048;  // frames, 46 ms: anything shorter is a knock
constexpr double LOWEST_PARTIAL = 80;        // Hz
constexpr double HIGHEST_PARTIAL = 8000;
constexpr double PARTIAL_WIDTH = 0.0145;  // of its frequency, to each side: a quarter tone
constexpr double STEP_WINDOW = 0.05;      // seconds

using Complex = std::complex<double>;

/// In place; `values.size()` is a power of two.
void transform(std::vector<Complex>& values) {
    const std::size_t size = values.size();
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1U;
        for (; (j & bit) != 0; bit >>= 1U) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(values[i], values[j]);
        }
    }
    for (std::size_t length = 2; length <= size; length <<= 1U) {
        const Complex turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < size; start += length) {
            Complex twiddle = 1;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const Complex even = values[start + k];
                const Complex odd = values[start + k + length / 2] * twiddle;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                twiddle *= turn;
            }
        }
    }
}

double energyOf(const Clip& clip, std::size_t start, std::size_t frames) {
    double sum = 0;
    for (std::size_t i = start; i < start + frames; ++i) {
        sum += clip.left[i] * clip.left[i] + clip.right[i] * clip.right[i];
    }
    return sum;
}

double levelOf(const Clip& clip, std::size_t start, std::size_t frames) {
    return 10 * std::log10(energyOf(clip, start, frames) / static_cast<double>(2 * frames) + 1e-20);
}

}  // namespace

double shareBelow(const Clip& clip, double hertz) {
    // Fourth order, Butterworth.
    constexpr double RESONANCES[] = {0.5412, 1.3066};
    double below = 0;
    for (const auto* channel : {&clip.left, &clip.right}) {
        Biquad first(Biquad::lowPass(hertz, RESONANCES[0]));
        Biquad second(Biquad::lowPass(hertz, RESONANCES[1]));
        for (const float sample : *channel) {
            const double low = second(first(sample));
            below += low * low;
        }
    }
    const double all = energyOf(clip, 0, clip.frames());
    return all > 0 ? std::min(1.0, below / all) : 0;
}

std::optional<Partial> strongestPartialOf(const Clip& clip, std::size_t from) {
    const std::size_t look = std::min(clip.frames() - std::min(from, clip.frames()), LONGEST_LOOK);
    if (look < SHORTEST_NOTE) {
        return std::nullopt;
    }
    std::size_t size = 1;
    while (size < 2 * look) {
        size <<= 1U;
    }
    std::vector<Complex> values(size);
    // A struck sound dies away within the look, which is window enough: one that rose and fell with the
    // window would leave only the middle of a short sound, smeared. Only where the look cuts into the
    // sound, at its end and at a later start, is it tapered.
    const std::size_t taper = look / 10;
    const auto edge = [&](std::size_t inside) {
        return inside >= taper ? 1
                               : 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(inside) /
                                                      static_cast<double>(taper));
    };
    for (std::size_t i = 0; i < look; ++i) {
        const double window = edge(look - i) * (from > 0 ? edge(i) : 1);
        values[i] = window * (clip.left[from + i] + clip.right[from + i]) / 2;
    }
    transform(values);
    const double binHertz = static_cast<double>(SAMPLE_RATE) / static_cast<double>(size);
    std::vector<double> power(size / 2);
    std::ranges::transform(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(size / 2),
                           power.begin(), [](const Complex& value) { return std::norm(value); });
    const auto binOf = [&](double hertz) { return static_cast<std::size_t>(hertz / binHertz); };
    const auto loudest =
        std::max_element(power.begin() + static_cast<std::ptrdiff_t>(binOf(LOWEST_PARTIAL)),
                         power.begin() + static_cast<std::ptrdiff_t>(binOf(HIGHEST_PARTIAL)));
    double all = 0;
    for (const double value : power) {
        all += value;
    }
    if (all <= 0 || *loudest <= 0) {
        return std::nullopt;
    }
    // Where the peak lies between its bins, from the parabola through the logarithms of three, and the
    // energy within a quarter tone of it.
    const auto bin = static_cast<std::size_t>(loudest - power.begin());
    const double before = std::log(power[bin - 1] + 1e-30);
    const double at = std::log(power[bin]);
    const double after = std::log(power[bin + 1] + 1e-30);
    const double curvature = before - 2 * at + after;
    const double hertz =
        (static_cast<double>(bin) + (curvature < 0 ? 0.5 * (before - after) / curvature : 0)) * binHertz;
    // A sound too short to be told from the notes beside it spreads wider, and is no note.
    const double width = PARTIAL_WIDTH * hertz;
    double near = 0;
    for (std::size_t i = binOf(hertz - width); i <= std::min(binOf(hertz + width), power.size() - 1); ++i) {
        near += power[i];
    }
    return Partial{.hertz = hertz, .share = near / all};
}

double centsOffTune(double hertz) {
    constexpr double A4 = 440;
    const double semitones = 12 * std::log2(hertz / A4);
    return 100 * (semitones - std::round(semitones));
}

Joins joinsOf(const Clip& loop, double secondsPerBar) {
    const std::size_t window = std::min(framesIn(STEP_WINDOW), loop.frames() / 2);
    const std::size_t end = loop.frames();
    Joins joins{.join = levelOf(loop, 0, window) - levelOf(loop, end - window, window),
                .lowest = HUGE_VAL,
                .highest = -HUGE_VAL};
    const std::size_t bar = framesIn(secondsPerBar);
    for (std::size_t line = bar; bar > window && line + window <= end; line += bar) {
        const double step = levelOf(loop, line, window) - levelOf(loop, line - window, window);
        joins.lowest = std::min(joins.lowest, step);
        joins.highest = std::max(joins.highest, step);
    }
    if (joins.lowest > joins.highest) {
        joins.lowest = joins.highest = 0;
    }
    return joins;
}

}  // namespace quenzy::baker
