// The preferences record: its file format, its location and reading and writing it.
#include "app/Preferences.h"

#include "app/Shell.h"
#include "platform/Paths.h"
#include "platform/SettingsFile.h"

#include <algorithm>

DlgPreferences dlgPreferences;
bool isGamePad = false;
SwitchPlaySetting switchPlaySetting;

namespace {
constexpr const char* kProgramFolder = "pikoro";
constexpr const char* kFileName = "preferencesdlg.raw";

std::string DataFolder() { return GetResourcePath("data"); }

std::string DataFile() { return GetResourcePath("data\\preferencesdlg.raw"); }

// The configuration folder's file; empty when there is no configuration folder.
std::string ConfigFile() {
    const std::string folder = UserConfigFolder(kProgramFolder);
    return folder.empty() ? "" : folder + "/" + kFileName;
}
} // namespace

std::array<uint8_t, kDlgPreferencesSize> EncodeDlgPreferences(const DlgPreferences& record) {
    const uint32_t choice = static_cast<uint32_t>(record.popupChoice);
    return {record.noMusic,
            record.gamePad,
            record.switchPlay,
            record.padding,
            static_cast<uint8_t>(choice >> 24),
            static_cast<uint8_t>(choice >> 16),
            static_cast<uint8_t>(choice >> 8),
            static_cast<uint8_t>(choice)};
}

void DecodeDlgPreferences(const uint8_t* bytes, size_t size, DlgPreferences* record) {
    // A short file gives the built-in values for every field it does not hold whole.
    if (size >= 1) {
        record->noMusic = bytes[0];
    }
    if (size >= 2) {
        record->gamePad = bytes[1];
    }
    if (size >= 3) {
        record->switchPlay = bytes[2];
    }
    if (size >= 4) {
        record->padding = bytes[3];
    }
    if (size >= kDlgPreferencesSize) {
        const uint32_t choice = static_cast<uint32_t>(bytes[4]) << 24 |
                                static_cast<uint32_t>(bytes[5]) << 16 |
                                static_cast<uint32_t>(bytes[6]) << 8 | bytes[7];
        record->popupChoice = static_cast<int32_t>(choice);
    }
}

std::string PreferencesReadPath() {
    const std::string config = ConfigFile();
    return !config.empty() && PathExists(config) ? config : DataFile();
}

std::string PreferencesWritePath() {
    const std::string config = ConfigFile();
    if (!config.empty() && PathExists(config)) {
        return config;
    }
    // An installed program's data folder belongs to the system: the user's folder takes over.
    if (IsFolderWritable(DataFolder()) || config.empty()) {
        return DataFile();
    }
    return config;
}

void readDlgPreferences() {
    uint8_t bytes[kDlgPreferencesSize];
    const long got = ReadFileStart(PreferencesReadPath(), bytes, sizeof bytes);
    if (got > 0) {
        DecodeDlgPreferences(bytes, static_cast<size_t>(got), &dlgPreferences);
    }
}

void writeDlgPreferences() {
    const std::string path = PreferencesWritePath();
    if (path != DataFile()) {
        MakeFolders(path.substr(0, path.find_last_of('/')));
    }
    const auto bytes = EncodeDlgPreferences(dlgPreferences);
    ReplaceFileWhole(path, bytes.data(), bytes.size());
}

SwitchPlaySetting DecodeSwitchPlay(uint8_t byte) {
    constexpr int kTurnsPerQuarterSecond = 15;
    SwitchPlaySetting setting;
    if ((byte & 1) != 0) {
        setting.mode = (byte & 2) != 0 ? SwitchMode::kTwoSwitches : SwitchMode::kOneSwitch;
    }
    const int quarters = byte >> 2;
    if (quarters != 0) {
        setting.stepTurns =
            std::clamp(quarters * kTurnsPerQuarterSecond, kScanStepTurnsMin, kScanStepTurnsMax);
    }
    return setting;
}

void ApplyDlgPreferences() {
    isGamePad = dlgPreferences.gamePad != 0;
    switchPlaySetting = DecodeSwitchPlay(dlgPreferences.switchPlay);
    bMUSIC = dlgPreferences.noMusic != 1;
}
