#pragma once

#include <string>

namespace corvane::platform {

/// The calls that led here, innermost first, one a line: function and source line where the build can tell them,
/// else the program and the offset within it. `skip` leaves out that many of the innermost calls beyond this one.
/// Meant for developers' messages; it costs a walk of the stack and, in a sanitized build, the symbolizer's work.
std::string CurrentStackTrace(int skip = 0);

}  // namespace corvane::platform
