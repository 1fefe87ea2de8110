// The launcher's preferences record, its 8-byte big-endian file and where that file lives.
#pragma once
#include "platform/input/SwitchScan.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The preferences record, field by field as the file holds it.
struct DlgPreferences {
    uint8_t noMusic = 0;     // check box 555: 1 means no music
    uint8_t gamePad = 0;     // check box 556
    uint8_t switchPlay = 0;  // check boxes 557 in bit 0, 558 in bit 1; see DecodeSwitchPlay
    uint8_t padding = 0;     // never set here; written back as read
    int32_t popupChoice = 1; // pop-up 230: its chosen item, counting from 1
};

// The pop-up item that plays in a window; every other value plays full screen.
constexpr int32_t kPopupInAWindow = 2;

// Size of the record in the file.
constexpr size_t kDlgPreferencesSize = 8;

// The record as the launcher last read or stored it.
extern DlgPreferences dlgPreferences;

// Copy of the game-pad box after the launcher.
extern bool isGamePad;

// Play with switches as the record holds it.
struct SwitchPlaySetting {
    SwitchMode mode = SwitchMode::kOff;
    int stepTurns = kScanStepTurnsDefault;
};

// The switch-play byte: bit 0 on, bit 1 two switches (one steps, one chooses), bits 2 to 7 the
// time between two steps in quarters of a second, 3 to 16 (0, as in every older record: 1.5 s).
SwitchPlaySetting DecodeSwitchPlay(uint8_t byte);

// Copy of the switch-play byte after the launcher.
extern SwitchPlaySetting switchPlaySetting;

// The record as its 8 file bytes (flags, switch play, padding, big-endian pop-up choice).
std::array<uint8_t, kDlgPreferencesSize> EncodeDlgPreferences(const DlgPreferences& record);

// Fills the fields that the first `size` bytes hold whole; the rest keep their values in record.
void DecodeDlgPreferences(const uint8_t* bytes, size_t size, DlgPreferences* record);

// Reads the file into dlgPreferences: the configuration folder's file when it is there, else the
// data folder's, else the first one of the system configuration folders (a whole record only).
// A missing file leaves the record as it is; a path that is not a regular file (a FIFO, a folder,
// a device) is never opened for long, counts as missing and is said on the standard error stream.
void readDlgPreferences();

// True when a write of the record can take place right now, in the data folder or in the
// configuration folder (tried without leaving anything behind).
bool PreferencesCanBeSaved();

// Writes dlgPreferences: to the configuration folder's file when it is there, else to the data
// folder, and when that fails to the configuration folder (made when needed). When no place takes
// it, says so on the standard error stream, keeps the old file and answers false.
bool writeDlgPreferences();

// The outputs of the launcher: isGamePad from gamePad, bMUSIC true unless noMusic is 1,
// switchPlaySetting from switchPlay.
void ApplyDlgPreferences();
