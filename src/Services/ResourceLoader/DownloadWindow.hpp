#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Platform/Scene/Text.hpp"

namespace quenzy {

struct GameCoreFiles;

/// What the player watches during a download: a file counter, tips, a cancel control, and a pyramid
/// that is built over and over.
class DownloadWindow {
public:
    DownloadWindow(const GameCoreFiles& files, const std::string& title, std::size_t fileCount,
                   std::function<void()> onCancel);

    /// Counts one more file.
    void setChanged();
    /// Puts the download's last word in the counter's place. It can no longer be cancelled.
    void showOutcome(const std::string& text);
    /// Lets the pyramid that is being built stay.
    void freeze();
    void fadeOut(std::function<void()> onFaded);

private:
    std::shared_ptr<Text> addLine(std::string text, float size, float y);
    void addPyramid(const GameCoreFiles& files);
    void showCount();
    void cycleTips();
    void buildPyramid();
    void clearPyramid();

    Owned<Group> resourceDG_;
    std::shared_ptr<Text> counter_;
    std::shared_ptr<Text> tip_;
    /// From the base up.
    std::vector<std::shared_ptr<Node>> tPyramid_;
    std::size_t fileCount_;
    std::size_t filesProcessed_ = 0;
    std::size_t tipsShown_ = 0;
    bool isFrozen_ = false;
    std::function<void()> onCancel_;
    /// Active while the download can be cancelled.
    Handle cancelListener_;
    Handle backListener_;
    Scope scope_;
};

}  // namespace quenzy
