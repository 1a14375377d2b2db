#pragma once

#include <cstdint>

namespace corvane::server {

/// What the databases of this process hold in memory, in bytes.
std::int64_t DatabaseMemoryBytes();

}  // namespace corvane::server
