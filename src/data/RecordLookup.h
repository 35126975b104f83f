#pragma once
// Records are found the way every user of the tables finds them: walk the loader's list from
// the first record and take the first whose "id" matches.

template <class Load>
auto findRecordById(const Load& load, int id) -> decltype(load.at(0)) {
  for (const auto& record : load) {
    if (record->id == id) return record.get();
  }
  return nullptr;
}
