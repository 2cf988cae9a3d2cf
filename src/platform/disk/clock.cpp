/*
 * Converts between the host's count of seconds and calendar fields in local time, where std::tm
 * counts years from 1900 and months from 0.
 */
#include "platform/disk/clock.h"

namespace vardune {
namespace {

constexpr int kHostBaseYear = 1900;

}  // namespace

DateTime CurrentDateTime() { return ToDateTime(std::time(nullptr)); }

DateTime ToDateTime(std::time_t time) {
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return {};
  return {.Year = local.tm_year + kHostBaseYear,
          .Month = local.tm_mon + 1,
          .Day = local.tm_mday,
          .Hour = local.tm_hour,
          .Minute = local.tm_min,
          .Second = local.tm_sec};
}

std::time_t ToHostTime(const DateTime& time) {
  std::tm local{};
  local.tm_year = time.Year - kHostBaseYear;
  local.tm_mon = time.Month - 1;
  local.tm_mday = time.Day;
  local.tm_hour = time.Hour;
  local.tm_min = time.Minute;
  local.tm_sec = time.Second;
  // A negative value lets mktime find out whether daylight saving time holds on that date.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

}  // namespace vardune
