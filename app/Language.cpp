// The language of the program's messages.
#include "app/Language.h"

#include "platform/Paths.h"
#include "platform/Translation.h"

void ChooseTheLanguage(bool testRun) {
    if (testRun) {
        UseProgramTexts();
        return;
    }
    FindResourceBase();
    UseTranslatedMessages(GetResourcePath("data\\locale"));
}
