/*
 * Checks and copies the values of one table row. Each typed read goes through find, which yields
 * null once a fault is recorded, so the log names the first problem and not its consequences. A
 * failed read leaves its output untouched.
 */
#include "data/TableRow.h"

#include "engine/platform/Log.h"

// Keeps a reference, so the parsed document must outlive this object.
TableRow::TableRow(const rapidjson::Value& row) : row_(row) {
  if (!row_.IsObject()) fault_ = "the row is not an object";
}

const rapidjson::Value* TableRow::find(const char* key) {
  // Also keeps FindMember from being called on a row that is not an object.
  if (!ok()) return nullptr;
  auto member = row_.FindMember(key);
  if (member == row_.MemberEnd()) {
    fault_ = engine::formatString("key \"%s\" is missing", key);
    return nullptr;
  }
  return &member->value;
}

void TableRow::readInt(const char* key, int& out) {
  const rapidjson::Value* value = find(key);
  if (value == nullptr) return;
  // rapidjson keeps 1.0 and 1e2 as doubles and 2^31 as a wider int, so IsInt is exactly the rule.
  if (!value->IsInt()) {
    fault_ = engine::formatString("key \"%s\" is not a 32-bit integer", key);
    return;
  }
  out = value->GetInt();
}

void TableRow::readNumber(const char* key, double& out) {
  const rapidjson::Value* value = find(key);
  if (value == nullptr) return;
  if (!value->IsNumber()) {
    fault_ = engine::formatString("key \"%s\" is not a number", key);
    return;
  }
  out = value->GetDouble();
}

void TableRow::readText(const char* key, std::string& out) {
  const rapidjson::Value* value = find(key);
  if (value == nullptr) return;
  if (!value->IsString()) {
    fault_ = engine::formatString("key \"%s\" is not a string", key);
    return;
  }
  // The length is passed along so that a text with an embedded zero character is copied whole.
  out.assign(value->GetString(), value->GetStringLength());
}

void TableRow::fail(const std::string& fault) {
  if (ok()) fault_ = fault;
}
