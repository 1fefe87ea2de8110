// Translated texts through gettext.
#include "platform/system/Translation.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <libintl.h>

namespace {
// Looks texts up in one gettext domain, which UseTranslatedMessages binds to its folder; once the
// flag here is set, Translate hands back its argument without a lookup.
bool programTextsOnly = false;
} // namespace

void UseTranslations(const char* localeFolder) {
    std::setlocale(LC_ALL, "");
    // Numbers are read and written the same way in every language.
    std::setlocale(LC_NUMERIC, "C");
    UseTranslatedMessages(localeFolder);
}

void UseTranslatedMessages(const char* localeFolder) {
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(kTextDomain, localeFolder);
    // Translations come back in UTF-8 whatever character set the user's locale names.
    bind_textdomain_codeset(kTextDomain, "UTF-8");
}

void UseProgramTexts() {
    programTextsOnly = true;
    std::setlocale(LC_ALL, "C");
}

const char* Translate(const char* text) {
    return programTextsOnly ? text : dgettext(kTextDomain, text);
}

void TellOnStandardError(const char* format, ...) {
    char line[1024];
    std::va_list arguments;
    va_start(arguments, format);
    // A longer text is cut to 1023 bytes, and the line is still terminated.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "pikoro: %s\n", line);
    std::fflush(stderr);
}
