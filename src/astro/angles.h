// Angle helpers of the body theories.
#pragma once

// Degrees to radians, as the body theories multiply.
inline constexpr double kDegToRad = 0.0174532925199433;
