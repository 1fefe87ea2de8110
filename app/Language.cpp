// The language of the program's messages.
#include "app/Language.h"

#include "platform/system/Paths.h"
#include "platform/system/Translation.h"

void ChooseTheLanguage(bool testRun) {
    if (testRun) {
        UseProgramTexts();
        return;
    }
    FindResourceBase();
    UseTranslatedMessages(GetResourcePath("data\\locale"));
}
