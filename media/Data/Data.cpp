// What the app reads at run time just as its packages ship it: fonts and map outlines.

#include "Baker/Driver/Bakery.hpp"
#include "Baker/Driver/Sources.hpp"
#include "Baker/Kit/Typeface.hpp"

namespace quenzy::baker {

void describe(Bakery& bakery) {
    for (const Typeface face : ALL_TYPEFACES) {
        const std::string file = fileOf(face);
        bakery.copy(resource("fonts" + file.substr(file.rfind('/'))), file);
    }
    for (const std::string map : {"countries-110m.json", "countries-50m.json"}) {
        bakery.copy(resource("maps/" + map), sourcePath("node_modules/world-atlas/" + map));
    }
}

}  // namespace quenzy::baker
