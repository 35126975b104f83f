#pragma once
// The player's progress: the save document "myDB.json" of the writable directory, held in memory
// as a parsed JSON document. Every writer edits it in place by key and then calls upDataDB(),
// which rewrites the whole file; the title screen reads it once at start with initDB().
// While a frame runs, the changes of that frame are written once, before the frame ends.

#include <optional>
#include <string>

#include <rapidjson/document.h>

class DataBase : public rapidjson::Document {
 public:
  // The one document; empty (null) until initDB() or writeRawData().
  static DataBase* getInstance();

  // Reads and checks the save file, after removing temporary files that killed writers left. A
  // file that is missing, does not parse or lacks the layout gives the new-game document, written
  // at once; a bad file is first kept under a name of its own ("myDB.json.bad", then
  // "myDB.json.bad.1", ...). When it cannot be kept it stays where it is, and the new game
  // plays without being saved. Values out of range are clamped in memory. The shown mission is
  // clamped to the mission table, which is loaded for it.
  void initDB();
  // The same with the mission table's size given (nullopt: unknown, that value is not bounded).
  void initDB(std::optional<int> missionCount);

  // Makes the document the new-game document and writes it.
  bool writeRawData();
  // Rewrites the file with the whole document now; false (and logged) when it could not be
  // written, the document in memory stays as it is. Nothing is written before the document
  // exists, nor over an unusable save that could not be kept aside.
  bool writeDB();
  // The save every writer calls after an edit. Outside a frame it is writeDB(); during a frame it
  // marks the document changed and returns true, and the frame's end writes it once.
  bool upDataDB();

  // Appends one piece to "gamedata"."equipVector"; does not save. effectDisc is not stored:
  // nothing reads it back, and the entry's "effectDisc" is the number 0.
  void addEquip(bool isVisible, int equip_lv, int equip_num, int ID, int markID, int effectID, int effectValue,
                const std::string& effectDisc);
  // Appends [id, count] to the stacks of GoodsType 1 (gems), 2 (items) or 3 (chips); any other
  // type changes nothing. Does not save.
  void addGoods(int goodsType, int id, int count);

  // The document as compact JSON text, members in stored order, with no trailing newline.
  std::string serialize() const;
  // The save file, and the first name under which an unusable one is kept, in the writable
  // directory.
  static std::string savePath();
  static std::string badSavePath();

 private:
  DataBase() = default;
  void buildNewGame();
  // False (logged) when the file could not be moved aside.
  bool keepBadFile(const std::string& path) const;
  void playWithoutSaving();

  bool unsavedChange_ = false;
  // The end of the running frame will write the document.
  bool writeQueued_ = false;
  // Set when an unusable save could not be kept aside: the file is never written over.
  bool fileLeftInPlace_ = false;
};
