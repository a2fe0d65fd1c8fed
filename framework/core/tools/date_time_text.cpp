/*
 * Writes moments as fixed-width text and reads them back. Both writers share `ClockText`, which
 * knows no zone: local time is made by shifting the moment before it is printed. `ParseDateTime`
 * checks the fixed part first, then `TakeFraction` and `ParseZone` use up the rest in that order,
 * so leftover characters make the text unreadable.
 */
#include "framework/core/tools/date_time_text.h"

#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

namespace Corvane {
namespace {

using namespace std::chrono;

bool IsInRange(UtcTime time) {
  return time >= sys_days(1y / January / 1) && time < sys_days(10000y / January / 1);
}

std::string ClockText(UtcTime time) {
  // `floor` goes back to the earlier midnight before 1970 too, so the clock is never negative: one
  // hour before 1970 gives 23:00 on 31 December.
  const sys_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count(), clock.subseconds().count());
}

bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

/// Whether `text` begins like `pattern`, in which a 0 stands for any digit.
bool BeginsLike(std::string_view text, std::string_view pattern) {
  return std::ranges::equal(text.substr(0, pattern.size()), pattern, [](char letter, char wanted) {
    return wanted == '0' ? IsDigit(letter) : letter == wanted;
  });
}

int NumberAt(std::string_view text, size_t start, size_t length) {
  int number = 0;
  for (const char digit : text.substr(start, length)) number = number * 10 + (digit - '0');
  return number;
}

// Removes the decimals from the front of `text`. A dot without a digit stays there, and
// `ParseZone` then refuses it.
milliseconds TakeFraction(std::string_view& text) {
  if (!BeginsLike(text, ".0")) return {};
  text.remove_prefix(1);
  milliseconds fraction{};
  // The weight runs 100, 10, 1 and then 0, so later digits are consumed but add nothing: ".2509"
  // gives 250 ms.
  for (int weight = 100; !text.empty() && IsDigit(text.front()); weight /= 10, text.remove_prefix(1)) {
    fraction += milliseconds((text.front() - '0') * weight);
  }
  return fraction;
}

std::optional<minutes> ParseZone(std::string_view text) {
  if (text.empty() || text == "Z") return 0min;
  if (text.size() != 6 || !(BeginsLike(text, "+00:00") || BeginsLike(text, "-00:00"))) return std::nullopt;
  const minutes offset = hours(NumberAt(text, 1, 2)) + minutes(NumberAt(text, 4, 2));
  return text.front() == '-' ? -offset : offset;
}

}  // namespace

std::string UtcText(UtcTime time) {
  if (!IsInRange(time)) throw std::out_of_range("The date is out of range");
  return ClockText(time) + "Z";
}

std::string LocalTimeText(UtcTime time) {
  const std::time_t moment = floor<seconds>(time).time_since_epoch().count();
  std::tm local{};
  localtime_r(&moment, &local);
  const long offsetMinutes = local.tm_gmtoff / 60;
  // The sign is written apart from the absolute value, so -210 minutes gives "-03:30".
  return fmt::format("{}{}{:02}:{:02}", ClockText(time + minutes(offsetMinutes)),
                     offsetMinutes < 0 ? '-' : '+', std::abs(offsetMinutes) / 60,
                     std::abs(offsetMinutes) % 60);
}

std::string LocalClockText(UtcTime time) { return LocalTimeText(time).substr(11, 5); }

std::optional<UtcTime> ParseDateTime(std::string_view text) {
  constexpr std::string_view kPattern = "0000-00-00T00:00:00";
  if (!BeginsLike(text, kPattern)) return std::nullopt;
  const year_month_day date = year(NumberAt(text, 0, 4)) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
  const hours hour(NumberAt(text, 11, 2));
  const minutes minute(NumberAt(text, 14, 2));
  const seconds second(NumberAt(text, 17, 2));
  // `ok` refuses days such as 30 February.
  if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;

  text.remove_prefix(kPattern.size());
  const milliseconds fraction = TakeFraction(text);
  const std::optional<minutes> zone = ParseZone(text);
  if (!zone) return std::nullopt;
  // Local time is ahead of UTC by the zone, hence the minus: 18:05 at +01:00 is 17:05. The range
  // is checked last because the zone can push a date in year 1 back into year 0.
  const UtcTime time = sys_days(date) + hour + minute + second + fraction - *zone;
  return IsInRange(time) ? std::optional(time) : std::nullopt;
}

}  // namespace Corvane
