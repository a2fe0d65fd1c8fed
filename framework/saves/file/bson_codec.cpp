/*
 * Turns a save's JSON tree into BSON bytes and back with libbson. Writing goes through
 * AppendChildren and Append, which call each other for nested values and hand a Place down so that
 * one text can be recognised as the date. Reading goes through ReadDocument, which calls itself
 * for nested documents and feeds a JsonBuilder, whose depth limit bounds that recursion. libbson
 * reports trouble by return value, and both directions turn it into an exception.
 */
#include "framework/saves/file/bson_codec.h"

#include <cstring>
#include <utility>

#include <bson/bson.h>
#include <nlohmann/json.hpp>

#include "framework/core/tools/date_time_text.h"
#include "framework/saves/file/json_builder.h"
#include "framework/saves/model/save_model.h"

namespace Corvane::Saves {
namespace {

// Frees the document's buffer also when AppendChildren throws halfway. A copy would free the same
// buffer twice, hence none is allowed.
struct OwnedDocument {
  OwnedDocument() { bson_init(&document); }
  OwnedDocument(const OwnedDocument&) = delete;
  ~OwnedDocument() { bson_destroy(&document); }

  bson_t document;
};

/// Tells where a value stands, as far as it takes to find the one date-time.
enum class Place { Root, Header, SaveDate, Elsewhere };

// The parent's place matters as much as the key: kKey gives Header only at the root, and kDateKey
// gives SaveDate only inside that header. The same keys deeper down give Elsewhere, which never
// leads back.
Place PlaceOf(std::string_view key, Place parent) {
  if (parent == Place::Root && key == SerializationHeader::kKey) return Place::Header;
  if (parent == Place::Header && key == SerializationHeader::kDateKey) return Place::SaveDate;
  return Place::Elsewhere;
}

void AppendChildren(bson_t& document, const Json& parent, Place place);

bool AppendNested(bson_t& document, const char* key, const Json& value, Place place) {
  const auto begin = value.is_array() ? bson_append_array_begin : bson_append_document_begin;
  const auto end = value.is_array() ? bson_append_array_end : bson_append_document_end;
  // Begun inside the parent's buffer, so the parent must take no other append until `end` has
  // closed this one.
  bson_t nested;
  if (!begin(&document, key, -1, &nested)) return false;
  AppendChildren(nested, value, place);
  return end(&document, &nested);
}

bool AppendText(bson_t& document, const char* key, const std::string& text, Place place) {
  // A date that does not parse falls through and is kept as text. BSON counts date-times in
  // milliseconds since the Unix epoch, so the parsed time has to be in that unit.
  if (const auto date = place == Place::SaveDate ? ParseDateTime(text) : std::nullopt) {
    return bson_append_date_time(&document, key, -1, date->time_since_epoch().count());
  }
  // The explicit length keeps zero characters inside the text, which CheckedText accepts on the
  // way back.
  return bson_append_utf8(&document, key, -1, text.data(), static_cast<int>(text.size()));
}

bool AppendInteger(bson_t& document, const char* key, int64_t number) {
  // 2147483647 is stored in four bytes, 2147483648 in eight; PlainValue reads both as 64 bits.
  if (std::in_range<int32_t>(number))
    return bson_append_int32(&document, key, -1, static_cast<int32_t>(number));
  return bson_append_int64(&document, key, -1, number);
}

bool Append(bson_t& document, const char* key, const Json& value, Place place) {
  if (value.is_structured()) return AppendNested(document, key, value, place);
  if (value.is_string()) return AppendText(document, key, value.get_ref<const std::string&>(), place);
  if (value.is_number_integer()) return AppendInteger(document, key, value.get<int64_t>());
  if (value.is_number_float()) return bson_append_double(&document, key, -1, value.get<double>());
  if (value.is_boolean()) return bson_append_bool(&document, key, -1, value.get<bool>());
  // Null ends up here, and so do binary values such as PlainValue makes.
  return bson_append_null(&document, key, -1);
}

void AppendChildren(bson_t& document, const Json& parent, Place place) {
  // The keys of a list's items are their indices, as BSON wants them.
  for (const auto& child : parent.items()) {
    if (!Append(document, child.key().c_str(), child.value(), PlaceOf(child.key(), place))) {
      throw std::runtime_error("The save does not fit into a BSON document");
    }
  }
}

void ExpectWellFormed(bool holds) {
  if (!holds) throw std::runtime_error("The data is not a BSON document");
}

/// The file carries no checksum; checking its texts is what gives away most damage inside it.
std::string_view CheckedText(const char* text, size_t length) {
  ExpectWellFormed(bson_utf8_validate(text, length, /*allow_null=*/true));
  return {text, length};
}

Json PlainValue(const bson_iter_t& element) {
  switch (bson_iter_type(&element)) {
    case BSON_TYPE_UTF8: {
      uint32_t length = 0;
      const char* text = bson_iter_utf8(&element, &length);
      return CheckedText(text, length);
    }
    case BSON_TYPE_INT32:
    case BSON_TYPE_INT64: return bson_iter_as_int64(&element);
    case BSON_TYPE_DOUBLE: return bson_iter_double(&element);
    case BSON_TYPE_BOOL: return bson_iter_bool(&element);
    case BSON_TYPE_DATE_TIME:
      return UtcText(UtcTime(std::chrono::milliseconds(bson_iter_date_time(&element))));
    case BSON_TYPE_NULL:
    case BSON_TYPE_UNDEFINED: return nullptr;
    default:
      // Harmless under a key that nobody reads, and of the wrong type for every field.
      return Json::binary({});
  }
}

void ReadDocument(const uint8_t* bytes, size_t length, bool isList, JsonBuilder& builder) {
  bson_t document;
  bson_iter_t element;
  // No bytes are copied, so they must outlive the loop. libbson demands that the length stored in
  // the bytes equals the one given and that the last byte is zero.
  ExpectWellFormed(bson_init_static(&document, bytes, length) && bson_iter_init(&element, &document));

  isList ? builder.OpenList() : builder.OpenObject();
  while (bson_iter_next(&element)) {
    builder.Key(CheckedText(bson_iter_key(&element), bson_iter_key_len(&element)));
    const bool holdsList = BSON_ITER_HOLDS_ARRAY(&element);
    if (holdsList || BSON_ITER_HOLDS_DOCUMENT(&element)) {
      const uint8_t* nested = nullptr;
      uint32_t nestedLength = 0;
      (holdsList ? bson_iter_array : bson_iter_document)(&element, &nestedLength, &nested);
      ReadDocument(nested, nestedLength, holdsList, builder);
    } else {
      builder.Add(PlainValue(element));
    }
  }
  // The loop also ends at a damaged element; only the error offset tells that from the regular
  // end.
  ExpectWellFormed(element.err_off == 0);
  builder.Close();
}

}  // namespace

std::string ToBson(const Json& save) {
  OwnedDocument owned;
  AppendChildren(owned.document, save, Place::Root);
  return std::string(reinterpret_cast<const char*>(bson_get_data(&owned.document)), owned.document.len);
}

Json FromBson(std::string_view bytes) {
  uint32_t length = 0;
  ExpectWellFormed(bytes.size() >= sizeof length);
  std::memcpy(&length, bytes.data(), sizeof length);
  length = BSON_UINT32_FROM_LE(length);
  // Bytes after the document are ignored, but fewer than it claims are an error: 05 00 00 00
  // claims 5 bytes, the shortest document there is.
  ExpectWellFormed(length <= bytes.size());

  JsonBuilder builder;
  ReadDocument(reinterpret_cast<const uint8_t*>(bytes.data()), length, /*isList=*/false, builder);
  return builder.TakeObject();
}

}  // namespace Corvane::Saves
