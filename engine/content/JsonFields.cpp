/*
 * Parses JSON text and reads typed fields out of one object, turning wrong input into a single
 * message. The getters look a key up through member(), check its type and range, and write the
 * output only once the value is accepted, readFloats excepted. Faults go through fail() into a
 * JsonFault shared by nested readers, so the first one wins, and readDocument logs it after the
 * reader is done.
 */
#include "engine/content/JsonFields.h"

#include <rapidjson/error/en.h>

#include <cmath>
#include <limits>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

// Both value and fault are kept as references, so the parsed document and the JsonFault have to
// outlive this object and those made from it by nested().
JsonFields::JsonFields(const rapidjson::Value& value, std::string path, JsonFault& fault)
    : value_(value), path_(std::move(path)), fault_(fault) {}

bool JsonFields::parseFile(const std::string& file, rapidjson::Document& document) {
  std::optional<std::string> text = FileUtils::getInstance().getStringFromFile(file);
  if (!text) {
    logError("%s: file not found", file.c_str());
    return false;
  }
  return parseText(*text, file, document);
}

bool JsonFields::parseText(const std::string& text, const std::string& file, rapidjson::Document& document) {
  // Iterative parsing: a deeply nested file must not exhaust the stack.
  document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
  if (document.HasParseError()) {
    logError("%s: malformed JSON at offset %zu: %s", file.c_str(), document.GetErrorOffset(),
             rapidjson::GetParseError_En(document.GetParseError()));
    return false;
  }
  return true;
}

void JsonFields::logFault(const std::string& file, const JsonFault& fault) {
  logError("%s: %s", file.c_str(), fault.message.c_str());
}

std::string JsonFields::indexPath(const std::string& arrayPath, size_t index) {
  return arrayPath + "[" + std::to_string(index) + "]";
}

// The object test comes first because RapidJSON's HasMember may only be called on an object.
bool JsonFields::has(const char* key) const { return value_.IsObject() && value_.HasMember(key); }

bool JsonFields::fail(const char* key, const std::string& message) {
  // Keeps the first message, as later faults are often just consequences of it.
  if (fault_.failed()) return false;
  // With path "root" and key "x" the message reads "root.x: missing"; an empty key blames "root"
  // itself.
  std::string where = key && *key ? childPath(key) : path_;
  fault_.message = where.empty() ? message : where + ": " + message;
  return false;
}

const rapidjson::Value* JsonFields::member(const char* key, bool required) {
  // A value that is not an object is a fault even for an optional key, whereas an absent optional
  // key gives null with no fault.
  if (!value_.IsObject()) {
    fail("", "expected an object");
    return nullptr;
  }
  auto it = value_.FindMember(key);
  if (it == value_.MemberEnd()) {
    if (required) fail(key, "missing");
    return nullptr;
  }
  return &it->value;
}

bool JsonFields::getString(const char* key, std::string& out, bool required) {
  const rapidjson::Value* v = member(key, required);
  // Null has two meanings here. An absent optional key returns true and leaves out untouched,
  // while a fault returns false, also one recorded earlier by another field.
  if (!v) return !fault_.failed();
  if (!v->IsString()) return fail(key, "expected a string");
  out.assign(v->GetString(), v->GetStringLength());
  return true;
}

bool JsonFields::getInt(const char* key, int& out, bool required) {
  const rapidjson::Value* v = member(key, required);
  if (!v) return !fault_.failed();
  if (v->IsInt()) {
    out = v->GetInt();
    return true;
  }
  // Editors sometimes write whole numbers as 3.0; anything else is a fault.
  if (v->IsDouble()) {
    double d = v->GetDouble();
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. 3.0 is accepted as 3, while 3.5 and 3e9 are faults.
    if (std::floor(d) == d && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) {
      out = static_cast<int>(d);
      return true;
    }
  }
  return fail(key, "expected an integer");
}

bool JsonFields::getFloat(const char* key, float& out, bool required) {
  const rapidjson::Value* v = member(key, required);
  if (!v) return !fault_.failed();
  if (!v->IsNumber()) return fail(key, "expected a number");
  double d = v->GetDouble();
  // Checked while still a double: 1e39 is a valid JSON number but exceeds the largest float, about
  // 3.4e38.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return fail(key, "number out of range");
  out = static_cast<float>(d);
  return true;
}

bool JsonFields::getBool(const char* key, bool& out) {
  const rapidjson::Value* v = member(key, false);
  if (!v) return !fault_.failed();
  if (!v->IsBool()) return fail(key, "expected true or false");
  out = v->GetBool();
  return true;
}

bool JsonFields::readFloats(const rapidjson::Value& value, float* out, size_t count) {
  if (!value.IsArray() || value.Size() != count) return false;
  for (rapidjson::SizeType i = 0; i < count; ++i) {
    if (!value[i].IsNumber()) return false;
    double d = value[i].GetDouble();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    // Entries are written as they are checked, so when a later one is bad the earlier ones have
    // already been replaced in out.
    out[i] = static_cast<float>(d);
  }
  return true;
}

bool JsonFields::getFloats(const char* key, float* out, size_t count, bool required) {
  const rapidjson::Value* v = member(key, required);
  if (!v) return !fault_.failed();
  if (!readFloats(*v, out, count)) return fail(key, "expected an array of " + std::to_string(count) + " numbers");
  return true;
}

const rapidjson::Value* JsonFields::getArray(const char* key, bool required) {
  const rapidjson::Value* v = member(key, required);
  // Both an absent key and a wrong type give null; callers tell them apart with failed(). The
  // comma expression records the fault and then yields null.
  return v && !v->IsArray() ? (fail(key, "expected an array"), nullptr) : v;
}

const rapidjson::Value* JsonFields::getObject(const char* key, bool required) {
  const rapidjson::Value* v = member(key, required);
  return v && !v->IsObject() ? (fail(key, "expected an object"), nullptr) : v;
}

}  // namespace engine
