/*
 * Converts an item's pricings to JSON text and reads such text back as states. Writing puts price,
 * limits and countdown beside the state, but reading takes just the two stack fields and the two
 * times, so nothing else in a stored object affects what is restored. Text that cannot be used
 * ends in an exception, and whether the states suit the item's pricings is left to the caller.
 */
#include "framework/shop/pricing_text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "framework/core/tools/date_time_text.h"
#include "framework/core/tools/parse_integer.h"

namespace Corvane::Shops {
namespace {

/// "[-][days.]hh:mm:ss.fff"
std::string TimeSpanText(std::chrono::milliseconds span) {
  // The sign is set apart first, so that days and clock fields come from a positive span:
  // -90061001 ms gives "-1.01:01:01.001". The day part is left out when it is 0, so 90 s gives
  // "00:01:30.000".
  const auto days = std::chrono::floor<std::chrono::days>(abs(span));
  const std::chrono::hh_mm_ss rest(abs(span) - days);
  return fmt::format("{}{}{:02}:{:02}:{:02}.{:03}", span.count() < 0 ? "-" : "",
                     days.count() > 0 ? fmt::format("{}.", days.count()) : "", rest.hours().count(),
                     rest.minutes().count(), rest.seconds().count(), rest.subseconds().count());
}

UtcTime TimeOf(const nlohmann::json& value) {
  const std::optional<UtcTime> time = ParseDateTime(value.get<std::string>());
  if (!time) throw std::runtime_error("a time is not a date");
  return *time;
}

int StackOf(const nlohmann::json& value) {
  // Only JSON numbers pass, so a quoted "3" is refused. The number is parsed from its text because
  // `get<int>` would silently cut 2.5 down to 2.
  const std::optional<int> stack = value.is_number() ? ParseInteger(value.dump()) : std::nullopt;
  if (!stack) throw std::runtime_error("a stack is not a whole number");
  return *stack;
}

}  // namespace

std::string PricingsText(std::span<const Pricing> pricings) {
  Json list = Json::array();
  for (const Pricing& pricing : pricings) {
    const PricingState state = pricing.State();
    list.push_back({{"Price", pricing.Price()},
                    {"LimitedQuantity", pricing.LimitedQuantity()},
                    {"MaxStack", pricing.MaxStack()},
                    {"MinutesToReload", pricing.MinutesToReload()},
                    {"NextStackAvailableAt", pricing.NextStackAvailableAt()},
                    {"NextStackAvailableAtTimeSpan", TimeSpanText(pricing.NextStackAvailableAtTimeSpan())},
                    {"LastBoughtTime", LocalTimeText(state.lastBoughtTime)},
                    {"NextStackTime", LocalTimeText(state.nextStackTime)},
                    {"CurrentStack", state.currentStack},
                    {"Available", state.available}});
  }
  return list.dump();
}

std::vector<PricingState> ParsePricingStates(std::string_view text) {
  // Not `Json`, which copies recursively while it parses: deeply nested text would overflow the stack.
  const nlohmann::json list = nlohmann::json::parse(text);
  std::vector<PricingState> states;
  // `get_ref` throws unless the top level is a list, and `at` throws on a missing key, so no state
  // is filled with defaults. An empty list gives an empty result.
  for (const nlohmann::json& stored : list.get_ref<const nlohmann::json::array_t&>()) {
    states.push_back({.currentStack = StackOf(stored.at("CurrentStack")),
                      .available = stored.at("Available").get<bool>(),
                      .lastBoughtTime = TimeOf(stored.at("LastBoughtTime")),
                      .nextStackTime = TimeOf(stored.at("NextStackTime"))});
  }
  return states;
}

}  // namespace Corvane::Shops
