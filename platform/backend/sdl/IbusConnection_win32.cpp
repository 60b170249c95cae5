#include "backend/sdl/IbusConnection.h"

// The IBus daemon is an X11 desktop's; on Windows there is none to open.

std::unique_ptr<TIbusConnection> TIbusConnection::Open() { return nullptr; }

TIbusConnection::~TIbusConnection() = default;
