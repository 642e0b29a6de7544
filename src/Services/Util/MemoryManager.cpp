/*
 * Creates images in a group or on the stage, and polls the texture memory through a timer held by
 * the singleton's scope. Each reading goes to `checkMem`, which picks the line to print by two
 * thresholds and keeps the highest reading in `peakMemory_`.
 */
#include "Services/Util/MemoryManager.hpp"

#include <algorithm>

#include "Platform/Scene/Stage.hpp"
#include "Platform/Scene/Textures.hpp"
#include "Platform/System/Console.hpp"

namespace quenzy {
namespace {

constexpr double BYTES_PER_MEGABYTE = 1'000'000;
constexpr double WARNING_MEGABYTES = 22;
constexpr double LIMIT_MEGABYTES = 24;

}  // namespace

std::shared_ptr<Image> MemoryManager::newImage(Group& parent, const FileRef& file, Vec2 topLeft) {
    return parent.make<Image>(file, topLeft);
}

std::shared_ptr<Image> MemoryManager::newImage(const FileRef& file, Vec2 topLeft) {
    return newImage(*Stage::root(), file, topLeft);
}

bool MemoryManager::isSimulator() {
    return Device::getInstance().facts().isSimulator;
}

double MemoryManager::textureMegabytes() {
    return static_cast<double>(Textures::getInstance().bytesInUse()) / BYTES_PER_MEGABYTE;
}

void MemoryManager::registerWatchdog(Millis period) {
    if (isSimulator()) {
        printLine("**** Texture Memory Watchdog active ****");
        getInstance().scope_.every(period, [] { checkMem(textureMegabytes()); });
    }
}

void MemoryManager::checkMem(double megabytes) {
    double& peak = getInstance().peakMemory_;
    // A reading equal to the peak prints nothing, so steady use at the peak is reported once:
    // after a peak of 20, a first 23 prints the warning and a second 23 is passed over.
    if (megabytes == peak) {
        return;
    }
    peak = std::max(peak, megabytes);
    if (megabytes > LIMIT_MEGABYTES) {
        printLine("\n**** Texture Memory Exceeded ****\n\n{} MB", megabytes);
    } else if (megabytes > WARNING_MEGABYTES) {
        printLine("**** Texture Memory Warning! {} MB ****", megabytes);
    }
}

}  // namespace quenzy
