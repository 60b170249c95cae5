#pragma once

// Late binding, made explicit. A library that the window layer cannot see (the form reader, the
// standard controls, the SDL backend, a component package) has one Install function that
// registers its classes and installs its hooks. The build gives every program a generated list
// of the Install functions of the libraries it links (target_link_layer in
// cmake/LayerProgram.cmake); TApplication::Initialize, or a test program's main, runs them.
//
// The list is filled from the program's own generated source, never from a library's static
// initialiser, so a library that the program refers to by no other symbol still gets linked and
// installed: the reference to its Install function is what keeps it on the link line.

using TLibraryInstaller = void (*)();

// Adds an installer to the list; one that is already there is not added again.
void AddLibraryInstaller(TLibraryInstaller installer);
// Runs, in the order they were added, the installers that have not run yet, so that a second
// Initialize installs nothing twice.
void RunLibraryInstallers();
