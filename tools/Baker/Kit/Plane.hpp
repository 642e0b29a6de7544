#pragma once

#include <vector>

#include "Baker/Kit/Image.hpp"

namespace quenzy::baker {

/// One number per pixel of an image: what blurs, outlines and bevels are computed on.
class Plane {
public:
    /// The bit position of each channel in a pixel.
    enum class Channel { Blue = 0, Green = 8, Red = 16, Alpha = 24 };

    /// From 0 to 1.
    explicit Plane(const Image& image, Channel channel = Channel::Alpha);

    void store(Image& image, Channel channel) const;
    /// The paint, as opaque at each pixel as this plane says.
    Image painted(const Paint& paint) const;

    /// Close to a Gaussian blur; the sigmas are in stage pixels. Edge values continue outwards.
    Plane& blur(double across, double down);
    /// Turns coverage into the distance, in stage pixels, from the nearest covered point.
    Plane& measureDistance();
    Plane& invert() {
        return map([](float value) { return 1 - value; });
    }
    Plane& map(auto change) {
        std::ranges::transform(values_, values_.begin(), change);
        return *this;
    }

    float at(int x, int y) const { return values_[y * columns_ + x]; }

private:
    void boxBlurDown(float radius);
    void spreadAcross();
    void transpose();

    int columns_;
    int rows_;
    std::vector<float> values_;
};

}  // namespace quenzy::baker
