/*
 * Reports the bytes that SQLite has allocated and not yet freed, process-wide.
 */
#include "server/memory.h"

#include <sqlite3.h>

namespace corvane::server {

std::int64_t DatabaseMemoryBytes() {
  return sqlite3_memory_used();
}

}  // namespace corvane::server
