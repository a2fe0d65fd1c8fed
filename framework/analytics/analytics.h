#pragma once

#include <string_view>

#include "framework/analytics/parameters.h"

namespace Corvane::Analytics {

/// An event comes in one of four shapes: a name alone, with one number, with one text, or with parameters.
struct GameEvent {
  using Details = std::variant<std::monostate, Parameters::Entry, Parameters>;

  GameEvent(std::string name) : name(std::move(name)) {}
  GameEvent(std::string name, std::string paramName, int value)
      : name(std::move(name)), details(Parameters::Entry(std::move(paramName), value)) {}
  GameEvent(std::string name, std::string paramName, std::string value)
      : name(std::move(name)), details(Parameters::Entry(std::move(paramName), std::move(value))) {}
  GameEvent(std::string name, Parameters parameters)
      : name(std::move(name)), details(std::move(parameters)) {}

  bool IsNameOnly() const { return std::holds_alternative<std::monostate>(details); }
  /// Whatever it carries, as a dictionary.
  Parameters AllParameters() const;

  std::string name;
  Details details;
};

class IAnalyticsPlatform {
 public:
  /// The tag of a platform that takes every event.
  static constexpr char kDebugTag[] = "debug";

  virtual ~IAnalyticsPlatform() = default;
  virtual std::vector<std::string> Tags() const = 0;
  virtual void TrackGameEvent(const GameEvent& event) = 0;
};

/// Sends events to the analytics platforms. `event` is the arguments of a `GameEvent`:
///
///     analytics.TrackGameEventWithTag("am", "zone_opened");
///     analytics.TrackGameEventWithTag("am", "ad_watched", Parameters().Add("placement", placement));
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  /// To every platform.
  template <class... Arguments>
  void TrackGameEvent(Arguments&&... event) {
    Track({}, GameEvent(std::forward<Arguments>(event)...));
  }

  /// To the platforms that have this tag, and to the debug platform.
  template <class... Arguments>
  void TrackGameEventWithTag(std::string_view tag, Arguments&&... event) {
    Track(tag, GameEvent(std::forward<Arguments>(event)...));
  }

 private:
  virtual void Track(std::string_view tag, const GameEvent& event) = 0;
};

/// Serves the platforms in binding order. One that throws is logged and costs the others nothing.
class Analytics : public IAnalytics {
 public:
  void Init(std::vector<IAnalyticsPlatform*> bound) { platforms = std::move(bound); }

 private:
  void Track(std::string_view tag, const GameEvent& event) override;

  std::vector<IAnalyticsPlatform*> platforms;
};

}  // namespace Corvane::Analytics
