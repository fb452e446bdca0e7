#include "tools/bake/paint/figure/figure.h"

namespace ashenveil::bake {

std::vector<FigurePart> FigureParts(const Library&, const Source& figure) {
  figure.Fail("figures cannot be painted yet");
}

}  // namespace ashenveil::bake
