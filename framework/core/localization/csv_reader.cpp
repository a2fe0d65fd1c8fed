#include "framework/core/localization/csv_reader.h"

#include <algorithm>

namespace Corvane {
namespace {

std::string_view TakeLine(std::string_view& rest) {
  const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
  rest.remove_prefix(line.size());
  if (rest.starts_with('\r')) rest.remove_prefix(1);
  if (rest.starts_with('\n')) rest.remove_prefix(1);
  return line;
}

char TakeLetter(std::string_view& rest) {
  const char letter = rest.front();
  rest.remove_prefix(1);
  return letter;
}

}  // namespace

std::vector<CsvReader::Row> CsvReader::Read(std::string_view contents) const {
  std::vector<Row> rows;
  std::string record;
  bool isInQuotes = false;
  while (!contents.empty()) {
    const std::string_view line = TakeLine(contents);
    record += line;
    if (std::ranges::count(line, config.quotationMark) % 2 == 1) isInQuotes = !isInQuotes;
    if (isInQuotes) {
      record += '\n';
      continue;
    }
    if (Row row = ReadRow(record); !row.empty()) rows.push_back(std::move(row));
    record.clear();
  }
  return rows;
}

CsvReader::Row CsvReader::ReadRow(std::string_view record) const {
  Row row;
  while (!record.empty()) {
    row.push_back(record.starts_with(config.quotationMark) ? TakeQuotedCell(record) : TakePlainCell(record));
  }
  while (!row.empty() && row.back().empty()) row.pop_back();
  return row;
}

std::string CsvReader::TakePlainCell(std::string_view& rest) const {
  const std::string cell(rest.substr(0, rest.find(config.delimiter)));
  rest.remove_prefix(std::min(cell.size() + 1, rest.size()));
  return cell;
}

std::string CsvReader::TakeQuotedCell(std::string_view& rest) const {
  std::string cell;
  rest.remove_prefix(1);
  while (!rest.empty()) {
    char letter = TakeLetter(rest);
    if (letter == config.quotationMark) {
      if (rest.empty()) break;
      letter = TakeLetter(rest);
      if (letter == config.delimiter) break;
    }
    cell += letter;
  }
  return cell;
}

}  // namespace Corvane
