/*
 * Puts the layers of a symbol together, either at rest or at one phase of its motion. A frame
 * starts from a pose at rest, lets the motion change it, and then stacks back, light behind,
 * figure, front and light before, in that order. The two helpers build parts of a symbol as
 * recipes that run later.
 */
#include "Baker/Title/SymbolArt.hpp"

#include "Baker/Kit/Plates.hpp"

namespace quenzy::baker {

namespace {

/// Lets light and particles die away before the edge of the cell, which would cut them off.
Image& feather(Image& layer) {
    const Paint fade = Paint::vertical({{0, CLEAR}, {0.09, BLACK}, {0.91, BLACK}, {1, CLEAR}});
    return layer.mask(fade).mask(fade.sideways());
}

}  // namespace

Image SymbolArt::still(Image cell) const {
    const Point centre = cell.centre();
    return cell.draw(*back, centre).draw(*figure, centre + offset).draw(*front, centre);
}

Image SymbolArt::frame(Image cell, double phase) const {
    const Point centre = cell.centre();
    // The motion receives a complete pose, so it only has to change what moves; the two light
    // layers start out transparent.
    Pose pose{.phase = phase,
              .figure = *figure,
              .at = centre + offset,
              .behind = Image(cell.size()),
              .before = Image(cell.size())};
    motion(pose);
    if (!back->empty()) {
        // Without this mask the light would spill past the plate. A symbol that has no back skips
        // it, since an empty mask would leave no light at all.
        pose.behind.mask(Image(cell.size()).draw(*back, centre));
    }
    cell.draw(*back, centre).paste(feather(pose.behind)).draw(pose.figure, pose.at, pose.placement);
    return cell.draw(*front, centre).paste(feather(pose.before));
}

SymbolArt acting(const std::function<Image(double)>& figure, const Motion& motion, const Once& back,
                 const Once& front, Point offset) {
    const auto posed = [=](double phase) { return figure(phase).shadowed(); };
    const Motion act([=](Pose& pose) { pose.figure = posed(pose.phase); });
    // The still picture and phase 0 come from the same function, so the animation sets out from
    // the picture at rest.
    return {[=] { return posed(0); }, act + motion, back, front, offset};
}

Once tag(std::string_view word, const Paint& ribbonFace, double drop, double width, const Lettering& style) {
    // The word is copied because the recipe may run after the text behind the view is gone.
    return [=, word = std::string(word)] {
        const double height = std::round(style.size * 1.42);
        // The layer is laid centre on centre, so it reaches equally far up and down, whichever
        // sign `drop` has. Size 19 and a drop of 44 give a ribbon 27 high and a layer 142 high.
        Image layer(width + 8, 2 * (std::abs(drop) + height));
        const Point at = layer.centre() + Point{0, drop};
        layer.draw(ribbon({width, height}, ribbonFace).shadowed({1.2, {0, 1.5}}),
                   at + Point{0, height * 0.08});
        write(layer, word, at, style.within(width - height - 4));
        return layer;
    };
}

}  // namespace quenzy::baker
