/*
 * Checks how many ticks the frame pacer grants for the time that has passed, first by itself and
 * then driving a timeline. Short delays are made up tick by tick, while a long one counts as a
 * stall and yields a single tick, so that motion does not jump.
 */
#include <gmock/gmock.h>

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Sdl/FramePacer.hpp"
#include "Platform/Time/Timeline.hpp"
#include "Support/Headless/Headless.hpp"

namespace quenzy::test {
namespace {

using Ticks = FramePacer::Ticks;

TEST(FramePacerTest, KeepsPaceWithASlowDisplayButDoesNotMakeUpAStall) {
    struct Case {
        const char* what;
        /// In frame slots after the last frame.
        double gap;
        Ticks ticks;
    };
    // Up to four missed slots are caught up; from five on, a single tick is granted. With the last
    // frame at slot 10, a gap of 4 means slot 14 and four ticks.
    const Case cases[] = {
        {"early", 0.5, {0, FRAME_TIME}},
        {"on time", 1, {1, FRAME_TIME}},
        {"a display of 15 frames a second", 4, {4, FRAME_TIME}},
        {"a stall of five slots", 5, {1, FRAME_TIME}},
        {"a stall of two seconds", 120, {1, FRAME_TIME}},
    };
    for (const Case& test : cases) {
        FramePacer pacer(0ms);
        pacer.take(FRAME_TIME * 10);
        EXPECT_EQ(pacer.take(FRAME_TIME * (10 + test.gap)), test.ticks) << test.what;
    }

    // Halfway between two slots, so that no rounding decides.
    FramePacer pacer(0ms);
    pacer.take(1s + FRAME_TIME / 2);
    EXPECT_EQ(pacer.take(3s + FRAME_TIME / 2).count, 1);
    EXPECT_EQ(pacer.take(3s + FRAME_TIME * 1.5).count, 1) << "after a stall the frames come on the old beat";
    // The slots are still counted from the pacer's start, so the next frame is due two slots after
    // 3s, not one slot after the stalled frame.
    EXPECT_NEAR(pacer.nextDue() / 1ms, (3s + FRAME_TIME * 2) / 1ms, 1e-6);
}

TEST(FramePacerTest, AfterAStallMotionGoesOnFromWhereItStoodAndTimersKeepTheirOrder) {
    Headless platform;
    Scope scope;
    const auto box = Stage::root()->make<Rectangle>(Rect{0, 0, 10, 10});
    scope.tween(box, {.x = 600}, 1s);
    std::string trace;
    scope.after(500ms, [&] { trace += 'a'; });
    scope.after(600ms, [&] { trace += 'b'; });

    // Starting half a slot early puts every frame below midway between two slots, where rounding
    // cannot change the count.
    FramePacer pacer(-FRAME_TIME / 2);
    const auto frameAt = [&](Millis now) {
        const Ticks ticks = pacer.take(now);
        for (int tick = 0; tick < ticks.count; ++tick) {
            platform.stall(ticks.length);
        }
    };
    Millis now{};
    for (; now < 300ms; now += FRAME_TIME) {
        frameAt(now);
    }
    const float before = box->x();
    now += 700ms;  // the frame thread was held up
    frameAt(now);
    // The box covers 600 units in 1s, which makes 10 in a sixtieth of a second.
    EXPECT_NEAR(box->x() - before, 10, 0.5) << "one frame's way, not the stall's";
    EXPECT_EQ(trace, "");

    // The first turn repeats the time just taken and so yields no tick.
    for (; trace.size() < 2; now += FRAME_TIME) {
        frameAt(now);
    }
    EXPECT_EQ(trace, "ab");
    // The timeline has not counted the stall, so it stands near 600ms although the frames' clock
    // is far ahead.
    EXPECT_NEAR(Timeline::now().count(), 600 + FRAME_TIME.count(), FRAME_TIME.count());
}

}  // namespace
}  // namespace quenzy::test
