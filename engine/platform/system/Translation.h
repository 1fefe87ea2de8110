// The program's translated texts (gettext, text domain "pikoro"), in the desktop's language.
#pragma once

// The text domain of the program's catalogues.
constexpr const char* kTextDomain = "pikoro";

// Takes the desktop's locale (numbers stay in the C locale) and finds the catalogues under
// localeFolder (<folder>/<language>/LC_MESSAGES/pikoro.mo).
void UseTranslations(const char* localeFolder);

// Takes only the desktop's language of messages, the rest of the locale left as it is (window
// titles keep the encoding the game window has always given them), and finds the catalogues
// under localeFolder.
void UseTranslatedMessages(const char* localeFolder);

// Keeps the program's own (English) texts whatever the desktop's language, in the C locale: a
// scripted or deterministic run prints the same on every machine.
void UseProgramTexts();

// The text in the desktop's language; the text itself when it has no translation.
const char* Translate(const char* text) __attribute__((format_arg(1)));

// Writes one line on the standard error stream, "pikoro: " and the format with its arguments
// filled in, in one write.
void TellOnStandardError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Marks a text that is translated where it is shown, so that the template finds it.
constexpr const char* TranslatedWhereShown(const char* text) { return text; }
