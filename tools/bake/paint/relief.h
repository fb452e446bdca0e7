#pragma once

#include "tools/bake/paint/canvas.h"

namespace ashenveil::bake {

// The form that a flat mask is given: a narrow bevel along its edges on a broad swelling of its
// whole body, both read from the slope of the blurred mask.
class Relief {
 public:
  // The pixels that the masks need round the path.
  static double Margin(const Path& path, const Canvas& canvas, const Finish& finish);

  Relief(const Plane& edges, const Plane& body, Rect window, const Path& path, const Canvas& canvas,
         const Finish& finish);

  SurfacePoint At(int x, int y) const;

 private:
  Finish finish_;
  double swell_radius_;
  double bevel_radius_;
  Plane bevel_;
  Plane swell_;
  Transform to_texture_;
  Rect extent_;  // of the path, in the masks' pixels
};

}  // namespace ashenveil::bake
