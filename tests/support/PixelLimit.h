#pragma once

#include <cstdint>

#include "graphics/PixelBudget.h"

// Lowers the process's pixel budget to what is in use now plus room bytes, for one test, and puts
// the old limit back when it goes.
class TScopedPixelLimit {
 public:
  explicit TScopedPixelLimit(std::int64_t room) : FSaved(TPixelBudget::Process().Limit()) {
    TPixelBudget::Process().SetLimit(TPixelBudget::Process().InUse() + room);
  }
  ~TScopedPixelLimit() { TPixelBudget::Process().SetLimit(FSaved); }
  TScopedPixelLimit(const TScopedPixelLimit&) = delete;
  TScopedPixelLimit& operator=(const TScopedPixelLimit&) = delete;

 private:
  std::int64_t FSaved;
};
