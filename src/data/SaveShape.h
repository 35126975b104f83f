#pragma once
// The layout of the save document "myDB.json" as the game reads it: every member with its type
// and array size, and the range of every value that has one. `DataBase` runs both checks once,
// when it reads the file, so the code that reads members afterwards can trust them.

#include <optional>
#include <string>

#include <rapidjson/document.h>

class SaveShape {
 public:
  // Deeper nesting than this, even in members the game does not know, makes the document
  // unusable: writing it back walks it recursively.
  static constexpr int MAX_DEPTH = 64;

  // The first member that is missing or of the wrong kind, as a path such as
  // "gamedata.equipVector[2].ID is not an integer"; empty when the document has the layout.
  static std::string findProblem(const rapidjson::Value& root);

  // Brings every value outside its range back into it, logging each one. The document must have
  // the layout. missionCount is the size of the mission table when it is known: the shown
  // mission is a position in that table.
  static void clampRanges(rapidjson::Value& root, std::optional<int> missionCount);
};
