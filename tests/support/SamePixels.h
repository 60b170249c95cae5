#pragma once

#include <gtest/gtest.h>

#include "graphics/Bitmap.h"

// Whether two pictures hold the same pixels, naming the first difference otherwise, so that a
// picture after a fault compares whole against a fresh one's.
inline ::testing::AssertionResult SamePixels(const TBitmap& got, const TBitmap& want) {
  if (got.Width() != want.Width() || got.Height() != want.Height())
    return ::testing::AssertionFailure() << "size " << got.Width() << " x " << got.Height()
                                         << ", expected " << want.Width() << " x "
                                         << want.Height();
  for (std::int32_t y = 0; y < got.Height(); ++y)
    for (std::int32_t x = 0; x < got.Width(); ++x)
      if (got.ScanLine(y)[x] != want.ScanLine(y)[x])
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << std::hex << got.ScanLine(y)[x]
               << ", expected " << want.ScanLine(y)[x];
  return ::testing::AssertionSuccess();
}
