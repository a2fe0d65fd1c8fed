/*
 * Holds subscriptions together, and drops those already ended whenever another is added, which
 * limits growth.
 */
#include "engine/core/event.h"

namespace Corvane {

void Connections::operator+=(Connection connection) {
  std::erase_if(connections, [](const Connection& held) { return !held.IsConnected(); });
  connections.push_back(std::move(connection));
}

void Connections::Clear() { connections.clear(); }

}  // namespace Corvane
