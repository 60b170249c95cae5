/*
 * Installs itself as the accessible listener when constructed and reinstates the previous listener
 * when destroyed. While it lives, it stores each event as a control, kind and child entry, and
 * Count tallies them.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "ui/AccessibleListener.h"
#include "ui/Control.h"

// A provider's view of the announcements: who announced what, in order, while it lives.
struct TAccessibleRecorder final : TAccessibleListener {
  struct TEntry {
    TControl* Control;
    TAccessibleEventKind Kind;
    TControl* Child;
  };
  std::vector<TEntry> Entries;
  // Initialising this member installs the recorder. Recorders therefore nest, with each one
  // restoring the listener it replaced.
  TAccessibleListener* Previous = SetAccessibleListener(this);
  ~TAccessibleRecorder() override { SetAccessibleListener(Previous); }
  void AccessibleEvent(TControl& c, TAccessibleEventKind kind, TControl* child) override {
    Entries.push_back({&c, kind, child});
  }
  int Count(const TControl* c, TAccessibleEventKind kind) const {
    int n = 0;
    // The bool adds 0 or 1 per entry.
    for (const TEntry& e : Entries) n += e.Control == c && e.Kind == kind;
    return n;
  }
};

inline TAccessibleDescription DescribeForReader(const TControl& c) {
  TAccessibleDescription d;
  c.DescribeAccessible(d);
  return d;
}

inline TAccessibleText TextForReader(const TControl& c) {
  TAccessibleText t;
  EXPECT_TRUE(c.AccessibleText(t)) << c.Name();
  return t;
}
