#pragma once
// Texts of the stress tools that more than one place shows.

namespace stress {

// A result that is not a finite number: inf or nan is never put in a field.
inline constexpr const char* kTooLarge = "The results are too large to show: use smaller stresses.";

// The notice window Form2, and tamsu-cli's notice line, when the x- and y-axes of a frame
// transformation are not perpendicular. The missing space is the tool's own.
inline constexpr const char* kPerpendicularNotice =
    "x- and y-axesshould be perpendicular with each other!";

}  // namespace stress
