#pragma once
// Finds the members of the save document's "gamedata" object that the inventory keeps in step
// with memory. Each answer is null when the document lacks the member or holds another kind of
// value there, so a writer can skip that kind and still save the rest.

#include <rapidjson/document.h>

class SaveAccess {
 public:
  // "gamedata" -> key, or null.
  static rapidjson::Value* gameDataMember(const char* key);
  // "gamedata" -> key when it is an array, or null.
  static rapidjson::Value* gameDataArray(const char* key);
  // The save array of the stacks of a GoodsType 1..3 ("gemVector", "itemVector", "chipVector");
  // null for any other type or when the member is not an array.
  static rapidjson::Value* goodsArray(int goodsType);
  static const char* goodsKey(int goodsType);
  // An entry [id, count] of a stack array, or [id, level] of a skill array: two ints.
  static bool isIntPair(const rapidjson::Value& entry);
  // The save entry of the equipment piece (ID, markID) in "equipVector", or null.
  static rapidjson::Value* equipEntry(int equipId, int markID);
  // Reads an int member of an object; false when it is absent or not an int.
  static bool readInt(const rapidjson::Value& object, const char* key, int& out);
};
