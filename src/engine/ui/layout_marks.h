#pragma once

#include <cstdint>

namespace corvane::engine {

/// Grows whenever layout anywhere is marked out of date. While it stands still no tree gains pending layout, so a
/// tree that was found settled is settled still.
std::uint64_t LayoutMarks();

}  // namespace corvane::engine
