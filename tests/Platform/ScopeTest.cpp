/*
 * Checks when work tied to a Scope runs, in what order, and when it must not run at all. Most
 * callbacks append a letter to one shared trace, so a single string comparison shows both who ran
 * and in which order. The tests move time by hand through the headless platform, which makes the
 * expected letters exact.
 */
#include <gmock/gmock.h>

#include "Platform/Core/Notices.hpp"
#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Sdl/FramePacer.hpp"
#include "Platform/Ui/Button.hpp"
#include "Support/Headless/Headless.hpp"

namespace quenzy::test {
namespace {

using testing::HasSubstr;

struct Ping {};

class ScopeTest : public testing::Test {
protected:
    std::function<void()> note(char mark) {
        return [this, mark] { trace += mark; };
    }

    Headless platform;
    std::string trace;
    // Declared last, so it is destroyed first, while the trace that its callbacks write to still
    // exists.
    Scope scope;
};

TEST_F(ScopeTest, NothingReachesAnOwnerThatHasDied) {
    const auto box = Stage::root()->make<Rectangle>(Stage::AREA);
    {
        Scope owner;
        owner.after(1ms, note('t'));
        owner.every(1ms, note('r'));
        owner.everyFrame(note('f'));
        owner.tween(box, {.alpha = 0}, 1ms).then(note('w'));
        owner.listen<Ping>(note('l'));
        addButton(owner, *box, {.onClick = note('c')});
        Http::getInstance().send({.url = "http://host/"},
                                 owner.bind([&](const HttpReply&) { trace += 'h'; }));
    }
    dispatch(Ping{});
    platform.tap(*box);
    platform.advance(1s);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(box->alpha(), 1);
}

TEST_F(ScopeTest, AnOwnerMayDieInsideItsOwnCallback) {
    auto owner = std::make_unique<Scope>();
    // The captured string is too long for an inline buffer, so reading it after the reset shows
    // that the callback outlives the scope that ran it. Neither the chained step nor the second
    // timer, due at the same 10 ms, follows.
    owner
        ->after(10ms,
                [&, kept = std::string(100, 'k')] {
                    owner.reset();
                    trace += kept.back();
                })
        .then(note('1'));
    owner->after(10ms, note('2'));
    platform.advance(1s);
    EXPECT_EQ(trace, "k");
}

TEST_F(ScopeTest, ListenersMayComeAndGoDuringADispatch) {
    Handle second;
    const Handle first = scope.listen<Ping>([&] {
        trace += 'a';
        first.cancel();
        second.cancel();
        scope.listen<Ping>(note('n'));
    });
    second = scope.listen<Ping>(note('b'));
    scope.listen<Ping>(note('c'));
    // The first dispatch gives "ac": b is cancelled before its turn, and n, added meanwhile, has
    // to wait. The second gives "cn".
    dispatch(Ping{});
    dispatch(Ping{});
    EXPECT_EQ(trace, "accn");
}

TEST_F(ScopeTest, TimersOfOneLongFrameFireInTheOrderOfTheirTimes) {
    scope.after(300ms, note('c'));
    scope.after(100ms, note('a')).wait(250ms).then(note('d'));
    scope.after(200ms, note('b'));
    scope.every(10ms, note('.'));
    // One frame covers the whole second: the repeating timer fires once, not 100 times, and d
    // falls due at 100 + 250 = 350 ms, after c.
    platform.stall(1s);
    EXPECT_EQ(trace, ".abcd");
}

TEST_F(ScopeTest, NeitherATimerNorTheFrameRateDriftsInAnHour) {
    int beats = 0;
    scope.every(70ms, [&] { ++beats; });
    FramePacer pacer(0ms);
    int ticks = 0;
    for (Millis now{}; now < 1h; now += 1s / 144.0) {
        ticks += pacer.take(now).count;
    }
    EXPECT_NEAR(ticks, 60 * 3600, 1);

    platform.advanceFrames(60 * 3600);
    // 70 ms is 4.2 frames. A timer that restarted from the frame it fired in would take 5 frames a
    // beat and reach 43200, not 51428.
    EXPECT_EQ(beats, 3'600'000 / 70);
}

TEST_F(ScopeTest, EachTweenOfASequenceStartsWhereTheLastOneEnded) {
    const auto box = Stage::root()->make<Rectangle>(Rect{0, 0, 20, 20});
    scope.tween(box, {.x = 110}, 1s).tween(box, {.x = 0, .alpha = 0.5F}, 1s, Easing::OutExpo).then(note('e'));
    platform.advance(500ms);
    // The box starts with its centre at 10, and half of the way to 110 is 60.
    EXPECT_NEAR(box->x(), 60, 0.01);
    platform.advance(1s);
    // Halfway through its time, OutExpo has 2^-5 = 1/32 of the distance left.
    EXPECT_NEAR(box->x(), 110.0 / 32, 0.2);
    platform.advance(500ms);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(box->alpha(), 0.5F);
    EXPECT_EQ(trace, "e");
}

// Not inlined, so that the function has a stack frame of its own for the trace to name.
[[gnu::noinline]] void failDeepDown() {
    throw std::runtime_error("broken");
}

TEST_F(ScopeTest, AnExceptionReachesTheHandlerWithItsTraceAndStopsOnlyItsOwnSequence) {
    UncaughtError seen;
    ErrorTrap::getInstance().setHandler(scope.bind([&](const UncaughtError& error) {
        seen = error;
        return true;
    }));
    scope.after(1ms, failDeepDown).wait(1ms).then(note('x'));
    scope.after(2ms, note('b'));
    platform.advance(1s);
    EXPECT_EQ(seen.message, "broken");
    EXPECT_THAT(seen.stackTrace, HasSubstr("failDeepDown"));
    EXPECT_EQ(trace, "b");
}

TEST_F(ScopeTest, AFailingExitListenerDoesNotKeepTheNextFromSaving) {
    scope.listen<AppExiting>(failDeepDown);
    scope.listen<AppExited>(note('c'));
    scope.listen<AppExiting>(note('s'));
    // The error still leaves close(), but the other listener and AppExited have had their turn by
    // then.
    EXPECT_ANY_THROW(platform.close());
    EXPECT_EQ(trace, "sc");
}

}  // namespace
}  // namespace quenzy::test
