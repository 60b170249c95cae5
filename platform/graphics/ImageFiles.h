#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "PixelBudget.h"

class TBitmap;

// PNG reading and writing for bitmaps. Reading raises EReadError for data that is not a PNG image,
// is truncated, or is larger than kMaxImagePixels, and EOutOfResources when the process's pixel
// budget cannot take the decoded picture; writing raises Exception when the file cannot be
// written.

std::vector<std::uint8_t> EncodePNG(const TBitmap& bitmap);
void DecodePNG(std::span<const std::uint8_t> data, TBitmap& bitmap);
void SaveToPNGFile(const TBitmap& bitmap, const std::string& path);
void LoadFromPNGFile(const std::string& path, TBitmap& bitmap);
