// The calendar clock, in local time.
#pragma once

#include <ctime>

namespace vardune {

struct DateTime {
  int Year = 1980;
  int Month = 1;  // 1..12
  int Day = 1;
  int Hour = 0;  // 0..23
  int Minute = 0;
  int Second = 0;
};

DateTime CurrentDateTime();

// From and to the host's count of seconds.
DateTime ToDateTime(std::time_t time);
std::time_t ToHostTime(const DateTime& time);

}  // namespace vardune
