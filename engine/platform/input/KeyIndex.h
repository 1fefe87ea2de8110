// The indices of the keys the program and its scripts read.
#pragma once

// Key indices the program and its scripts read, and the number of keys in the table.
enum KeyIndex {
    kKeyLeft = 0,
    kKeyUp = 1,
    kKeyDown = 2,
    kKeyRight = 3,
    kKeySpace = 4,
    kKeyReturn = 7,
    kKeyRightControl = 8,
    kKeyLeftControl = 9,
    kKeyF4 = 13,
    kKeyF11 = 20,
    kKeyTab = 23,
    kKeyEscape = 24,
    kKeyM = 37,
    kKeyQ = 41,
    kKeyCommand = 77,
    kKeyLeftOption = 78,
    kKeyRightOption = 79,
    kKeyCount = 93
};
