#pragma once

#include <string_view>

#include "Baker/Kit/Lettering.hpp"
#include "Baker/Kit/Once.hpp"
#include "Baker/Title/Motion.hpp"

namespace quenzy::baker {

/// One symbol, in layers that are centred on its cell. Only the figure is required.
struct SymbolArt {
    /// What moves. Give it its own shadow.
    Once figure;
    Motion motion;
    /// Stays still under the figure, such as a jewel plate. The light behind the figure stays within it.
    Once back;
    /// Stays still over the figure, such as the word WILD.
    Once front;
    /// Of the figure from the centre.
    Point offset;

    /// The layers at rest on the cell, which may be transparent.
    Image still(Image cell) const;
    Image frame(Image cell, double phase) const;
};

/// A symbol whose figure is drawn anew for each phase of its animation. At phase 0 it is at rest.
SymbolArt acting(const std::function<Image(double)>& figure, const Motion& motion, const Once& back = {},
                 const Once& front = {}, Point offset = {});

/// A `front` layer: the word on a ribbon, centred this far below the middle of the cell.
Once tag(std::string_view word, const Paint& ribbonFace, double drop = 44, double width = 118,
         const Lettering& style = caption(19));

}  // namespace quenzy::baker
