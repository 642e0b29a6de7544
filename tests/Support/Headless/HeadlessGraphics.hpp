#pragma once

#include <set>
#include <vector>

#include "Platform/Sdl/SdlGraphics.hpp"
#include "Support/Headless/RulerCount.hpp"
#include "Support/Headless/Snapshot.hpp"

namespace quenzy::test {

/// The game's own graphics on a window in memory. No pixel is made until a frame is asked for.
class HeadlessGraphics final : public SdlGraphics {
public:
    explicit HeadlessGraphics(Size window);

    std::shared_ptr<const Texture> loadPicture(const std::filesystem::path& file) override;
    void prefetchPicture(const std::filesystem::path& file) override;
    /// At once: the pictures of the headless back end are decoded only when a frame is drawn.
    bool isPictureReady(const std::filesystem::path& /*file*/) override { return true; }
    std::unique_ptr<Ruler> makeRuler() override {
        return std::make_unique<CountedRuler>(SdlGraphics::makeRuler(), rulerCount_);
    }

    /// Between frames: the type that ended frames set aside is set, at the window's density, as a worker
    /// would have set it in the real time that a frame takes. What a touch before the next frame's tick
    /// sets aside belongs to that frame, as it does in a real window, where input comes with a frame.
    void betweenFrames();
    /// The stage as it stands.
    Snapshot render() const;
    /// How often a picture file has been read. A prefetched one counts when it is asked for ahead.
    int pictureLoads() const { return pictureLoads_; }
    /// The pictures read on the spot, when they were asked for: those that nobody had asked for ahead.
    const std::vector<std::filesystem::path>& spotDecodes() const { return spotDecodes_; }
    RulerCount& rulerCount() { return *rulerCount_; }

private:
    Size window_;
    int pictureLoads_ = 0;
    std::shared_ptr<RulerCount> rulerCount_ = std::make_shared<RulerCount>();
    std::set<std::filesystem::path> prefetched_;
    std::vector<std::filesystem::path> spotDecodes_;
};

}  // namespace quenzy::test
