#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Object.h"

// How a form file holds a nested object: its published properties one by one (a font), a list
// of strings (a memo's lines) or a block of binary data (a picture).
enum class TStoredForm { sfProperties, sfStrings, sfBinary };

// An object that can be assigned from another and stored in a form file.
class TPersistent : public TObject {
  DECLARE_CLASS(TPersistent)
 public:
  // Copies the state of source. A null source, or one of a class that cannot be assigned,
  // raises EConvertError and leaves this object as it was.
  virtual void Assign(const TPersistent* source);

  virtual TStoredForm StoredForm() const { return TStoredForm::sfProperties; }
  // For sfStrings objects.
  virtual std::vector<std::string> GetStoredStrings() const { return {}; }
  virtual void SetStoredStrings(const std::vector<std::string>&) {}
  // For sfBinary objects. SetStoredBinary raises EReadError for data it cannot take.
  virtual std::vector<std::uint8_t> GetStoredBinary() const { return {}; }
  virtual void SetStoredBinary(std::span<const std::uint8_t>) {}

 protected:
  // Called by Assign when this class does not know the source's: lets the source copy itself
  // into dest. The default raises EConvertError.
  virtual void AssignTo(TPersistent* dest) const;
};
