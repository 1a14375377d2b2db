#include "core/memory_use.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace corvane {

void ReturnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace corvane
