/*
 * Looks up a signal's channel by its type and raises its event, then those of its declared
 * interfaces.
 */
#include "engine/inject/signal_bus.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace Corvane {

SignalBus::Channel& SignalBus::ChannelOf(const std::type_info& type) {
  const auto found = channels.find(type);
  if (found == channels.end())
    throw std::logic_error("The signal " + FullTypeName(type) + " is not declared");
  return found->second;
}

void SignalBus::Deliver(const std::type_info& type, const void* signal) {
  Channel& channel = ChannelOf(type);
  channel.event.Raise(signal);
  // Raises these events directly, so an interface's own interfaces are not reached in turn.
  for (const Interface& interface : channel.interfaces) {
    ChannelOf(*interface.type).event.Raise(interface.cast(signal));
  }
}

}  // namespace Corvane
