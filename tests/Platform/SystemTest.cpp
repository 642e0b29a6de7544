#include <gmock/gmock.h>

#include "Platform/Net/Url.hpp"
#include "Platform/Sdl/InstanceLock.hpp"
#include "Platform/System/Digest.hpp"
#include "Platform/System/ShippedData.hpp"
#include "Support/Headless/Headless.hpp"

namespace quenzy::test {
namespace {

TEST(Files, ANameCannotLeaveItsFolder) {
    const Headless platform;
    for (const std::string& name : {std::string(), std::string("../x"), std::string("/tmp/x"),
                                    std::string("a/../../x"), std::string("a\0b", 3)}) {
        EXPECT_THROW(Files::getInstance().write({name, Folder::Caches}, "x"), std::invalid_argument) << name;
    }
}

TEST(InstanceLock, AdmitsOneHolderAtATime) {
    const TempFolder folder;
    {
        const InstanceLock first(folder.path());
        EXPECT_THROW(InstanceLock second(folder.path()), std::runtime_error);
    }
    EXPECT_NO_THROW(InstanceLock next(folder.path()));
}

TEST(ShippedData, IsFoundInTheBuildTreeThenWhereInstalled) {
    const TempFolder folder;
    const auto program = folder.path() / "bin" / "quenzy";
    const auto installed = folder.path() / "share" / "quenzy";
    EXPECT_THAT([&] { (void)shippedDataFolderOf(program); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr((folder.path() / "resources").string()),
                                   testing::HasSubstr((installed / "resources").string()))));
    std::filesystem::create_directories(installed / "resources");
    EXPECT_EQ(shippedDataFolderOf(program), installed);
    std::filesystem::create_directories(folder.path() / "resources");
    EXPECT_EQ(shippedDataFolderOf(program), folder.path());
}

TEST(Encodings, MatchTheirStandards) {
    EXPECT_EQ(sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(base64("user:pass!"), "dXNlcjpwYXNzIQ==");
    const std::string awkward = "a&b=c d+\n%\u00e9";
    EXPECT_EQ(urlEscape(awkward).find_first_of("&= +\n"), std::string::npos);
    EXPECT_EQ(urlUnescape(urlEscape(awkward)), awkward);
    EXPECT_EQ(urlUnescape("100%zz%4"), "100%zz%4");
}

TEST(Random, ASeedReplaysAndBothEndsAreDrawn) {
    const auto draws = [](std::uint64_t seed) {
        const Random random(seed, seed);
        std::vector<int> drawn(100);
        std::ranges::generate(drawn, [] { return Random::between(-1, 2); });
        return drawn;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
    EXPECT_EQ(std::ranges::min(draws(7)), -1);
    EXPECT_EQ(std::ranges::max(draws(7)), 2);
}

TEST(Random, WhatTheScreenDrawsSaysNothingOfTheNextOutcome) {
    // Outcomes drawn with any number of draws for the screen between them, or none.
    const auto outcomes = [](int screenDrawsBetween) {
        const Random random(7, 11);
        std::vector<int> drawn(100);
        std::ranges::generate(drawn, [&] {
            for (int draw = 0; draw < screenDrawsBetween; ++draw) {
                Random::fraction();
            }
            return Random::outcomes().between(1, 1000);
        });
        return drawn;
    };
    EXPECT_EQ(outcomes(0), outcomes(3));
    EXPECT_EQ(outcomes(0), outcomes(1000));
}

}  // namespace
}  // namespace quenzy::test
