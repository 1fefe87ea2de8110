// Fuzz target: any bytes as the launcher's preferences file. Fields the bytes hold whole are
// taken, the others keep their built-in values, and a whole record writes back byte for byte.
#include "app/Preferences.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const DlgPreferences builtIn;
    DlgPreferences record;
    DecodeDlgPreferences(data, size, &record);
    if (size < kDlgPreferencesSize &&
        std::memcmp(&record.popupChoice, &builtIn.popupChoice, 4) != 0) {
        __builtin_trap(); // a pop-up value the file does not hold whole
    }
    if (size >= kDlgPreferencesSize) {
        const auto bytes = EncodeDlgPreferences(record);
        if (std::memcmp(bytes.data(), data, kDlgPreferencesSize) != 0) {
            __builtin_trap(); // the record must write back as it was read
        }
    }
    return 0;
}
