/*
 * Holds one channel of an image as floats and runs blurs and distance transforms over them. Both
 * work along one axis only and reach the other by transposing the plane, so every operation
 * transposes twice and ends with the original orientation. The usual path is to construct from an
 * image, chain the changing methods, and then store the values in a channel or paint with them.
 * Values may leave the range from 0 to 1 in between; they are clamped only when stored.
 */
#include "Baker/Kit/Plane.hpp"

#include <cmath>
#include <limits>

namespace quenzy::baker {

namespace {

// Stands for "no covered point" as a squared distance. It has to exceed the real squared
// distances, so it serves for spans up to about 31600 pixels.
constexpr float FAR = 1e9F;

std::uint32_t byteOf(float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255));
}

/// Gives each place the least of (cost + squared distance) over the line: the lower envelope of
/// one parabola per place (Felzenszwalb and Huttenlocher).
void spread(std::span<float> line) {
    struct Parabola {
        double vertex;
        double cost;
        double lowestFrom;
    };
    // The line must not be empty. The first parabola reigns from minus infinity, so neither loop
    // below can pop it and the envelope never runs empty.
    std::vector<Parabola> envelope{{0, line[0], -std::numeric_limits<double>::infinity()}};
    envelope.reserve(line.size());
    for (std::size_t index = 1; index < line.size(); ++index) {
        const auto x = static_cast<double>(index);
        const auto crossing = [&](const Parabola& other) {
            return (line[index] - other.cost + x * x - other.vertex * other.vertex) /
                   (2 * (x - other.vertex));
        };
        // A parabola that the new one undercuts before its own reign begins is nowhere lowest. For
        // {0, FAR, 0} the middle one goes, the outer two cross at 1, and the result is {0, 1, 0}.
        while (crossing(envelope.back()) <= envelope.back().lowestFrom) {
            envelope.pop_back();
        }
        envelope.push_back({x, line[index], crossing(envelope.back())});
    }
    // Going backwards, a parabola that starts beyond x is of no use to smaller x either.
    // Overwriting the line is fine here, because the envelope holds its own copy of the costs.
    for (std::size_t index = line.size(); index-- > 0;) {
        const auto x = static_cast<double>(index);
        while (envelope.back().lowestFrom > x) {
            envelope.pop_back();
        }
        const double distance = x - envelope.back().vertex;
        line[index] = static_cast<float>(envelope.back().cost + distance * distance);
    }
}

}  // namespace

Plane::Plane(const Image& image, Channel channel)
    : columns_(image.columns()), rows_(image.rows()), values_(image.pixels().size()) {
    std::ranges::transform(image.pixels(), values_.begin(),
                           [shift = static_cast<int>(channel)](std::uint32_t pixel) {
                               return static_cast<float>(pixel >> shift & 0xFF) / 255;
                           });
}

void Plane::store(Image& image, Channel channel) const {
    const int shift = static_cast<int>(channel);
    std::ranges::transform(image.pixels(), values_, image.pixels().begin(),
                           [&](std::uint32_t pixel, float value) {
                               return (pixel & ~(0xFFU << shift)) | byteOf(value) << shift;
                           });
}

Image Plane::painted(const Paint& paint) const {
    Image coverage(columns_ / Image::DENSITY, rows_ / Image::DENSITY);
    store(coverage, Channel::Alpha);
    return coverage.silhouette(paint);
}

Plane& Plane::blur(double across, double down) {
    constexpr int PASSES = 3;
    // Solving r (r + 1) = sigma² gives the radius: a variance of 6 gives sqrt(6.25) - 0.5 = 2. The
    // down blur comes first, then the across blur on the transposed plane. A sigma of 0 skips the
    // boxes but must still transpose.
    for (const double sigma : {down * Image::DENSITY, across * Image::DENSITY}) {
        // Three boxes of radius r have the variance r (r + 1).
        const auto radius = static_cast<float>(std::sqrt(sigma * sigma + 0.25) - 0.5);
        for (int pass = 0; radius > 0 && pass < PASSES; ++pass) {
            boxBlurDown(radius);
        }
        transpose();
    }
    return *this;
}

Plane& Plane::measureDistance() {
    // A partly covered pixel counts as 1 - cover away from the shape, so a cover of 0.5 starts at
    // 0.25 squared. This keeps the distance smooth along antialiased edges.
    map([](float cover) { return cover < 0.02F ? FAR : std::max(0.0F, 1 - cover) * (1 - cover); });
    // Squared distances add up per axis, so one pass along the rows and one along the columns
    // suffice. The root must wait until both are done.
    for (int direction = 0; direction < 2; ++direction) {
        spreadAcross();
        transpose();
    }
    return map([](float squared) { return std::sqrt(squared) / Image::DENSITY; });
}

/// Whole rows at a time, which vectorises. The rows just outside the box count for the radius' fraction.
void Plane::boxBlurDown(float radius) {
    const int whole = static_cast<int>(radius);
    const float fraction = radius - static_cast<float>(whole);
    // A radius of 1.5 takes three whole rows and half of the two next to them, four in all, hence
    // a share of 1/4.
    const float share = 1 / (2 * radius + 1);
    const auto row = [&](int y) { return values_.data() + std::clamp(y, 0, rows_ - 1) * columns_; };
    std::vector<float> sums(columns_);
    // Sums the window of the imaginary row -1, which the first step below then slides to row 0.
    for (int y = -whole - 1; y < whole; ++y) {
        std::transform(sums.begin(), sums.end(), row(y), sums.begin(), std::plus{});
    }
    // A separate buffer, since later rows still need the unblurred values.
    std::vector<float> blurred(values_.size());
    for (int y = 0; y < rows_; ++y) {
        const float* above = row(y - whole - 1);
        const float* last = row(y + whole);
        const float* below = row(y + whole + 1);
        for (int x = 0; x < columns_; ++x) {
            sums[x] += last[x] - above[x];
            blurred[y * columns_ + x] = (sums[x] + (above[x] + below[x]) * fraction) * share;
        }
    }
    values_ = std::move(blurred);
}

void Plane::spreadAcross() {
    for (int y = 0; y < rows_ && columns_ > 0; ++y) {
        spread(std::span(values_).subspan(y * columns_, columns_));
    }
}

void Plane::transpose() {
    constexpr int BAND = 16;  // rows at a time, to stay in the cache
    std::vector<float> turned(values_.size());
    for (int top = 0; top < rows_; top += BAND) {
        for (int x = 0; x < columns_; ++x) {
            for (int y = top; y < std::min(top + BAND, rows_); ++y) {
                turned[x * rows_ + y] = at(x, y);
            }
        }
    }
    values_ = std::move(turned);
    std::swap(columns_, rows_);
}

}  // namespace quenzy::baker
