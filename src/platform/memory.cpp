/*
 * Calls malloc_trim where __GLIBC__ is defined, and otherwise does nothing.
 */
#include "platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace corvane::platform {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace corvane::platform
