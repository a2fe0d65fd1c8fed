#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

struct CsvConfig {
  char delimiter = ',';
  char quotationMark = '"';
};

/// A quoted cell may hold delimiters, doubled quotation marks and line breaks, which become "\n". Empty
/// cells at the end of a row are dropped, as are rows left with no cell and a last record whose quotation
/// is never closed.
class CsvReader {
 public:
  using Row = std::vector<std::string>;

  explicit CsvReader(CsvConfig config = {}) : config(config) {}

  std::vector<Row> Read(std::string_view contents) const;

 private:
  Row ReadRow(std::string_view record) const;
  // These two take their cell and its delimiter off the front of `rest`.
  std::string TakePlainCell(std::string_view& rest) const;
  std::string TakeQuotedCell(std::string_view& rest) const;

  CsvConfig config;
};

}  // namespace Corvane
