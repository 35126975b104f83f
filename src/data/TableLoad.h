#pragma once
// What the thirteen table loaders share: the records of one table in file order, owned for the
// whole run, and the load that fills them once. A table is taken whole or not at all: one bad
// row leaves the loader empty and not loaded, so the next load tries the file again. Users walk
// the loader as the list of its records and take the first record whose id matches.

#include <memory>
#include <vector>

#include "data/TableFile.h"
#include "data/TableRow.h"

template <class Record>
class TableLoad {
 public:
  using RecordList = std::vector<std::unique_ptr<Record>>;

  TableLoad(const TableLoad&) = delete;
  TableLoad& operator=(const TableLoad&) = delete;

  size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  // The record at a file position, or null past the end.
  const Record* at(size_t index) const { return index < records_.size() ? records_[index].get() : nullptr; }
  typename RecordList::const_iterator begin() const { return records_.begin(); }
  typename RecordList::const_iterator end() const { return records_.end(); }

  bool isLoaded() const { return loaded_; }

  // Releases the records (pointers to them become invalid) so that the next load reads again.
  void clearJson() {
    records_.clear();
    loaded_ = false;
  }

 protected:
  // Reads the keys of one row into a zeroed record and runs the column parsers; returns row.ok().
  using RowReader = bool (*)(TableRow& row, Record& record);
  // Told the file position of each row once it is read and kept.
  using RowRead = void (*)(size_t rowIndex);

  TableLoad(const char* fileName, const char* errorText) : fileName_(fileName), errorText_(errorText) {}
  ~TableLoad() = default;

  bool loadTable(RowReader readRow, RowRead rowRead = nullptr) {
    if (loaded_) return true;
    rapidjson::Document document;
    if (!TableFile::read(fileName_, errorText_, document)) return false;
    RecordList rows;
    rows.reserve(document.Size());
    for (rapidjson::SizeType i = 0; i < document.Size(); ++i) {
      TableRow row(document[i]);
      auto record = std::make_unique<Record>();
      if (!row.ok() || !readRow(row, *record)) {
        TableFile::rejectRow(fileName_, errorText_, i, row.fault());
        return false;
      }
      rows.push_back(std::move(record));
      if (rowRead) rowRead(i);
    }
    records_ = std::move(rows);
    loaded_ = true;
    return true;
  }

 private:
  const char* fileName_;
  const char* errorText_;
  RecordList records_;
  bool loaded_ = false;
};
