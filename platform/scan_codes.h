#pragma once
// The set-1 scan codes of the PC keyboard, named by the key's place on a US
// keyboard: the one place where the numbers are written. The keys the
// enhanced keyboard added in its grey blocks report the code of the keypad
// key they duplicate.

#include <cstdint>

namespace platform::scanCode {

// clang-format off
// top row
constexpr std::uint8_t escape       = 0x01;
constexpr std::uint8_t digit1       = 0x02;
constexpr std::uint8_t digit2       = 0x03;
constexpr std::uint8_t digit3       = 0x04;
constexpr std::uint8_t digit4       = 0x05;
constexpr std::uint8_t digit5       = 0x06;
constexpr std::uint8_t digit6       = 0x07;
constexpr std::uint8_t digit7       = 0x08;
constexpr std::uint8_t digit8       = 0x09;
constexpr std::uint8_t digit9       = 0x0A;
constexpr std::uint8_t digit0       = 0x0B;
constexpr std::uint8_t minus        = 0x0C;
constexpr std::uint8_t equals       = 0x0D;  // right of minus: the Czech layer's dead key
constexpr std::uint8_t backspace    = 0x0E;
// second row
constexpr std::uint8_t tab          = 0x0F;
constexpr std::uint8_t q            = 0x10;
constexpr std::uint8_t w            = 0x11;
constexpr std::uint8_t e            = 0x12;
constexpr std::uint8_t r            = 0x13;
constexpr std::uint8_t t            = 0x14;
constexpr std::uint8_t y            = 0x15;
constexpr std::uint8_t u            = 0x16;
constexpr std::uint8_t i            = 0x17;
constexpr std::uint8_t o            = 0x18;
constexpr std::uint8_t p            = 0x19;
constexpr std::uint8_t leftBracket  = 0x1A;
constexpr std::uint8_t rightBracket = 0x1B;
constexpr std::uint8_t enter        = 0x1C;
// third row
constexpr std::uint8_t ctrl         = 0x1D;
constexpr std::uint8_t a            = 0x1E;
constexpr std::uint8_t s            = 0x1F;
constexpr std::uint8_t d            = 0x20;
constexpr std::uint8_t f            = 0x21;
constexpr std::uint8_t g            = 0x22;
constexpr std::uint8_t h            = 0x23;
constexpr std::uint8_t j            = 0x24;
constexpr std::uint8_t k            = 0x25;
constexpr std::uint8_t l            = 0x26;
constexpr std::uint8_t semicolon    = 0x27;
constexpr std::uint8_t apostrophe   = 0x28;
constexpr std::uint8_t backquote    = 0x29;
// fourth row
constexpr std::uint8_t leftShift    = 0x2A;
constexpr std::uint8_t backslash    = 0x2B;
constexpr std::uint8_t z            = 0x2C;
constexpr std::uint8_t x            = 0x2D;
constexpr std::uint8_t c            = 0x2E;
constexpr std::uint8_t v            = 0x2F;
constexpr std::uint8_t b            = 0x30;
constexpr std::uint8_t n            = 0x31;
constexpr std::uint8_t m            = 0x32;
constexpr std::uint8_t comma        = 0x33;
constexpr std::uint8_t period       = 0x34;
constexpr std::uint8_t slash        = 0x35;
constexpr std::uint8_t rightShift   = 0x36;
constexpr std::uint8_t keypadStar   = 0x37;
// bottom row
constexpr std::uint8_t alt          = 0x38;
constexpr std::uint8_t space        = 0x39;
constexpr std::uint8_t capsLock     = 0x3A;
// function keys
constexpr std::uint8_t f1           = 0x3B;
constexpr std::uint8_t f2           = 0x3C;
constexpr std::uint8_t f3           = 0x3D;
constexpr std::uint8_t f4           = 0x3E;
constexpr std::uint8_t f5           = 0x3F;
constexpr std::uint8_t f6           = 0x40;
constexpr std::uint8_t f7           = 0x41;
constexpr std::uint8_t f8           = 0x42;
constexpr std::uint8_t f9           = 0x43;
constexpr std::uint8_t f10          = 0x44;
constexpr std::uint8_t f11          = 0x57;
constexpr std::uint8_t f12          = 0x58;
// lock keys
constexpr std::uint8_t numLock      = 0x45;
constexpr std::uint8_t scrollLock   = 0x46;
// keypad, and the grey keys that duplicate it
constexpr std::uint8_t home         = 0x47;  // keypad 7
constexpr std::uint8_t up           = 0x48;  // keypad 8
constexpr std::uint8_t pageUp       = 0x49;  // keypad 9
constexpr std::uint8_t keypadMinus  = 0x4A;
constexpr std::uint8_t left         = 0x4B;  // keypad 4
constexpr std::uint8_t keypadCentre = 0x4C;  // keypad 5
constexpr std::uint8_t right        = 0x4D;  // keypad 6
constexpr std::uint8_t keypadPlus   = 0x4E;
constexpr std::uint8_t end          = 0x4F;  // keypad 1
constexpr std::uint8_t down         = 0x50;  // keypad 2
constexpr std::uint8_t pageDown     = 0x51;  // keypad 3
constexpr std::uint8_t insert       = 0x52;  // keypad 0
constexpr std::uint8_t del          = 0x53;  // keypad point
// the key between left Shift and Z on international keyboards
constexpr std::uint8_t international = 0x56;
// clang-format on

}  // namespace platform::scanCode
