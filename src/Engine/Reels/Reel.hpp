#pragma once

#include <span>

#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Rules/ReelGeometry.hpp"

namespace quenzy {

/// One reel in one spin: a column of pictures that starts with its last three in the window, and has
/// arrived when it has moved down so far that its second to fourth stand there.
class Reel {
public:
    /// The final pictures: the hidden row's and the three visible ones.
    static constexpr std::size_t FINALS = VISIBLE_ROWS + 1;

    /// `path` lists the column's pictures from the top, beginning with the final ones.
    Reel(Group& parent, const ReelGeometry& geometry, int number, std::span<const FileRef> path);

    /// What is added to it covers the symbols, and goes with the next spin.
    Group& column() const { return *column_; }
    /// The final picture of a visible row, 1 to 3 from the top. It bears the name of its file.
    Image& picture(int row) const { return *finals_.at(static_cast<std::size_t>(row)); }

    /// How far the column has still to go; negative once it has gone too far.
    float wayToRest() const { return restOffset_ - offset_; }
    void move(float distance);
    void setAtRest() { move(wayToRest()); }
    /// Brings the final pictures down to just above the window, unless they are about there already.
    void quickStop();
    /// Drops every picture but the final ones.
    void cut();

private:
    Owned<Group> column_;
    std::vector<std::shared_ptr<Image>> finals_;
    float symbolHeight_;
    float offset_ = 0;
    float restOffset_ = 0;
    bool quickStopOnReel_ = false;
};

}  // namespace quenzy
