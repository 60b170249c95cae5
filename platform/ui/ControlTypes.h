#pragma once

// Small value types shared by the controls: cursors, help kinds, mouse buttons, control styles
// and the results a modal form closes with.

#include <cstdint>

#include "core/Set.h"
#include "core/TypeInfo.h"

// A mouse cursor by the platform's numbers; form files write the named ones by name.
enum TCursor : std::int16_t {};
inline constexpr TCursor crDefault = TCursor{0};
inline constexpr TCursor crNone = TCursor{-1};
inline constexpr TCursor crArrow = TCursor{-2};
inline constexpr TCursor crCross = TCursor{-3};
inline constexpr TCursor crIBeam = TCursor{-4};
inline constexpr TCursor crSizeNESW = TCursor{-6};
inline constexpr TCursor crSizeNS = TCursor{-7};
inline constexpr TCursor crSizeNWSE = TCursor{-8};
inline constexpr TCursor crSizeWE = TCursor{-9};
inline constexpr TCursor crUpArrow = TCursor{-10};
inline constexpr TCursor crHourGlass = TCursor{-11};
inline constexpr TCursor crDrag = TCursor{-12};
inline constexpr TCursor crNoDrop = TCursor{-13};
inline constexpr TCursor crHSplit = TCursor{-14};
inline constexpr TCursor crVSplit = TCursor{-15};
inline constexpr TCursor crMultiDrag = TCursor{-16};
inline constexpr TCursor crSQLWait = TCursor{-17};
inline constexpr TCursor crNo = TCursor{-18};
inline constexpr TCursor crAppStart = TCursor{-19};
inline constexpr TCursor crHelp = TCursor{-20};
inline constexpr TCursor crHandPoint = TCursor{-21};
inline constexpr TCursor crSizeAll = TCursor{-22};

PUBLISH_IDENTS(TCursor, -32768, 32767, {"crDefault", 0}, {"crNone", -1}, {"crArrow", -2},
               {"crCross", -3}, {"crIBeam", -4}, {"crSizeNESW", -6}, {"crSizeNS", -7},
               {"crSizeNWSE", -8}, {"crSizeWE", -9}, {"crUpArrow", -10}, {"crHourGlass", -11},
               {"crDrag", -12}, {"crNoDrop", -13}, {"crHSplit", -14}, {"crVSplit", -15},
               {"crMultiDrag", -16}, {"crSQLWait", -17}, {"crNo", -18}, {"crAppStart", -19},
               {"crHelp", -20}, {"crHandPoint", -21}, {"crSizeAll", -22})

enum THelpType { htKeyword, htContext };
PUBLISH_ENUM(THelpType, {"htKeyword", htKeyword}, {"htContext", htContext})

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TControlStyleItem {
  csAcceptsControls,
  csCaptureMouse,  // keeps the mouse while a button is held, even outside the control
  csClickEvents,   // a press and release inside the control is a click
  csOpaque,        // paints every pixel of its area, so its parent need not erase under it
  csDoubleClicks,
  // A window that takes no place in its parent's tab order, so that it shifts no other child's
  // TabOrder: a mark a tool lays over the controls, say.
  csNoTabOrder,
};
using TControlStyle = TSet<TControlStyleItem>;

using TModalResult = std::int32_t;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;

using TTabOrder = std::int16_t;
