/*
 * Describes the dinosaurs that can be crafted, their level figures and the template from which
 * each tamed one is made. Callers that don't care about the species go through ACraftableDino and
 * ACraftableDinoLevel, whose virtual methods the concrete classes answer from their fields. Each
 * species class joins two bases: ACommonCraftableDino brings the levels, and TamedAs brings the
 * cast to its tamed class and the conversion of its typed template to an untyped one.
 */
#pragma once

#include "engine/assets/template.h"
#include "game/foundation/settings/craftable.h"

namespace Corvane::Tarnwick {

// Declarations are enough for the cast in TamedAs: as a member of a class template, its body is
// compiled only where it is used. Code that calls CastTamedDino must include the full tamed class,
// since dynamic_cast needs it.
class ATamedDino;
class TamedIguanodon;
class TamedPachycephalosaur;
class TamedParasaurolophus;
class TamedTriceratops;

// Abstract, so that the source of the three figures is left to the derived level type.
class ACraftableDinoLevel : public CraftableLevel {
 public:
  /// In metres a second.
  virtual float MovementSpeed() const = 0;
  /// Work a second, or for a fighter the damage of one blow.
  virtual float WorkSpeed() const = 0;
  virtual float MovementAnimationSpeed() const = 0;

  FIELDS(ACraftableDinoLevel, (CraftableLevel), (), ());
};

class CommonCraftableDinoLevel : public ACraftableDinoLevel {
 public:
  float MovementSpeed() const override { return movementSpeed; }
  float WorkSpeed() const override { return workSpeed; }
  float MovementAnimationSpeed() const override { return movementAnimationSpeed; }

  void Validate() const override {
    // ACraftableDinoLevel has no Validate of its own, so the call goes straight to
    // CraftableLevel's.
    CraftableLevel::Validate();
    // Movement is the one figure that may not be 0; a level with workSpeed 0 or
    // movementAnimationSpeed 0 passes.
    CheckField(movementSpeed > 0, "movementSpeed", "must be above 0");
    CheckField(movementAnimationSpeed >= 0, "movementAnimationSpeed", "must not be negative");
    CheckField(workSpeed >= 0, "workSpeed", "must not be negative");
  }

 private:
  // Private, so other code reads the figures through the virtual getters.
  float movementSpeed = 0;
  float movementAnimationSpeed = 0;
  float workSpeed = 0;

  FIELDS(CommonCraftableDinoLevel, (ACraftableDinoLevel), (movementSpeed, movementAnimationSpeed, workSpeed),
         ());
};

/// A dinosaur that is hatched from an egg and then lives in the stall.
class ACraftableDino : public ACraftable {
 public:
  // Untyped, because the species share no template type; code that holds just an ACraftableDino
  // can still get the template.
  virtual Template<> TamedDinoTemplate() const = 0;

  FIELDS(ACraftableDino, (ACraftable), (), ());
};

using ACommonCraftableDino = CraftableWithLevels<CommonCraftableDinoLevel, ACraftableDino>;

/// Ties a craftable to the class of its tamed dinosaur.
template <class Tamed>
class TamedAs {
 public:
  /// Null for a dinosaur of another kind, and for none.
  static Tamed* CastTamedDino(ATamedDino* dino) { return dynamic_cast<Tamed*>(dino); }

 protected:
  static Template<> Untyped(const Template<Tamed>& typed) {
    Template<> untyped;
    // The cast to the base makes this AnyTemplate's assignment, which accepts a template of
    // another type. The result no longer carries Tamed in its type.
    static_cast<AnyTemplate&>(untyped) = typed;
    return untyped;
  }
};

class CraftableIguanodon : public ACommonCraftableDino, public TamedAs<TamedIguanodon> {
 public:
  // The same template is offered twice: untyped for code that handles any dinosaur, and below with
  // its class for code that needs a TamedIguanodon. The other species follow this pattern.
  Template<> TamedDinoTemplate() const override { return Untyped(iguanodonTemplate); }
  Template<TamedIguanodon> TamedIguanodonTemplate() const { return iguanodonTemplate; }

 private:
  Template<TamedIguanodon> iguanodonTemplate;

  FIELDS(CraftableIguanodon, (ACommonCraftableDino), (iguanodonTemplate), ());
};

class CraftablePachycephalosaur : public ACommonCraftableDino, public TamedAs<TamedPachycephalosaur> {
 public:
  Template<> TamedDinoTemplate() const override { return Untyped(pachycephalosaurTemplate); }
  Template<TamedPachycephalosaur> TamedPachycephalosaurTemplate() const { return pachycephalosaurTemplate; }

 private:
  Template<TamedPachycephalosaur> pachycephalosaurTemplate;

  FIELDS(CraftablePachycephalosaur, (ACommonCraftableDino), (pachycephalosaurTemplate), ());
};

class CraftableParasaurolophus : public ACommonCraftableDino, public TamedAs<TamedParasaurolophus> {
 public:
  Template<> TamedDinoTemplate() const override { return Untyped(parasaurolophusTemplate); }
  Template<TamedParasaurolophus> TamedParasaurolophusTemplate() const { return parasaurolophusTemplate; }

 private:
  Template<TamedParasaurolophus> parasaurolophusTemplate;

  FIELDS(CraftableParasaurolophus, (ACommonCraftableDino), (parasaurolophusTemplate), ());
};

class CraftableTriceratops : public ACommonCraftableDino, public TamedAs<TamedTriceratops> {
 public:
  Template<> TamedDinoTemplate() const override { return Untyped(triceratopsTemplate); }
  Template<TamedTriceratops> TamedTriceratopsTemplate() const { return triceratopsTemplate; }

 private:
  Template<TamedTriceratops> triceratopsTemplate;

  FIELDS(CraftableTriceratops, (ACommonCraftableDino), (triceratopsTemplate), ());
};

}  // namespace Corvane::Tarnwick
