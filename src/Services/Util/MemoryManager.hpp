#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Image.hpp"

namespace quenzy {

/// Creates images, and in the simulator warns when the texture memory that they hold grows too large.
class MemoryManager : public Singleton<MemoryManager> {
public:
    /// A picture at its full resolution, on top of `parent`.
    static std::shared_ptr<Image> newImage(Group& parent, const FileRef& file, Vec2 topLeft = {});
    /// The same on the stage, where it stays until it is moved to a group or removed.
    static std::shared_ptr<Image> newImage(const FileRef& file, Vec2 topLeft = {});

    static bool isSimulator();
    /// The texture memory in use, in millions of bytes.
    static double textureMegabytes();

    /// In the simulator, checks the texture memory every `period` for the life of the app.
    static void registerWatchdog(Millis period = 100ms);
    static void checkMem(double megabytes);

private:
    double peakMemory_ = 0;
    Scope scope_;
};

}  // namespace quenzy
