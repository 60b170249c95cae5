#pragma once

// Makes the form reader the core's form loader, so that a form reads its compiled-in
// description in its constructor without the window layer depending on the reader. A program
// that links this library gets the call from Application->Initialize (see
// core/LibraryInstallers.h); calling it again changes nothing.
void InstallFormReader();
