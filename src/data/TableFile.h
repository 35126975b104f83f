#pragma once
// Reads one data table file into a parsed document and says why a table is refused. Shared by
// the thirteen loaders so that they fail alike: a missing file is silent, anything else that is
// not a valid table logs what was wrong and then the loader's own error text.

#include <string>

#include <rapidjson/document.h>

class TableFile {
 public:
  // True with `document` holding an array root. False when the file is missing (no message),
  // unreadable, not JSON, or its root is not an array (logged).
  static bool read(const char* fileName, const char* errorText, rapidjson::Document& document);

  // Logs a refused row: its index and fault, then the loader's error text.
  static void rejectRow(const char* fileName, const char* errorText, size_t rowIndex, const std::string& fault);
};
