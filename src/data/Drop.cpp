/*
 * Binds to a drop table record and rolls against it. dropInit() must succeed before isDrop() can;
 * a successful roll stores the index that getDropConfig() then uses.
 */
#include "data/Drop.h"

#include "data/DropLoad.h"
#include "data/RecordLookup.h"
#include "data/SharedHelpers.h"
#include "engine/platform/Log.h"

namespace {

const DropConfig NO_DROP{};

}  // namespace

bool Drop::dropInit(int id) {
  const DropBase* record = findRecordById(*DropLoad::getInstance(), id);
  if (!record) {
    engine::logWarning("drop.json has no table %d", id);
    return false;
  }
  record_ = record;
  return true;
}

int Drop::getDropID() const { return record_ ? record_->id : 0; }

int Drop::getDropCount() const { return record_ ? static_cast<int>(record_->dropArray.size()) : 0; }

bool Drop::isDrop() {
  int units = getRandom(0, 9);
  int tens = getRandom(0, 9);
  int hundreds = getRandom(0, 9);
  int roll = units + 10 * tens + 100 * hundreds;
  if (!record_) return false;
  for (size_t i = 0; i < record_->dropArray.size(); ++i) {
    // Thresholds are cumulative: with 300 and 500, draws of units 7, tens 4 and hundreds 3 give
    // 347, which fails the first and takes the second, so the second outcome has 200 chances in
    // 1000.
    if (roll < record_->dropArray[i][2]) {
      configIndex_ = static_cast<int>(i);
      dropFlag_ = true;
      return true;
    }
  }
  return false;
}

bool Drop::canSucceed() const {
  if (!record_) return false;
  for (const DropConfig& outcome : record_->dropArray) {
    if (outcome[2] > 0) return true;
  }
  return false;
}

const DropConfig& Drop::getDropConfig() const {
  if (!record_ || configIndex_ < 0) return NO_DROP;
  return record_->dropArray[static_cast<size_t>(configIndex_)];
}
