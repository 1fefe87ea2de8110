// The program's translated texts (gettext, text domain "pikoro"), in the desktop's language.
#pragma once

// The text domain of the program's catalogues.
constexpr const char* kTextDomain = "pikoro";

// Takes the desktop's locale (numbers stay in the C locale) and finds the catalogues under
// localeFolder (<folder>/<language>/LC_MESSAGES/pikoro.mo).
void UseTranslations(const char* localeFolder);

// The text in the desktop's language; the text itself when it has no translation.
const char* Translate(const char* text);
