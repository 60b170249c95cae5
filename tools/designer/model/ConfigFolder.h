#pragma once

#include <string>

// The folder where the designer keeps what it remembers for the user: the designer's own folder
// within the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config). It is not made
// here; a writer makes it when it first writes.
std::string DesignerConfigFolder();
