/*
 * Maps SDL key codes to the platform's virtual-key codes and SDL modifier masks to shift-state
 * bits. Letters, digits and F1 to F12 are mapped by range, named keys through a switch, and any
 * other key gives 0.
 */
#include "backend/sdl/SdlKeys.h"

#include <SDL.h>

#include "backend/Backend.h"

std::uint16_t SdlKeyToVk(std::int32_t sdlKey) {
  // SDL reports letters as the lower-case character of the layout; the platform's codes are the
  // upper-case ones. Digits are the same in both.
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<std::uint16_t>(sdlKey - 'a' + 'A');
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return static_cast<std::uint16_t>(sdlKey);
  // SDLK_F5 is SDLK_F1 plus 4, so it gives vk::F1 + 4.
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
    return static_cast<std::uint16_t>(vk::F1 + (sdlKey - SDLK_F1));
  switch (sdlKey) {
    case SDLK_BACKSPACE:
      return vk::Back;
    case SDLK_TAB:
      return vk::Tab;
    case SDLK_RETURN:
    // Keypad Enter and Return share one code, so they cannot be told apart after this.
    case SDLK_KP_ENTER:
      return vk::Return;
    case SDLK_ESCAPE:
      return vk::Escape;
    case SDLK_SPACE:
      return vk::Space;
    case SDLK_PAGEUP:
      return vk::Prior;
    case SDLK_PAGEDOWN:
      return vk::Next;
    case SDLK_END:
      return vk::End;
    case SDLK_HOME:
      return vk::Home;
    case SDLK_LEFT:
      return vk::Left;
    case SDLK_UP:
      return vk::Up;
    case SDLK_RIGHT:
      return vk::Right;
    case SDLK_DOWN:
      return vk::Down;
    case SDLK_INSERT:
      return vk::Insert;
    case SDLK_DELETE:
      return vk::Delete;
    // The left and right Shift, Control and Alt keys each collapse to one code.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return vk::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return vk::Control;
    case SDLK_LALT:
    case SDLK_RALT:
      return vk::Menu;
    default:
      return 0;
  }
}

// KMOD_SHIFT, KMOD_ALT and KMOD_CTRL each match either side's key. Ctrl with Shift gives (1 <<
// ssShift) | (1 << ssCtrl). Other modifiers, such as Caps Lock, are dropped.
std::uint32_t SdlModsToShift(std::uint32_t sdlMods) {
  std::uint32_t shift = 0;
  if (sdlMods & KMOD_SHIFT) shift |= 1u << ssShift;
  if (sdlMods & KMOD_ALT) shift |= 1u << ssAlt;
  if (sdlMods & KMOD_CTRL) shift |= 1u << ssCtrl;
  return shift;
}
