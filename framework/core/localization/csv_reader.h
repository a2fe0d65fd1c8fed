#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

struct CsvConfig {
  char delimiter = ',';
  char quotationMark = '"';
};

/// A quoted cell may hold delimiters, doubled quotation marks and line breaks, which become "\n". Empty
/// cells at the end of a row are dropped, as are rows left with no cell.
///
/// A record that breaks the rules is left out whole, and the line of the mistake is reported: a quotation
/// that is never closed, text after a closing quotation mark, or a quotation mark in a cell that does not
/// begin with one. Reading goes on at the next line.
class CsvReader {
 public:
  using Row = std::vector<std::string>;
  struct Record {
    Row cells;
    /// Where it begins, counted from 1.
    int line = 0;
  };
  using MistakeHandler = std::function<void(int line, std::string_view problem)>;

  explicit CsvReader(CsvConfig config = {}) : config(config) {}

  std::vector<Record> Read(std::string_view contents, const MistakeHandler& onMistake = {}) const;

 private:
  struct Cursor {
    std::string_view rest;
    int line = 1;
  };

  /// Takes a record off the front, with its line break. One that breaks the rules throws its problem, and
  /// leaves `at` on the line of the mistake.
  Row TakeRecord(Cursor& at) const;
  // These two take their cell off the front, and leave what ends it.
  std::string TakeQuotedCell(Cursor& at) const;
  std::string TakePlainCell(Cursor& at) const;

  CsvConfig config;
};

}  // namespace Corvane
