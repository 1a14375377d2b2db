#pragma once

#include <cstdint>

namespace corvane::ui {

/// The experience that the bar shows against `needed`: until the level-up arrives the experience may run past what the
/// level needs, and the bar never reads more than its end. With nothing needed, as at the top level, it is all shown.
[[nodiscard]] std::int64_t ShownExperience(std::int64_t experience, std::int64_t needed);

}  // namespace corvane::ui
