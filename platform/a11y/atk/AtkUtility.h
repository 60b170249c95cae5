#pragma once

#include <atk/atk.h>

#include <functional>

// ATK's utility object as this program supplies it in place of a toolkit: the root, the
// toolkit's name, and the global event listeners that the bridge installs, which become
// emission hooks on the signals they name.
void InstallAtkUtility();

// Runs then, once, when the bridge starts to listen for windows' activation: it asks the
// registry which events its readers want and only then listens, so what a window says before
// that reaches no one.
void WhenWindowActivationListened(std::function<void()> then);

// Calls each key listener that the bridge added with one key pressed or released; true when one
// of them took the key (a screen reader's own command), which then reaches no control.
bool AtkKeyListenersTake(AtkKeyEventStruct& event);
