#pragma once

#include <functional>
#include <string>
#include <vector>

class TClassInfo;

// What a form designer installs to receive the classes that packages register: the palette
// page's name and the classes for it, in the order the package gave them.
using TRegistrationHandler =
    std::function<void(const std::string& page, const std::vector<const TClassInfo*>& classes)>;

// Installs the handler that RegisterComponents hands registrations to; an empty handler
// removes it. Returns the handler installed before, so that a host can put it back. The handler
// lives in this one library, so a host and every package it loads share it.
TRegistrationHandler SetRegistrationHandler(TRegistrationHandler handler);

// Puts classes on a palette page of the running designer, registering them with the class
// registry as well (a package's classes need no other registration in a designer). Outside a
// designer nobody receives them, and the call raises EComponentError ("Invalid component
// registration").
void RegisterComponents(const std::string& page, const std::vector<const TClassInfo*>& classes);
