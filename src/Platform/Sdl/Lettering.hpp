#pragma once

#include "Platform/Scene/Graphics.hpp"
#include "Platform/Sdl/LineSetter.hpp"

namespace quenzy {

/// Where a line's texture gets its pixels from, for each density that it is drawn at.
class Lettering {
public:
    /// What the lettering of one frame may cost, in pixels: those that it sets and those that it
    /// uploads. Each frame gets at least one of each, so that no line waits for ever.
    class Budget {
    public:
        Budget(float settable, float uploadable) : settable_(settable), uploadable_(uploadable) {}

        bool maySet(float pixels) { return spend(set_, settable_, pixels); }
        bool mayUpload(float pixels) { return spend(uploaded_, uploadable_, pixels); }

    private:
        static bool spend(float& spent, float limit, float pixels);

        float settable_;
        float uploadable_;
        float set_ = 0;
        float uploaded_ = 0;
    };

    Lettering(LineSetter& setter, std::string line, Font font, float size, Size box, Typesetting typesetting);

    /// The pixels at a density if this frame may upload them. `isShowing` tells whether an earlier
    /// raster stands in for them meanwhile.
    std::optional<Bitmap> pixelsFor(float pixelsPerPoint, bool isShowing, Budget& budget);
    /// At once, whatever it costs.
    Bitmap pixelsNow(float pixelsPerPoint);

private:
    LineSetter::Line lineAt(float pixelsPerPoint) const { return {line_, font_, size_ * pixelsPerPoint}; }
    float areaAt(float pixelsPerPoint) const {
        return box_.width * box_.height * pixelsPerPoint * pixelsPerPoint;
    }

    LineSetter& setter_;
    std::string line_;
    Font font_;
    float size_;
    Size box_;
    Typesetting typesetting_;
    /// For the density that it was last wanted at.
    std::shared_ptr<LineSetter::Job> job_;
};

}  // namespace quenzy
