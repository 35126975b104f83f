/*
 * Opens, parses and checks a table file before any row is looked at, and words the log messages
 * for a refusal. The checks run from existence to reading, syntax and root type, and the first
 * that fails ends the read.
 */
#include "data/TableFile.h"

#include <rapidjson/error/en.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace {

void refuse(const char* errorText, const std::string& reason) {
  engine::logWarning("%s", reason.c_str());
  engine::logError("%s", errorText);
}

}  // namespace

bool TableFile::read(const char* fileName, const char* errorText, rapidjson::Document& document) {
  engine::FileUtils& files = engine::FileUtils::getInstance();
  // Asked first, since a missing file must return without a message while an unreadable one is
  // logged.
  if (!files.isFileExist(fileName)) return false;
  std::optional<std::string> text = files.getStringFromFile(fileName);
  if (!text) {
    refuse(errorText, engine::formatString("%s: the file cannot be read", fileName));
    return false;
  }
  // Iterative, so that deep nesting in the file cannot exhaust the stack.
  document.Parse<rapidjson::kParseIterativeFlag>(text->data(), text->size());
  if (document.HasParseError()) {
    refuse(errorText, engine::formatString("%s: %s (offset %zu)", fileName, rapidjson::GetParseError_En(document.GetParseError()),
                                           document.GetErrorOffset()));
    return false;
  }
  // TableLoad calls Size() and indexes the document right after a true result, which rapidjson
  // allows on an array only.
  if (!document.IsArray()) {
    refuse(errorText, engine::formatString("%s: the root is not an array", fileName));
    return false;
  }
  return true;
}

void TableFile::rejectRow(const char* fileName, const char* errorText, size_t rowIndex, const std::string& fault) {
  refuse(errorText, engine::formatString("%s: row %zu: %s", fileName, rowIndex, fault.c_str()));
}
