#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "Platform/Scene/Ruler.hpp"

namespace quenzy::test {

/// How the rulers that the graphics made for other threads have been used, and on which thread.
struct RulerCount {
    std::thread::id frameThread = std::this_thread::get_id();
    std::atomic<int> onFrameThread = 0;
    std::atomic<int> elsewhere = 0;
    /// Added to every measurement, so that a test can make laying out slow.
    std::atomic<std::chrono::microseconds> delay{};
};

/// A ruler of the game's own that counts where it is used.
class CountedRuler final : public Ruler {
public:
    CountedRuler(std::unique_ptr<Ruler> ruler, std::shared_ptr<RulerCount> count)
        : ruler_(std::move(ruler)), count_(std::move(count)) {}

    float measureLine(const std::string& line, Font font, float size) override {
        ++(std::this_thread::get_id() == count_->frameThread ? count_->onFrameThread : count_->elsewhere);
        std::this_thread::sleep_for(count_->delay.load());
        return ruler_->measureLine(line, font, size);
    }

    void setAhead(const std::string& line, Font font, float size) override {
        ruler_->setAhead(line, font, size);
    }

private:
    std::unique_ptr<Ruler> ruler_;
    std::shared_ptr<RulerCount> count_;
};

}  // namespace quenzy::test
