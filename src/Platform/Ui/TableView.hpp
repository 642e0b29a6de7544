#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Rectangle.hpp"

namespace quenzy {

/// A column of equally high rows that the owner draws and hears the touches of. Rows that do not
/// fit are dragged into view, unless the table is locked.
class TableView : public Group {
public:
    enum class RowPhase { press, release };

    struct Options {
        Rect area;
        float rowHeight = 0;
        bool isLocked = false;
        /// Fills `row`, whose origin is the row's top-left corner. Rows count from 1.
        std::function<void(int number, Group& row)> onRowRender;
        /// A release is told only if the finger is still on the row and has not scrolled the table.
        std::function<void(int number, RowPhase phase)> onRowTouch;
    };

    explicit TableView(Options options);

    void insertRow(Color background);
    void renderRow(int number);

private:
    struct Row {
        std::shared_ptr<Rectangle> highlight;
        std::shared_ptr<Group> content;
    };

    void touchRow(int number, const Touch& touch);
    void scrollBy(float step);

    Options options_;
    std::shared_ptr<Group> column_;
    std::vector<Row> rows_;
    float lastFingerY_ = 0;
    float scrolledByTouch_ = 0;
    Scope scope_;
};

}  // namespace quenzy
