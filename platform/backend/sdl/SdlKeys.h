#pragma once

#include <cstdint>

// SDL's key codes and modifier bits turned into the platform's virtual keys and shift state.
// The parameters are SDL's SDL_Keycode and SDL_Keymod, kept as plain integers so that the
// header needs no SDL include.

// The virtual-key code of an SDL key, 0 for a key the platform has no code for.
std::uint16_t SdlKeyToVk(std::int32_t sdlKey);

// The ssShift, ssAlt and ssCtrl bits of SDL's modifier state.
std::uint32_t SdlModsToShift(std::uint32_t sdlMods);
