#pragma once
// The device's wall clock: the date and time the player's device shows. Only what depends on the
// real time of day or on real time passing (the title's day and night pictures, the pacing of
// interstitial ads) reads it; everything else runs on the game clock (engine::Time).
//
//   int hour = engine::DeviceClock::Local().hour;
//   double started = engine::DeviceClock::Now().utcSeconds;
//
// Tests and scripted runs install their own source, for instance one that follows the game clock:
//   DeviceClock::SetSource([start] { return DeviceTime{start + engine::Time::unscaledTime(), 0}; });
#include <functional>

namespace engine {

struct DeviceTime {
  double utcSeconds = 0;     // since 1970-01-01 00:00:00 UTC
  int utcOffsetSeconds = 0;  // local time minus UTC at that moment (time zone and summer time)
};

// A moment as the device's calendar shows it.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;
};

namespace DeviceClock {
DeviceTime Now();
LocalDateTime Local();  // Now() on the local calendar
LocalDateTime ToLocal(DeviceTime time);
// Replaces the system clock; an empty function restores it.
void SetSource(std::function<DeviceTime()> source);
}  // namespace DeviceClock

}  // namespace engine
