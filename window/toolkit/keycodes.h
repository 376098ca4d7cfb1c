#pragma once

// The key and character codes as the window's handlers know them.
namespace KeyCodes {
constexpr int Enter = 13;
constexpr int Up = 38;
constexpr int Down = 40;
} // namespace KeyCodes
