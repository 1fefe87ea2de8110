// The language of the program's messages.
#pragma once

// Sets up the translated texts before the first message can be shown: the desktop's language
// with the catalogues of the data folder (English while they cannot be found), or the program's
// own English texts in a scripted or deterministic run.
void ChooseTheLanguage(bool testRun);
