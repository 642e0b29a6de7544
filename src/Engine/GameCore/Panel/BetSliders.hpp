#pragma once

#include <functional>

#include "Engine/GameCore/GameUiMessage.hpp"
#include "Engine/GameCore/Panel/LineMarks.hpp"
#include "Engine/GameCore/Panel/Slider.hpp"

namespace quenzy {

class Animator;

/// The line meter and the line-bet meter at the sides of the reels. They slide inwards to bring out the
/// sliders on which the bet is chosen.
class BetSliders {
public:
    /// `onChange` is called whenever the lines or the line bet have been set.
    BetSliders(Group& parent, const GameCoreFiles& files, Animator& animator, std::shared_ptr<Node> veil,
               std::function<void()> onChange);

    int lines() const { return lines_.value(); }
    Credits lineBet() const { return Credits{lineBet_.value()}; }
    Bet bet() const { return {lines(), lineBet()}; }
    /// Answers `betChanged`.
    void set(Bet bet);

    void open();
    void close();
    /// From the end of the opening slide to the start of the closing one.
    bool isOpen() const { return open_; }

    LineMarks& lineMarks() { return marks_; }
    Node& lineMeter() const { return *lineMeterBack_; }
    Node& lineBetMeter() const { return *lineBetMeterFront_; }

private:
    void wire(Slider& slider, void (BetSliders::*onMove)());
    void onLinesMoved();
    void onLineBetMoved();
    Sequence slide(float shift, float veilAlpha);
    void setSlidersShown(bool shown);
    void report(GameUiMessage::Id id) const;

    const GameCoreFiles& files_;
    Animator& animator_;
    std::shared_ptr<Node> veil_;
    std::function<void()> onChange_;

    std::shared_ptr<Group> left_;
    std::shared_ptr<Node> lineMeterBack_;
    Slider lines_;
    LineMarks marks_;

    std::shared_ptr<Group> right_;
    std::shared_ptr<Node> lineBetMeterBack_;
    Slider lineBet_;
    std::shared_ptr<Node> lineBetMeterFront_;

    bool open_ = false;
    Scope slide_;
    Scope scope_;
};

}  // namespace quenzy
