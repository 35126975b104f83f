#pragma once
// Typed reads of one row of a data table. A row must be an object holding every key of its
// table with the table's JSON type: an int key a number written without fraction or exponent
// that fits 32 bits, a number key any JSON number, a text key a string. The first fault is
// remembered and later reads become no-ops, so a loader reads all its keys and asks once.

#include <string>

#include <rapidjson/document.h>

class TableRow {
 public:
  explicit TableRow(const rapidjson::Value& row);

  void readInt(const char* key, int& out);
  void readNumber(const char* key, double& out);
  void readText(const char* key, std::string& out);

  // Marks the row invalid for a reason of the table's own (a value out of its range).
  void fail(const std::string& fault);

  bool ok() const { return fault_.empty(); }
  // What was wrong with the row, for the log; empty while the row is fine.
  const std::string& fault() const { return fault_; }

 private:
  const rapidjson::Value* find(const char* key);

  const rapidjson::Value& row_;
  std::string fault_;
};
