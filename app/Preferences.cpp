// The preferences record: its file format, its location and reading and writing it.
#include "app/Preferences.h"

#include "app/Shell.h"
#include "platform/system/Paths.h"
#include "platform/system/SettingsFile.h"
#include "platform/system/Translation.h"

#include <cstdio>
#include <vector>

#include <algorithm>

DlgPreferences dlgPreferences;
bool isGamePad = false;
SwitchPlaySetting switchPlaySetting;

namespace {
constexpr const char* kProgramFolder = "pikoro";
constexpr const char* kFileName = "preferencesdlg.raw";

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

namespace {
// Where the record may be written, the first that takes it wins: the configuration folder's file
// alone once it is there (it is the one read), else the data folder's, then the configuration
// folder's (made when needed).
std::vector<std::string> PreferencesWritePaths() {
    const std::string config = ConfigFile();
    if (!config.empty() && IsRegularFile(config)) {
        return {config};
    }
    std::vector<std::string> paths{DataFile()};
    if (!config.empty()) {
        paths.push_back(config);
    }
    return paths;
}

// Writes the record to `path`, making its folder when it is the configuration folder.
bool WriteRecordTo(const std::string& path, const std::array<uint8_t, kDlgPreferencesSize>& bytes) {
    if (path != DataFile() && !MakeFolders(FolderOf(path))) {
        return false;
    }
    return ReplaceFileWhole(path, bytes.data(), bytes.size());
}
} // namespace

namespace {
// Reads the file at `path` when something is there: true when it counts (read, even empty or
// unreadable), false when there is nothing or no regular file (which is said).
bool ReadUserRecord(const std::string& path) {
    if (path.empty() || !PathExists(path)) {
        return false;
    }
    uint8_t bytes[kDlgPreferencesSize];
    const long got = ReadFileStart(path, bytes, sizeof bytes);
    if (got == kNotARegularFile) {
        TellOnStandardError(Translate("%s is not a regular file: it is not read"), path.c_str());
        return false;
    }
    if (got > 0) {
        DecodeDlgPreferences(bytes, static_cast<size_t>(got), &dlgPreferences);
    }
    return true;
}

// The computer's defaults for every account: the first system configuration folder that has the
// file gives the whole record; one that is not whole leaves the built-in values, and is said.
void ReadSystemRecord() {
    for (const std::string& folder : SystemConfigFolders(kProgramFolder)) {
        const std::string path = folder + "/" + kFileName;
        if (!PathExists(path)) {
            continue;
        }
        uint8_t bytes[kDlgPreferencesSize];
        if (ReadFileStart(path, bytes, sizeof bytes) == static_cast<long>(sizeof bytes)) {
            DecodeDlgPreferences(bytes, sizeof bytes, &dlgPreferences);
        } else {
            TellOnStandardError(
                Translate("%s is not a whole record of %zu bytes: the built-in choices are used"),
                path.c_str(), kDlgPreferencesSize);
        }
        return;
    }
}
} // namespace

void readDlgPreferences() {
    for (const std::string& path : {ConfigFile(), DataFile()}) {
        if (ReadUserRecord(path)) {
            return;
        }
    }
    ReadSystemRecord();
}

bool PreferencesCanBeSaved() {
    for (const std::string& path : PreferencesWritePaths()) {
        if (CanReplaceFileWhole(path, kDlgPreferencesSize)) {
            return true;
        }
    }
    return false;
}

bool writeDlgPreferences() {
    const auto bytes = EncodeDlgPreferences(dlgPreferences);
    const std::vector<std::string> paths = PreferencesWritePaths();
    for (const std::string& path : paths) {
        if (WriteRecordTo(path, bytes)) {
            return true;
        }
    }
    std::string tried;
    for (const std::string& path : paths) {
        tried += (tried.empty() ? "" : Translate(", nor in ")) + path;
    }
    TellOnStandardError(Translate("the choices cannot be saved in %s; the old ones stay"),
                        tried.c_str());
    return false;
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
