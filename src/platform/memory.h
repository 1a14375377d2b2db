#pragma once

namespace corvane::platform {

/// Hands the memory that has been freed, but that the allocator keeps for later blocks, back to the system. It takes a
/// moment, so it suits a change of screen rather than every frame.
void ReturnFreedMemory();

}  // namespace corvane::platform
