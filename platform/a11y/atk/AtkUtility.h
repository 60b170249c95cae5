#pragma once

// ATK's utility object as this program supplies it in place of a toolkit: the root, the
// toolkit's name, and the global event listeners that the bridge installs, which become
// emission hooks on the signals they name.
void InstallAtkUtility();
