#include "backend/Backend.h"

std::unique_ptr<TBackend> CreateSdlBackend() { return nullptr; }
