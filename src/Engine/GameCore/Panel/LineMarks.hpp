#pragma once

#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Rectangle.hpp"

namespace quenzy {

/// Lights up the numbers of the lines that have won on the line meter: the newest green, the others yellow.
class LineMarks {
public:
    explicit LineMarks(Group& lineMeter);

    /// The scatter entry, which has no line, gets no mark.
    void mark(int line);
    void clear();
    void setVisible(bool visible) { group_->setVisible(visible); }

private:
    std::shared_ptr<Group> group_;
    std::shared_ptr<Rectangle> newest_;
};

}  // namespace quenzy
