#pragma once

#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "framework/saves/model/record_codec.h"
#include "framework/saves/saveable.h"

namespace Corvane::Saves {

/// All that the save system does with one type of record: its JSON form, and its way into and out of the
/// section that owns it.
class SaveComponentInjector {
 public:
  virtual ~SaveComponentInjector() = default;

  virtual const std::type_info& RecordType() const = 0;
  virtual std::string_view Key() const = 0;
  virtual std::shared_ptr<ISaveComponent> Read(const RecordReader& in) const = 0;
  virtual void Write(const ISaveComponent& record, RecordWriter out) const = 0;
  /// What the record is stored as, by `ShapeWriter`: for a test that keeps the saves of a version readable.
  virtual void DescribeStored(Json& shape) const = 0;

  virtual bool CanWorkWith(const ISaveable& saveable) const = 0;
  /// The first of `saves` that is of this type, or null.
  virtual const ISaveComponent* GetSaveToInject(const SaveComponents& saves) const = 0;
  /// False when either is of another type, or when the record has members that it does not know or the
  /// section refuses it, which is logged.
  virtual bool TryInject(const ISaveComponent& save, ISaveable& saveable, UtcTime lastSaveTime) const = 0;
  virtual std::shared_ptr<const ISaveComponent> ExtractSave(const ISaveable& saveable) const = 0;

 protected:
  static bool TryDeserialize(const std::function<void()>& deserialize);
  void RefuseUnknownMembers(const ISaveComponent& record) const;
  [[noreturn]] void ThrowWrongSaveable(const ISaveable& saveable) const;
};

template <SaveRecord T>
class SaveComponentInjectorOf : public SaveComponentInjector {
 public:
  const std::type_info& RecordType() const override { return typeid(T); }
  std::string_view Key() const override { return T::kSaveKey; }

  std::shared_ptr<ISaveComponent> Read(const RecordReader& in) const override {
    return std::make_shared<T>(in.As<T>());
  }

  void Write(const ISaveComponent& record, RecordWriter out) const override {
    out.Write(dynamic_cast<const T&>(record));
  }

  void DescribeStored(Json& shape) const override { DescribeStoredShape<T>(shape); }

  bool CanWorkWith(const ISaveable& saveable) const override {
    return dynamic_cast<const ISaveableOf<T>*>(&saveable) != nullptr;
  }

  const ISaveComponent* GetSaveToInject(const SaveComponents& saves) const override {
    return FindRecord<T>(saves);
  }

  bool TryInject(const ISaveComponent& save, ISaveable& saveable, UtcTime lastSaveTime) const override {
    const auto* record = dynamic_cast<const T*>(&save);
    auto* section = dynamic_cast<ISaveableOf<T>*>(&saveable);
    return record && section && TryDeserialize([&] {
             RefuseUnknownMembers(*record);
             section->Deserialize(*record, lastSaveTime);
           });
  }

  std::shared_ptr<const ISaveComponent> ExtractSave(const ISaveable& saveable) const override {
    const auto* section = dynamic_cast<const ISaveableOf<T>*>(&saveable);
    if (!section) ThrowWrongSaveable(saveable);
    return std::make_shared<T>(section->Serialize());
  }
};

/// The program's record types. Modules add theirs while they install. One that no section owns is still
/// read, and then left alone.
///
///     container.Resolve<SaveTypes>().Add(SaveTypes::Of<CraftSaveData, PawnsSaveData>());
class SaveTypes {
 public:
  template <SaveRecord... Records>
  static SaveTypes Of() {
    SaveTypes types;
    types.all = {std::make_shared<SaveComponentInjectorOf<Records>>()...};
    return types;
  }

  void Add(const SaveTypes& more) { all.insert(all.end(), more.all.begin(), more.all.end()); }

  std::span<const std::shared_ptr<const SaveComponentInjector>> All() const { return all; }
  /// The last type with that key, or null.
  const SaveComponentInjector* Find(std::string_view key) const;
  /// Null when the record's exact type is not listed, or has lost its key to a later one.
  const SaveComponentInjector* Find(const ISaveComponent& record) const;

 private:
  std::vector<std::shared_ptr<const SaveComponentInjector>> all;
};

}  // namespace Corvane::Saves
