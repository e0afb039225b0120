#include "engine/platform/device_clock.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

// 2024-03-09 23:59:30 UTC.
constexpr double kSaturdayNight = 1710028770;
constexpr double kMidnight = kSaturdayNight - (23 * 3600 + 59 * 60 + 30);

TEST(DeviceClock, AnInstalledSourceDecidesTheLocalCalendar) {
  struct Case {
    double utc;
    int offset;
    LocalDateTime expected;
  };
  const Case cases[] = {
      {kSaturdayNight, 0, {2024, 3, 9, 23, 59, 30}},
      {kSaturdayNight + 0.999, 0, {2024, 3, 9, 23, 59, 30}},  // fractions do not round up
      {kSaturdayNight, 9 * 3600, {2024, 3, 10, 8, 59, 30}},   // the next day in Seoul
      {kSaturdayNight, -5 * 3600, {2024, 3, 9, 18, 59, 30}},
      {kMidnight + 8 * 3600 - 1, 0, {2024, 3, 9, 7, 59, 59}},
      {kMidnight + 19 * 3600, 0, {2024, 3, 9, 19, 0, 0}},
      {0, 0, {1970, 1, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    DeviceClock::SetSource([&] { return DeviceTime{c.utc, c.offset}; });
    const LocalDateTime t = DeviceClock::Local();
    const LocalDateTime& e = c.expected;
    EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second}),
              (std::array{e.year, e.month, e.day, e.hour, e.minute, e.second}))
        << std::to_string(c.utc) << " offset " << c.offset;
    EXPECT_EQ(DeviceClock::Now().utcSeconds, c.utc);
  }
  DeviceClock::SetSource(nullptr);
}

// The system clock reports the process's time zone as an offset, so its local calendar agrees
// with the C library's.
TEST(DeviceClock, TheSystemClockCarriesTheTimeZoneOffset) {
  const char* old = std::getenv("TZ");
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  ::setenv("TZ", "KST-9", 1);  // a zone spelled out, so no zone database is needed
  ::tzset();
  const DeviceTime now = DeviceClock::Now();
  EXPECT_EQ(now.utcOffsetSeconds, 9 * 3600);
  const std::time_t whole = static_cast<std::time_t>(now.utcSeconds);
  std::tm local{};
  localtime_r(&whole, &local);
  const LocalDateTime t = DeviceClock::ToLocal(now);
  EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute}),
            (std::array{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min}));
  saved ? ::setenv("TZ", saved->c_str(), 1) : ::unsetenv("TZ");
  ::tzset();
}

}  // namespace
}  // namespace engine
