#pragma once

#include <cstdint>
#include <span>
#include <string>

class TBitmap;

// Reading of uncompressed BMP images (the 40-byte or longer info header, 1, 4, 8, 24 or 32 bits a
// pixel, bottom-up or top-down rows, a palette of up to 2^depth entries). Compressed images,
// bit-field masks and the old 12-byte header are refused. Data that is not a BMP image, is
// truncated, names a colour past its palette or is larger than kMaxImagePixels raises EReadError
// and leaves the bitmap as it was; a picture the process's pixel budget cannot take raises
// EOutOfResources.
void DecodeBMP(std::span<const std::uint8_t> data, TBitmap& bitmap);

// Reads a picture file, PNG or BMP by its first bytes.
void DecodePicture(std::span<const std::uint8_t> data, TBitmap& bitmap);
void LoadPictureFromFile(const std::string& path, TBitmap& bitmap);
