#pragma once

#include <memory>

#include "backend/Backend.h"

// The SDL library's two entry points. Everything else in it is reached through TBackend.

// Real windows on the display; nullptr when SDL cannot open it.
std::unique_ptr<TBackend> CreateSdlBackend();

// Makes a program that links this library open real windows when a display is there and stay
// headless otherwise. A program gets the call from Application->Initialize (see
// core/LibraryInstallers.h); it must come before the first window, which fixes the backend.
void InstallSdlBackend();
