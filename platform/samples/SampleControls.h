#pragma once

// Registers the sample controls (the stock gauge) with the class registry, so that form files
// can name them. A program that links the samples library gets the call from
// Application->Initialize (see core/LibraryInstallers.h); calling it again changes nothing.
void InstallSampleControls();
