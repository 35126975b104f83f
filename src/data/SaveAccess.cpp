/*
 * Looks up values in the loaded save document step by step, checking the kind of each one before
 * going deeper. The array lookups all pass through gameDataMember, and equipEntry then compares
 * entries with the help of readInt. The pointers handed out lead into the document itself, so
 * writes through them change it, and they should not be kept across changes to its structure.
 */
#include "data/SaveAccess.h"

#include "data/DataBase.h"
#include "data/GoodsType.h"

rapidjson::Value* SaveAccess::gameDataMember(const char* key) {
  DataBase* document = DataBase::getInstance();
  if (!document->IsObject()) return nullptr;
  auto gamedata = document->FindMember("gamedata");
  if (gamedata == document->MemberEnd() || !gamedata->value.IsObject()) return nullptr;
  auto member = gamedata->value.FindMember(key);
  if (member == gamedata->value.MemberEnd()) return nullptr;
  return &member->value;
}

rapidjson::Value* SaveAccess::gameDataArray(const char* key) {
  rapidjson::Value* member = gameDataMember(key);
  return member && member->IsArray() ? member : nullptr;
}

const char* SaveAccess::goodsKey(int goodsType) {
  switch (goodsType) {
    case GOODS_TYPE_GEM:
      return "gemVector";
    case GOODS_TYPE_ITEM:
      return "itemVector";
    case GOODS_TYPE_CHIP:
      return "chipVector";
    default:
      return nullptr;
  }
}

rapidjson::Value* SaveAccess::goodsArray(int goodsType) {
  const char* key = goodsKey(goodsType);
  // An unknown type has no key, and a null key must not reach the member search.
  return key ? gameDataArray(key) : nullptr;
}

bool SaveAccess::isIntPair(const rapidjson::Value& entry) {
  return entry.IsArray() && entry.Size() >= 2 && entry[0].IsInt() && entry[1].IsInt();
}

rapidjson::Value* SaveAccess::equipEntry(int equipId, int markID) {
  rapidjson::Value* pieces = gameDataArray("equipVector");
  if (!pieces) return nullptr;
  // Entries that lack either number are skipped, and the first match wins.
  for (auto& piece : pieces->GetArray()) {
    int id = 0;
    int mark = 0;
    if (readInt(piece, "ID", id) && readInt(piece, "markID", mark) && id == equipId && mark == markID) return &piece;
  }
  return nullptr;
}

// Leaves out untouched on failure. A value such as 1.5 or 2147483648 is not an int and is refused.
bool SaveAccess::readInt(const rapidjson::Value& object, const char* key, int& out) {
  if (!object.IsObject()) return false;
  auto member = object.FindMember(key);
  if (member == object.MemberEnd() || !member->value.IsInt()) return false;
  out = member->value.GetInt();
  return true;
}
