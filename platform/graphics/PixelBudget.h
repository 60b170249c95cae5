#pragma once

#include <cstdint>
#include <string>

// The most pixels one surface may hold, whatever asks for it: a bitmap, a window's surface, a
// decoded picture. 64 Mi pixels are 256 MiB at four bytes a pixel.
inline constexpr std::int64_t kMaxImagePixels = 64 * 1024 * 1024;

// The pixel memory of the whole process. Every owner of pixels (bitmaps, window surfaces,
// decoded pictures, the painter's saved pixels) reserves their bytes here before allocating
// them and gives them back when it frees them, so that no set of objects a form file asks for
// can together take more than the limit. A reservation that would pass the limit, or a surface
// larger than kMaxImagePixels, raises EOutOfResources before anything is allocated.
class TPixelBudget {
 public:
  // Holds bytes of a budget until it is destroyed, reset or assigned over. Moving hands them on.
  class TReservation {
   public:
    TReservation() = default;
    ~TReservation() { Reset(); }
    TReservation(TReservation&& other) noexcept : FBudget(other.FBudget), FBytes(other.FBytes) {
      other.FBudget = nullptr;
      other.FBytes = 0;
    }
    TReservation& operator=(TReservation&& other) noexcept;
    TReservation(const TReservation&) = delete;
    TReservation& operator=(const TReservation&) = delete;

    std::int64_t Bytes() const { return FBytes; }
    void Reset();

   private:
    friend class TPixelBudget;
    TReservation(TPixelBudget* budget, std::int64_t bytes) : FBudget(budget), FBytes(bytes) {}

    TPixelBudget* FBudget = nullptr;
    std::int64_t FBytes = 0;
  };

  // Enough for the demo, the tests and a benchmark gauge of 4000 x 500 many times over, while a
  // hostile file stays well under a gigabyte.
  static constexpr std::int64_t kDefaultLimit = std::int64_t{512} * 1024 * 1024;

  explicit TPixelBudget(std::int64_t limit = kDefaultLimit) : FLimit(limit) {}
  TPixelBudget(const TPixelBudget&) = delete;
  TPixelBudget& operator=(const TPixelBudget&) = delete;

  // The budget that every pixel owner of the process draws on.
  static TPixelBudget& Process();

  std::int64_t Limit() const { return FLimit; }
  // A lower limit refuses the next reservation that passes it; what is reserved stays.
  void SetLimit(std::int64_t bytes) { FLimit = bytes; }
  std::int64_t InUse() const { return FInUse; }

  // Reserves the pixels of copies surfaces of w x h. what names the surface in the message of
  // the EOutOfResources raised for a negative size, one past kMaxImagePixels or one past the
  // limit ("a bitmap", "a window").
  TReservation Reserve(std::int32_t w, std::int32_t h, const std::string& what, int copies = 1);
  // Raises as Reserve would for the size alone, for surfaces that someone else allocates.
  static void CheckSize(std::int32_t w, std::int32_t h, const std::string& what);

 private:
  void Release(std::int64_t bytes) { FInUse -= bytes; }

  std::int64_t FLimit;
  std::int64_t FInUse = 0;
};
