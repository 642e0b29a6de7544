/*
 * Feeds the memory check with figures and a large image, and reads the device's console for its
 * warnings.
 */
#include "Support/ServicesFixture.hpp"

namespace quenzy::test {
namespace {

using namespace testing;

using MemoryManagerTest = ServicesFixture;

// 23 is reported when first reached but not when repeated, as it is then the peak. The same goes
// for 25, while 24 lies below the peak and is reported again. 20 and 22 are too low for a warning.
TEST_F(MemoryManagerTest, WarnsOfEveryHighFigureButThePeakItself) {
    platform.device().console.clear();
    for (const double megabytes : {20, 23, 23, 25, 25, 24, 22}) {
        MemoryManager::checkMem(megabytes);
    }
    EXPECT_THAT(platform.device().console, ElementsAre("**** Texture Memory Warning! 23 MB ****",
                                                       "\n**** Texture Memory Exceeded ****\n\n25 MB",
                                                       "**** Texture Memory Warning! 24 MB ****"));
}

TEST_F(MemoryManagerTest, TheWatchdogSeesTheImagesOnlyInTheSimulator) {
    // At four bytes a pixel, 2500 * 2300 makes 23,000,000 bytes, the 23 MB expected below.
    Snapshot::plain(2'500, 2'300).save(Files::getInstance().pathOf({"large.png", Folder::Documents}));
    const auto image = MemoryManager::newImage({"large.png", Folder::Documents}, {10, 20});
    EXPECT_EQ(image->stageBounds().y, 20);
    EXPECT_TRUE(platform.showsPicture("large.png"));

    for (const bool isSimulator : {false, true}) {
        platform.device().settableFacts.isSimulator = isSimulator;
        MemoryManager::registerWatchdog();
        platform.advance(100ms);
        EXPECT_EQ(platform.device().hasPrinted("Watchdog active"), isSimulator);
        EXPECT_EQ(platform.device().hasPrinted("Warning! 23 MB"), isSimulator);
    }
}

}  // namespace
}  // namespace quenzy::test
