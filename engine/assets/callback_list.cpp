/*
 * Resolves texts such as "Door:Lock.Open" to a component and a registered method while the data is
 * read, so that Invoke has no names left to look up and only tests each target before its call.
 */
#include "engine/assets/callback_list.h"

#include <algorithm>

#include "engine/assets/data_node.h"
#include "engine/scene/object.h"

namespace Corvane {

void CallbackList::Invoke() const {
  for (const Call& call : calls) {
    if (call.target) call.method->call(*call.target);
  }
}

void CallbackList::ReadData(const DataNode& node) {
  calls.clear();
  for (const DataNode& item : node.Items()) {
    const std::string_view text = item.AsText();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole text becomes the
    // call.
    const size_t colon = text.rfind(':');
    const std::string_view call = text.substr(colon + 1);
    const size_t dot = call.rfind('.');
    if (dot == call.npos) item.Fail("must be like Object:Type.Method");

    const auto components = item.FindObject(colon == text.npos ? "." : text.substr(0, colon)).Components();
    const auto target = std::ranges::find_if(components, [&](const auto& component) {
      return component->AuthoredType()->name == call.substr(0, dot);
    });
    if (target == components.end()) item.Fail("the object has no " + std::string(call.substr(0, dot)));

    const auto& methods = (*target)->AuthoredType()->methods;
    const auto method = std::ranges::find(methods, call.substr(dot + 1), &TypeInfo::Method::name);
    if (method == methods.end()) item.Fail("there is no method " + std::string(call));
    // This points into the type's own list of methods, which must stay as it is while the call is
    // held.
    calls.push_back({target->get(), &*method});
  }
}

}  // namespace Corvane
