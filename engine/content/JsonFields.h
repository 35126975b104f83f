#pragma once
// Typed, path-aware access to one JSON object of a content file. The armature, layout and decor
// readers use it so that every wrong type or bad value is reported once, as "where: what", and
// the reader can stop at the first fault. Missing keys leave the output at its default.

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <utility>

namespace engine {

// The first fault found while reading one file; later faults are ignored.
struct JsonFault {
  std::string message;
  bool failed() const { return !message.empty(); }
};

class JsonFields {
 public:
  // `value` must outlive this object. `path` names it in messages ("root.children[2]").
  JsonFields(const rapidjson::Value& value, std::string path, JsonFault& fault);

  // Parses a whole file as JSON (the name goes through the asset search path). On a missing
  // file or a syntax error logs one line naming the file and returns false.
  static bool parseFile(const std::string& file, rapidjson::Document& document);
  // The same for text already in memory; `file` only names it in the message.
  static bool parseText(const std::string& text, const std::string& file, rapidjson::Document& document);

  // Fields of a nested value that report into the same fault.
  JsonFields nested(const rapidjson::Value& value, std::string path) const { return {value, std::move(path), fault_}; }
  bool failed() const { return fault_.failed(); }

  // Parses a file (or text) and hands the top of the document to `read(top, out)`, which fills
  // `out` and records faults in `top`. A parse fault or a recorded fault logs one line naming the
  // file and gives nullopt.
  template <typename T, typename Read>
  static std::optional<T> readFile(const std::string& file, Read read) {
    rapidjson::Document document;
    if (!parseFile(file, document)) return std::nullopt;
    return readDocument<T>(document, file, read);
  }
  template <typename T, typename Read>
  static std::optional<T> readText(const std::string& text, const std::string& file, Read read) {
    rapidjson::Document document;
    if (!parseText(text, file, document)) return std::nullopt;
    return readDocument<T>(document, file, read);
  }

  bool isObject() const { return value_.IsObject(); }
  bool has(const char* key) const;
  const std::string& path() const { return path_; }
  std::string childPath(const char* key) const { return path_.empty() ? std::string(key) : path_ + "." + key; }
  static std::string indexPath(const std::string& arrayPath, size_t index);

  // Each getter returns false (and records the fault) when the key is present with a wrong type
  // or, for `required`, when it is absent.
  bool getString(const char* key, std::string& out, bool required = false);
  bool getInt(const char* key, int& out, bool required = false);
  bool getFloat(const char* key, float& out, bool required = false);
  bool getBool(const char* key, bool& out);
  // An array of exactly `count` numbers.
  bool getFloats(const char* key, float* out, size_t count, bool required = false);
  // Null when absent (not a fault unless required) or not an array (a fault).
  const rapidjson::Value* getArray(const char* key, bool required = false);
  const rapidjson::Value* getObject(const char* key, bool required = false);

  // Records "path.key: message" (or "path: message" for an empty key; just the message at the
  // top of the document) and returns false.
  bool fail(const char* key, const std::string& message);

  // Reads a number array of exactly `count` entries from an arbitrary value.
  static bool readFloats(const rapidjson::Value& value, float* out, size_t count);

 private:
  template <typename T, typename Read>
  static std::optional<T> readDocument(const rapidjson::Document& document, const std::string& file, Read& read) {
    JsonFault fault;
    JsonFields top(document, "", fault);
    T out{};
    read(top, out);
    if (fault.failed()) {
      logFault(file, fault);
      return std::nullopt;
    }
    return out;
  }
  static void logFault(const std::string& file, const JsonFault& fault);

  const rapidjson::Value* member(const char* key, bool required);

  const rapidjson::Value& value_;
  std::string path_;
  JsonFault& fault_;
};

}  // namespace engine
