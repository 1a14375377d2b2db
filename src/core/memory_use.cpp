#include "core/memory_use.h"

#include <cstdint>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace corvane {

void ReturnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void ReturnFreeHoles() {
#ifdef __GLIBC__
  // The top is trimmed down to this much at most, which is all of it.
  malloc_trim(SIZE_MAX / 2);
#endif
}

}  // namespace corvane
