#pragma once

#include <string>
#include <vector>

#include "Event.h"
#include "Persistent.h"

// A list of strings, stored in form files as a list (a memo's lines).
class TStrings : public TPersistent {
  DECLARE_CLASS(TStrings)
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  const std::string& Strings(int index) const { return FItems.at(static_cast<std::size_t>(index)); }
  void SetStrings(int index, const std::string& s);
  int Add(const std::string& s);
  void Insert(int index, const std::string& s);
  void Delete(int index);
  void Clear();
  int IndexOf(const std::string& s) const;
  const std::vector<std::string>& Items() const { return FItems; }
  void SetItems(std::vector<std::string> items);

  // The lines joined with line breaks, each line ending in one; SetText splits at "\n",
  // "\r\n" or "\r".
  std::string Text() const;
  void SetText(const std::string& text);

  void Assign(const TPersistent* source) override;
  TStoredForm StoredForm() const override { return TStoredForm::sfStrings; }
  std::vector<std::string> GetStoredStrings() const override { return FItems; }
  void SetStoredStrings(const std::vector<std::string>& items) override { SetItems(items); }

  TNotifyEvent OnChange;

 protected:
  virtual void Changed();

 private:
  std::vector<std::string> FItems;
};

using TStringList = TStrings;
