#pragma once
// The drawing context of a surface for text and lines, taken from the
// surface when made and given back to the same surface when it goes,
// also when the drawing fails: while it is out the surface takes no copy.

#include <memory>

#include "common/core/failure.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

class DIRECTX_SURFACE_DC {
 public:
  explicit DIRECTX_SURFACE_DC(plat::Surface& surface) : surface_(surface) {
    const std::int32_t result = surface_.get_dc(dc_);
    if (result != plat::DD_OK) throw FAILURE("The surface gave no drawing context", result);
  }
  ~DIRECTX_SURFACE_DC() { surface_.release_dc(dc_); }
  DIRECTX_SURFACE_DC(const DIRECTX_SURFACE_DC&) = delete;
  DIRECTX_SURFACE_DC& operator=(const DIRECTX_SURFACE_DC&) = delete;

  plat::Dc& dc() { return *dc_; }

 private:
  plat::Surface& surface_;
  std::shared_ptr<plat::Dc> dc_;
};

}  // namespace qv7::game
