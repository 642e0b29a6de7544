#include "Platform/Sdl/Lettering.hpp"

namespace quenzy {

bool Lettering::Budget::spend(float& spent, float limit, float pixels) {
    if (spent > 0 && spent + pixels > limit) {
        return false;
    }
    spent += pixels;
    return true;
}

Lettering::Lettering(LineSetter& setter, std::string line, Font font, float size, Size box,
                     Typesetting typesetting)
    : setter_(setter),
      line_(std::move(line)),
      font_(font),
      size_(size),
      box_(box),
      typesetting_(typesetting) {
    if (typesetting_ == Typesetting::Ahead) {
        job_ = setter_.setAhead(lineAt(setter_.pixelsPerPoint()));
    }
}

/// A line that changes in sight is set at once. Any other is set beside the frame loop, and shows when
/// its pixels are ready and the frame can afford to upload them; until then, what it showed before
/// stands in for it. A line that has shown nothing yet is set on the spot if its worker has not got to
/// it and the frame can afford that.
std::optional<Bitmap> Lettering::pixelsFor(float pixelsPerPoint, bool isShowing, Budget& budget) {
    const bool mustShow = !isShowing && typesetting_ == Typesetting::AtOnce;
    const LineSetter::Line wanted = lineAt(pixelsPerPoint);
    if (!job_ || job_->line() != wanted) {
        if (mustShow) {
            budget.maySet(areaAt(pixelsPerPoint));
            return setter_.setHere(wanted);
        }
        job_ = setter_.setAhead(wanted);
    }
    const float area = areaAt(pixelsPerPoint);
    if (job_->isReady()) {
        if (!mustShow && !budget.mayUpload(area)) {
            return std::nullopt;
        }
        std::optional<Bitmap> pixels = job_->takePixels();
        job_.reset();
        return pixels;
    }
    const bool maySetHere = !isShowing && (mustShow || job_->hasFailed() || budget.maySet(area));
    if (maySetHere && job_->takeOn()) {
        job_.reset();
        return setter_.setHere(wanted);
    }
    return std::nullopt;
}

Bitmap Lettering::pixelsNow(float pixelsPerPoint) {
    const LineSetter::Line wanted = lineAt(pixelsPerPoint);
    if (job_ && job_->line() == wanted) {
        if (std::optional<Bitmap> pixels = job_->takePixels()) {
            job_.reset();
            return std::move(*pixels);
        }
        job_->takeOn();
        job_.reset();
    }
    return setter_.setHere(wanted);
}

}  // namespace quenzy
