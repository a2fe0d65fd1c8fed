/*
 * Turns a template's data into a live copy under a parent: build, adopt, place, inject, wake.
 */
#include "engine/assets/template.h"

#include "engine/assets/template_data.h"
#include "engine/inject/context.h"

namespace Corvane {
namespace {

const TemplateData& Checked(const TemplateData* data) {
  if (!data) throw std::logic_error("The template is not set");
  return *data;
}

}  // namespace

std::string_view AnyTemplate::Path() const { return data ? std::string_view(data->Path()) : ""; }

Object& AnyTemplate::Create(Object& parent, const Placement* placement) const {
  Object& root = parent.Adopt(Checked(data).Build(TemplateData::Use::Copy));
  // Follows adoption, as a place in the world depends on the parent, and precedes waking, so
  // `Awake` sees it.
  if (placement) {
    root.SetPosition(placement->position);
    root.SetRotation(placement->rotation);
  }
  try {
    Context::Compose(root);
  } catch (...) {
    // The parent already owns the copy, so a failed injection must destroy it.
    root.Destroy();
    throw;
  }
  root.Wake();
  return root;
}

const Object& AnyTemplate::PrototypeObject() const { return Checked(data).Prototype(); }

}  // namespace Corvane
