/*
 * Splits CSV text into records with a cursor that moves through the text and counts its lines.
 * `TakeRecord` chooses the quoted or the plain reader by a cell's first character, then deals with
 * whatever ended the cell. A mistake travels as `std::invalid_argument` to `Read`, which reports
 * it and skips the rest of that line.
 */
#include "framework/core/localization/csv_reader.h"

#include <stdexcept>

namespace Corvane {
namespace {

bool StartsWithLineBreak(std::string_view text) { return text.starts_with('\r') || text.starts_with('\n'); }

/// Takes "\r\n", "\r" or "\n" off the front, if it is there.
bool TakeLineBreak(std::string_view& rest) {
  if (!StartsWithLineBreak(rest)) return false;
  // The pair is tested first, so that "\r\n" counts as one line and not two.
  rest.remove_prefix(rest.starts_with("\r\n") ? 2 : 1);
  return true;
}

}  // namespace

std::vector<CsvReader::Record> CsvReader::Read(std::string_view contents,
                                               const MistakeHandler& onMistake) const {
  std::vector<Record> records;
  for (Cursor at{contents}; !at.rest.empty();) {
    // Kept apart from the cursor, whose line moves on when a quoted cell spans several.
    const int line = at.line;
    try {
      if (Row cells = TakeRecord(at); !cells.empty()) records.push_back({std::move(cells), line});
    } catch (const std::invalid_argument& mistake) {
      if (onMistake) onMistake(at.line, mistake.what());
      // On a last line without a break the search gives `npos`, which `std::min` cuts down to what
      // is left.
      at.rest.remove_prefix(std::min(at.rest.find_first_of("\r\n"), at.rest.size()));
      if (TakeLineBreak(at.rest)) ++at.line;
    }
  }
  return records;
}

CsvReader::Row CsvReader::TakeRecord(Cursor& at) const {
  Row cells;
  while (true) {
    // For example, `a,"b ""c""",,` gives `a`, `b "c"` and two empty cells, which are dropped
    // below.
    cells.push_back(at.rest.starts_with(config.quotationMark) ? TakeQuotedCell(at) : TakePlainCell(at));
    if (at.rest.starts_with(config.delimiter)) {
      at.rest.remove_prefix(1);
      continue;
    }
    // Only a quoted cell can lead here, as a plain one runs up to a delimiter, a line break or the
    // end.
    if (!at.rest.empty() && !StartsWithLineBreak(at.rest)) {
      throw std::invalid_argument("there is text after the closing quotation mark of a cell");
    }
    if (TakeLineBreak(at.rest)) ++at.line;
    break;
  }
  while (!cells.empty() && cells.back().empty()) cells.pop_back();
  return cells;
}

std::string CsvReader::TakeQuotedCell(Cursor& at) const {
  const Cursor opening = at;
  std::string cell;
  at.rest.remove_prefix(1);
  while (true) {
    if (at.rest.empty()) {
      // The search has used up the whole text. Going back to the opening mark costs only that
      // line, and the records after it are still read.
      at = opening;
      throw std::invalid_argument("the quotation that begins here is never closed");
    }
    if (TakeLineBreak(at.rest)) {
      ++at.line;
      cell += '\n';
      continue;
    }
    const char letter = at.rest.front();
    at.rest.remove_prefix(1);
    if (letter != config.quotationMark) {
      cell += letter;
    } else if (at.rest.starts_with(config.quotationMark)) {
      at.rest.remove_prefix(1);
      cell += letter;
    } else {
      return cell;
    }
  }
}

std::string CsvReader::TakePlainCell(Cursor& at) const {
  const std::string ends{config.delimiter, '\r', '\n'};
  const std::string_view cell = at.rest.substr(0, at.rest.find_first_of(ends));
  if (cell.find(config.quotationMark) != std::string_view::npos) {
    throw std::invalid_argument("a quotation mark is in a cell that does not begin with one");
  }
  at.rest.remove_prefix(cell.size());
  return std::string(cell);
}

}  // namespace Corvane
