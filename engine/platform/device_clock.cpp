/*
 * Gives the wall-clock time from one replaceable source. Now asks the installed function or, when
 * there is none, the system clock; Local passes that moment through ToLocal.
 */
#include "engine/platform/device_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace engine::DeviceClock {
namespace {

DeviceTime SystemNow() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  DeviceTime t;
  t.utcSeconds = std::chrono::duration<double>(since).count();
  // Floor rounds moments before 1970 down as well: -0.5 becomes -1, where a plain cast would give
  // 0.
  const std::time_t whole = static_cast<std::time_t>(std::floor(t.utcSeconds));
  std::tm local{};
  if (localtime_r(&whole, &local)) t.utcOffsetSeconds = static_cast<int>(local.tm_gmtoff);
  return t;
}

std::function<DeviceTime()>& Source() {
  static std::function<DeviceTime()> source;
  return source;
}

}  // namespace

DeviceTime Now() { return Source() ? Source()() : SystemNow(); }

LocalDateTime Local() { return ToLocal(Now()); }

// An utcSeconds of 0 with an offset of 3600 gives 1970-01-01 01:00:00.
LocalDateTime ToLocal(DeviceTime time) {
  // The offset is applied by hand so the result does not depend on the process's time zone.
  const std::time_t shifted = static_cast<std::time_t>(std::floor(time.utcSeconds)) + time.utcOffsetSeconds;
  std::tm parts{};
  if (!gmtime_r(&shifted, &parts)) return {};
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

void SetSource(std::function<DeviceTime()> source) { Source() = std::move(source); }

}  // namespace engine::DeviceClock
