// Translated texts through gettext.
#include "platform/system/Translation.h"

#include <clocale>
#include <libintl.h>

void UseTranslations(const char* localeFolder) {
    std::setlocale(LC_ALL, "");
    // Numbers are read and written the same way in every language.
    std::setlocale(LC_NUMERIC, "C");
    bindtextdomain(kTextDomain, localeFolder);
    bind_textdomain_codeset(kTextDomain, "UTF-8");
}

const char* Translate(const char* text) { return dgettext(kTextDomain, text); }
