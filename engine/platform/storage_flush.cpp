/*
 * Holds one process-wide callback that FlushStorage runs if set; setting an empty function turns
 * the flush off.
 */
#include "engine/platform/storage_flush.h"

#include <utility>

namespace engine {
namespace {
std::function<void()>& Flush() {
  static std::function<void()> flush;
  return flush;
}
}  // namespace

void SetStorageFlush(std::function<void()> flush) { Flush() = std::move(flush); }

void FlushStorage() {
  if (Flush()) Flush()();
}

}  // namespace engine
