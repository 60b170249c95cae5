/*
 * Keeps an ordered vector of strings and raises OnChange after each change. Insert and Delete
 * check the index and raise EInvalidOperation, while SetStrings goes through at() and raises
 * std::out_of_range.
 */
#include "Strings.h"

#include <algorithm>

#include "Exceptions.h"

PUBLISH_CLASS(TStrings, TPersistent)

void TStrings::SetStrings(int index, const std::string& s) {
  FItems.at(static_cast<std::size_t>(index)) = s;
  Changed();
}

int TStrings::Add(const std::string& s) {
  FItems.push_back(s);
  Changed();
  return Count() - 1;
}

void TStrings::Insert(int index, const std::string& s) {
  // An index equal to Count is accepted and appends.
  if (index < 0 || index > Count()) throw EInvalidOperation("List index out of bounds");
  FItems.insert(FItems.begin() + index, s);
  Changed();
}

void TStrings::Delete(int index) {
  if (index < 0 || index >= Count()) throw EInvalidOperation("List index out of bounds");
  FItems.erase(FItems.begin() + index);
  Changed();
}

void TStrings::Clear() {
  // Clearing an empty list raises no OnChange.
  if (FItems.empty()) return;
  FItems.clear();
  Changed();
}

int TStrings::IndexOf(const std::string& s) const {
  auto it = std::find(FItems.begin(), FItems.end(), s);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TStrings::SetItems(std::vector<std::string> items) {
  FItems = std::move(items);
  Changed();
}

std::string TStrings::Text() const {
  std::string text;
  for (const std::string& s : FItems) text += s + "\n";
  return text;
}

void TStrings::SetText(const std::string& text) {
  std::vector<std::string> items;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      items.push_back(line);
      line.clear();
      // A \r followed by \n counts as one break, so "a\r\nb" gives "a" and "b" with no empty line
      // between them.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  // A trailing break adds no empty item: "a\nb\n" gives two items. "a\n\nb" still keeps the empty
  // middle line.
  if (!line.empty()) items.push_back(line);
  SetItems(std::move(items));
}

void TStrings::Assign(const TPersistent* source) {
  // Another TStrings has its items copied directly through SetItems, which raises OnChange once.
  if (auto* s = dynamic_cast<const TStrings*>(source)) {
    SetItems(s->FItems);
    return;
  }
  TPersistent::Assign(source);
}

void TStrings::Changed() {
  if (OnChange) OnChange(this);
}
