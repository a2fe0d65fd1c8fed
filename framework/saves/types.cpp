#include "framework/types.h"

#include "engine/assets/type_registry.h"
#include "framework/saves/file/save_key.h"
#include "framework/saves/model/serialization.h"

namespace Corvane {

void RegisterSavesTypes(TypeRegistry& types) {
  types.Add<Saves::SaveKey>();
  types.Add<Saves::SerializationVersion>();
}

}  // namespace Corvane
