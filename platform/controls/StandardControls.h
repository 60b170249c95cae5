#pragma once

// Registers the standard controls with the class registry, so that form files can name them, and
// makes the message dialogs the application's error display. A
// program that links the controls library gets the call from Application->Initialize (see
// core/LibraryInstallers.h); calling it again changes nothing.
void InstallStandardControls();
