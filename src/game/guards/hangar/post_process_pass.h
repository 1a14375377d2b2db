#pragma once

namespace corvane::guards {

/// Puts the world's post-processing where the device's graphics manage it: after the transparent objects from shader
/// level 45, else before the opaque ones; and says which.
void PlacePostProcessPass(int shaderLevel);

}  // namespace corvane::guards
