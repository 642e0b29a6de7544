/*
 * Drives the particle effects through simulated time and judges them by what they leave behind:
 * pictures on screen, "explode" sounds played and texture bytes in use. An effect has to be
 * created before it is started, which the fixture's two-argument-free helper does in one call.
 */
#include "Support/ServicesFixture.hpp"

namespace quenzy::test {
namespace {

using testing::IsEmpty;

class ParticleSystemTest : public ServicesFixture {
protected:
    void start(EffectName name) {
        effects.doCreate(name);
        effects.start(name, {200, 300});
    }

    int bursts() { return platform.audio().timesPlayed("explode"); }

    ParticleSystem& effects = ParticleSystem::getInstance();
};

TEST_F(ParticleSystemTest, EveryEffectShowsAndBurnsOutWithoutATrace) {
    using enum EffectName;
    for (const EffectName name : {Firework, Attractor, Rain, Explosion, Sparks, Flames}) {
        SCOPED_TRACE(static_cast<int>(name));
        // Started without being created, so nothing may appear; this also needs the previous
        // effect's pictures to be gone.
        effects.start(name);
        EXPECT_FALSE(platform.happensWithin(3s, [&] { return !platform.pictures().empty(); }))
            << "it was never made";
        start(name);
        EXPECT_TRUE(platform.happensWithin(3s, [&] { return !platform.pictures().empty(); }));
        platform.advance(14s);
        EXPECT_EQ(Textures::getInstance().bytesInUse(), 0);
    }
    // The count runs on across all six effects, so the range bounds their sum.
    EXPECT_THAT(bursts(), testing::AllOf(testing::Ge(6), testing::Le(10)));
}

TEST_F(ParticleSystemTest, AStoppedFireworkClearsTheScreenAndMakesWayForTheCoins) {
    start(EffectName::Firework);
    platform.advanceUntil([&] { return bursts() == 2; });
    effects.stop(EffectName::Firework);
    // No time passes after the stop, so the pictures must vanish at once.
    EXPECT_THAT(platform.pictures(), IsEmpty());

    start(EffectName::Attractor);
    platform.advance(2s);
    EXPECT_THAT(platform.pictures(),
                testing::AllOf(testing::Not(IsEmpty()), testing::Each(GameCoreFiles().particles.coin)));
    // Still 2 after the coins' two seconds: the stopped firework set off no further burst.
    EXPECT_EQ(bursts(), 2);
    effects.stopAll();
    platform.advance(2s);
    EXPECT_THAT(platform.pictures(), IsEmpty());
}

}  // namespace
}  // namespace quenzy::test
