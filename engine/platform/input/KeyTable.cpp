// The key table: index, classic key code, and the SDL scancode of the same physical key.
#include "platform/input/KeyTable.h"

// The Command key is the GUI (Super) key; keypad clear sits where Num Lock is on a PC keyboard.
const KeyTableEntry keyTable[kKeyCount] = {
    {0, 123, 0, SDL_SCANCODE_LEFT},         // Left arrow
    {1, 126, 0, SDL_SCANCODE_UP},           // Up arrow
    {2, 125, 0, SDL_SCANCODE_DOWN},         // Down arrow
    {3, 124, 0, SDL_SCANCODE_RIGHT},        // Right arrow
    {4, 49, 0, SDL_SCANCODE_SPACE},         // Space
    {5, 56, 0, SDL_SCANCODE_LSHIFT},        // Left Shift
    {6, 60, 0, SDL_SCANCODE_RSHIFT},        // Right Shift
    {7, 36, 0, SDL_SCANCODE_RETURN},        // Return
    {8, 62, 0, SDL_SCANCODE_RCTRL},         // Right Control
    {9, 59, 0, SDL_SCANCODE_LCTRL},         // Left Control
    {10, 122, 0, SDL_SCANCODE_F1},          // F1
    {11, 120, 0, SDL_SCANCODE_F2},          // F2
    {12, 99, 0, SDL_SCANCODE_F3},           // F3
    {13, 118, 0, SDL_SCANCODE_F4},          // F4
    {14, 96, 0, SDL_SCANCODE_F5},           // F5
    {15, 97, 0, SDL_SCANCODE_F6},           // F6
    {16, 98, 0, SDL_SCANCODE_F7},           // F7
    {17, 100, 0, SDL_SCANCODE_F8},          // F8
    {18, 101, 0, SDL_SCANCODE_F9},          // F9
    {19, 109, 0, SDL_SCANCODE_F10},         // F10
    {20, 103, 0, SDL_SCANCODE_F11},         // F11
    {21, 111, 0, SDL_SCANCODE_F12},         // F12
    {22, 51, 0, SDL_SCANCODE_BACKSPACE},    // Delete
    {23, 48, 0, SDL_SCANCODE_TAB},          // Tab
    {24, 53, 0, SDL_SCANCODE_ESCAPE},       // Escape
    {25, 0, 0, SDL_SCANCODE_A},             // A
    {26, 11, 0, SDL_SCANCODE_B},            // B
    {27, 8, 0, SDL_SCANCODE_C},             // C
    {28, 2, 0, SDL_SCANCODE_D},             // D
    {29, 14, 0, SDL_SCANCODE_E},            // E
    {30, 3, 0, SDL_SCANCODE_F},             // F
    {31, 5, 0, SDL_SCANCODE_G},             // G
    {32, 4, 0, SDL_SCANCODE_H},             // H
    {33, 34, 0, SDL_SCANCODE_I},            // I
    {34, 38, 0, SDL_SCANCODE_J},            // J
    {35, 40, 0, SDL_SCANCODE_K},            // K
    {36, 37, 0, SDL_SCANCODE_L},            // L
    {37, 46, 0, SDL_SCANCODE_M},            // M
    {38, 45, 0, SDL_SCANCODE_N},            // N
    {39, 31, 0, SDL_SCANCODE_O},            // O
    {40, 35, 0, SDL_SCANCODE_P},            // P
    {41, 12, 0, SDL_SCANCODE_Q},            // Q
    {42, 15, 0, SDL_SCANCODE_R},            // R
    {43, 1, 0, SDL_SCANCODE_S},             // S
    {44, 17, 0, SDL_SCANCODE_T},            // T
    {45, 32, 0, SDL_SCANCODE_U},            // U
    {46, 9, 0, SDL_SCANCODE_V},             // V
    {47, 13, 0, SDL_SCANCODE_W},            // W
    {48, 7, 0, SDL_SCANCODE_X},             // X
    {49, 16, 0, SDL_SCANCODE_Y},            // Y
    {50, 6, 0, SDL_SCANCODE_Z},             // Z
    {51, 29, 0, SDL_SCANCODE_0},            // digit 0
    {52, 18, 0, SDL_SCANCODE_1},            // digit 1
    {53, 19, 0, SDL_SCANCODE_2},            // digit 2
    {54, 20, 0, SDL_SCANCODE_3},            // digit 3
    {55, 21, 0, SDL_SCANCODE_4},            // digit 4
    {56, 23, 0, SDL_SCANCODE_5},            // digit 5
    {57, 22, 0, SDL_SCANCODE_6},            // digit 6
    {58, 26, 0, SDL_SCANCODE_7},            // digit 7
    {59, 28, 0, SDL_SCANCODE_8},            // digit 8
    {60, 25, 0, SDL_SCANCODE_9},            // digit 9
    {61, 82, 0, SDL_SCANCODE_KP_0},         // keypad 0
    {62, 83, 0, SDL_SCANCODE_KP_1},         // keypad 1
    {63, 84, 0, SDL_SCANCODE_KP_2},         // keypad 2
    {64, 85, 0, SDL_SCANCODE_KP_3},         // keypad 3
    {65, 86, 0, SDL_SCANCODE_KP_4},         // keypad 4
    {66, 87, 0, SDL_SCANCODE_KP_5},         // keypad 5
    {67, 88, 0, SDL_SCANCODE_KP_6},         // keypad 6
    {68, 89, 0, SDL_SCANCODE_KP_7},         // keypad 7
    {69, 91, 0, SDL_SCANCODE_KP_8},         // keypad 8
    {70, 92, 0, SDL_SCANCODE_KP_9},         // keypad 9
    {71, 67, 0, SDL_SCANCODE_KP_MULTIPLY},  // keypad multiply
    {72, 69, 0, SDL_SCANCODE_KP_PLUS},      // keypad plus
    {73, 78, 0, SDL_SCANCODE_KP_MINUS},     // keypad minus
    {74, 65, 0, SDL_SCANCODE_KP_PERIOD},    // keypad decimal
    {75, 75, 0, SDL_SCANCODE_KP_DIVIDE},    // keypad divide
    {76, 71, 0, SDL_SCANCODE_NUMLOCKCLEAR}, // keypad clear
    {77, 55, 0, SDL_SCANCODE_LGUI},         // Command
    {78, 58, 0, SDL_SCANCODE_LALT},         // Left Option
    {79, 61, 0, SDL_SCANCODE_RALT},         // Right Option
    {80, 57, 0, SDL_SCANCODE_CAPSLOCK},     // Caps Lock
    {81, 107, 0, SDL_SCANCODE_F14},         // F14
    {82, 41, 0, SDL_SCANCODE_SEMICOLON},    // semicolon
    {83, 24, 0, SDL_SCANCODE_EQUALS},       // equals
    {84, 43, 0, SDL_SCANCODE_COMMA},        // comma
    {85, 27, 0, SDL_SCANCODE_MINUS},        // minus
    {86, 47, 0, SDL_SCANCODE_PERIOD},       // period
    {87, 44, 0, SDL_SCANCODE_SLASH},        // slash
    {88, 50, 0, SDL_SCANCODE_GRAVE},        // grave
    {89, 33, 0, SDL_SCANCODE_LEFTBRACKET},  // left bracket
    {90, 42, 0, SDL_SCANCODE_BACKSLASH},    // backslash
    {91, 30, 0, SDL_SCANCODE_RIGHTBRACKET}, // right bracket
    {92, 39, 0, SDL_SCANCODE_APOSTROPHE},   // apostrophe
};
