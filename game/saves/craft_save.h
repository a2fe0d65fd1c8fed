/*
 * Keeps crafting progress in two shapes: a plain record of identifiers and numbers for the save,
 * and live state that points at craftables and their levels. The section overrides Serialize and
 * Deserialize to pass between the two. The live side holds raw pointers, so whatever they point at
 * has to outlive it.
 */
#pragma once

#include "framework/saves/model/record_codec.h"
#include "framework/saves/saveable.h"
#include "game/foundation/settings/craft_settings.h"
#include "game/saves/craft_state.h"
#include "game/saves/saved_resources.h"

namespace Corvane::Tarnwick {

struct CraftSaveData : Saves::ISaveComponent {
  static constexpr std::string_view kSaveKey = "Craft";

  struct CraftLevel {
    // An unset identifier is a different value from an empty string, so test the optional before
    // reading it.
    std::optional<std::string> id;
    int level = 0;

    FIELDS(CraftLevel, (), (), (id, level));
  };

  struct CraftProcessData {
    struct ResourceEntry {
      std::string id;
      int quantity = 0;

      FIELDS(ResourceEntry, (), (), (id, quantity));
    };

    bool hasCraftProcess = false;
    CraftLevel craftableLevel;
    CraftState state = CraftState::Packing;
    std::optional<std::vector<ResourceEntry>> resources;

    FIELDS(CraftProcessData, (), (), (hasCraftProcess, craftableLevel, state, resources));
  };

  // The flag is worked out from currentQuestId at the moment of writing, so the two cannot
  // disagree. It is true for any identifier that is set, even an empty string.
  void WriteDerived(Saves::RecordWriter out) const { out.Put("hasCraftQuest", currentQuestId.has_value()); }

  CraftProcessData processData;
  // Unset and empty are distinct here too: check that there is a list before walking it.
  std::optional<std::vector<CraftLevel>> craftedLevels;
  /// The format has room for craft quests, but the game has none.
  std::optional<std::string> currentQuestId;
  std::vector<std::string> completedCraftQuestsId;

  FIELDS(CraftSaveData, (), (), (processData, craftedLevels, currentQuestId, completedCraftQuestsId));
};

/// What has been crafted, and the craft under way.
class CraftSave : public Saves::SaveableComponent<CraftSaveData> {
 public:
  struct CraftLevel {
    // Splits a level into its craftable and its index, the same pair that the record stores as id
    // and level.
    static CraftLevel Of(const CraftableLevel& level) { return {level.Craftable(), level.LevelIndex()}; }

    const ACraftable* craftable = nullptr;
    /// As it was saved, so the craftable may have no such level.
    int level = 0;
  };

  struct CraftProcessData {
    bool hasCraftProcess = false;
    // Null by default and independent of the flag above: setting one does not set the other.
    const CraftableLevel* craftableLevel = nullptr;
    CraftState state = CraftState::Packing;
    /// Delivered so far.
    ResourceAmounts resources;
  };

  void Init(const CraftSettings& craftSettings, const ResourcesCollection& collection);

  CraftSaveData Serialize() const override;
  void Deserialize(const CraftSaveData& data, UtcTime) override;

  std::vector<CraftLevel> craftedLevels;
  CraftProcessData craftProcess;

 private:
  CraftSaveData PrepareInitialSave() const override;
  CraftProcessData ReadProcess(const CraftSaveData::CraftProcessData& data) const;

  const CraftSettings* settings = nullptr;
  const ResourcesCollection* resources = nullptr;

  FIELDS(CraftSave, (SaveableComponent), (), ());
};

}  // namespace Corvane::Tarnwick
