// The launcher: its window built from data/launcher.ui, the two handlers, and the preferences
// record read before and written after it. A second copy of the program brings it to the front.
#include "app/Launcher.h"

#include "app/Preferences.h"
#include "platform/system/InterfaceWindow.h"
#include "platform/system/Message.h"
#include "platform/system/Paths.h"
#include "platform/system/SettingsFile.h"
#include "platform/system/SingleInstance.h"
#include "platform/system/Translation.h"

#include <cstdio>
#include <string>

bool launcherWindowMissing = false;

namespace {
constexpr int kPopupDisplay = 230;
constexpr int kCheckNoMusic = 555;
constexpr int kCheckGamePad = 556;
// Optional: a window without them keeps the stored switch play as it was.
constexpr int kCheckSwitch = 557;
constexpr int kCheckTwoSwitches = 558;
constexpr int kPopupSwitchStep = 232;
// The step pop-up's items in quarters of a second; 1.5 s is stored as 0, as older records hold it.
constexpr uint8_t kStepQuarters[] = {3, 4, 6, 8, 12, 16};
constexpr uint8_t kDefaultStepQuarters = 6;
constexpr uint32_t kCommandHelp = CommandCode("help");
constexpr uint32_t kCommandPlay = CommandCode("ok  ");
constexpr uint32_t kCommandQuit = CommandCode("quit");
constexpr const char* kHelpPage = "data\\help\\index.html";

InterfaceWindow* theWindow = nullptr;
std::string mBundle; // the folder the program's files come from
InterfaceDescription* mNibs = nullptr;
bool _play = false;
int32_t stepItemShown = 0; // the step pop-up's item as the window opened

// The step pop-up's item (from 1) for the quarters of the switch-play byte: the first that lasts
// at least as long, the last for anything longer.
int32_t StepItemOf(uint8_t switchPlay) {
    const int quarters = (switchPlay >> 2) == 0 ? kDefaultStepQuarters : switchPlay >> 2;
    int32_t item = 1;
    while (item < static_cast<int32_t>(sizeof kStepQuarters) &&
           kStepQuarters[item - 1] < quarters) {
        ++item;
    }
    return item;
}

InterfaceControl* getControl(InterfaceWindow* window, int controlId) {
    return FindControl(window, controlId);
}

// The help page in the desktop's language, the English one when there is no such page.
std::string HelpPagePath() {
    // TRANSLATORS: the help page in your language, a path under data\help\ with backslashes.
    const std::string translated = GetResourcePath(Translate("data\\help\\index.html"));
    return PathExists(translated) ? translated : GetResourcePath(kHelpPage);
}

void StoreControls() {
    dlgPreferences.popupChoice = GetControlValue(getControl(theWindow, kPopupDisplay));
    dlgPreferences.noMusic = GetControlValue(getControl(theWindow, kCheckNoMusic)) != 0 ? 1 : 0;
    dlgPreferences.gamePad = GetControlValue(getControl(theWindow, kCheckGamePad)) != 0 ? 1 : 0;
    // The switch box is bit 0 and the two-switch box bit 1; a bit without its box stays as it was.
    const struct {
        int control;
        uint8_t bit;
    } boxes[] = {{kCheckSwitch, 1}, {kCheckTwoSwitches, 2}};
    for (const auto& b : boxes) {
        if (InterfaceControl* box = getControl(theWindow, b.control)) {
            const uint8_t on = GetControlValue(box) != 0 ? b.bit : 0;
            dlgPreferences.switchPlay =
                static_cast<uint8_t>((dlgPreferences.switchPlay & ~b.bit) | on);
        }
    }
    const int32_t item = GetControlValue(getControl(theWindow, kPopupSwitchStep));
    // An item left as it was shown keeps the stored bits, whatever they held.
    if (item >= 1 && item <= static_cast<int32_t>(sizeof kStepQuarters) && item != stepItemShown) {
        const uint8_t quarters = kStepQuarters[item - 1];
        const uint8_t stored = quarters == kDefaultStepQuarters ? 0 : quarters;
        dlgPreferences.switchPlay =
            static_cast<uint8_t>((dlgPreferences.switchPlay & 3) | stored << 2);
    }
}

// The controls show each stored value as the game plays it: only item 2 plays in a window and
// only a 1 turns the music off, so any other value shows as full screen or as music on.
void ShowStoredChoices() {
    const bool inAWindow = dlgPreferences.popupChoice == kPopupInAWindow;
    SetControlValue(getControl(theWindow, kPopupDisplay), inAWindow ? kPopupInAWindow : 1);
    SetControlValue(getControl(theWindow, kCheckNoMusic), dlgPreferences.noMusic == 1 ? 1 : 0);
    SetControlValue(getControl(theWindow, kCheckGamePad), dlgPreferences.gamePad != 0 ? 1 : 0);
    SetControlValue(getControl(theWindow, kCheckSwitch), dlgPreferences.switchPlay & 1);
    SetControlValue(getControl(theWindow, kCheckTwoSwitches), (dlgPreferences.switchPlay >> 1) & 1);
    stepItemShown = StepItemOf(dlgPreferences.switchPlay);
    SetControlValue(getControl(theWindow, kPopupSwitchStep), stepItemShown);
}

HandlerResult OnLauncherCommand(uint32_t command, bool readable) {
    if (!readable) {
        return HandlerResult::kUnreadableCommand;
    }
    if (command == kCommandHelp) {
        FindResourceBase();
        const std::string page = HelpPagePath();
        if (OpenDocument(page.c_str()) == kNoDocumentOpener) {
            std::fprintf(stderr, "pikoro: %s %s\n",
                         Translate("no browser could be opened (xdg-open is missing); the help "
                                   "page to read is"),
                         page.c_str());
        }
        return HandlerResult::kHandled;
    }
    if (command == kCommandPlay || command == kCommandQuit) {
        StoreControls();
        QuitInterfaceEventLoop();
        _play = command == kCommandPlay;
        return HandlerResult::kHandled;
    }
    return HandlerResult::kNotHandled;
}

// Closing the window plays nothing and stores nothing: the file is written back as it was read.
void OnLauncherClosed() { QuitInterfaceEventLoop(); }

// The window has every control and command the launcher uses; otherwise says in *whyNot which
// one it lacks.
bool HoldsEverythingTheLauncherUses(InterfaceWindow* window, std::string* whyNot) {
    for (int control : {kPopupDisplay, kCheckNoMusic, kCheckGamePad}) {
        if (getControl(window, control) == nullptr) {
            *whyNot = std::string(Translate("it holds no control")) + " " + std::to_string(control);
            return false;
        }
    }
    const struct {
        uint32_t code;
        const char* text;
    } commands[] = {{kCommandHelp, "help"}, {kCommandPlay, "ok  "}, {kCommandQuit, "quit"}};
    for (const auto& command : commands) {
        if (!WindowSendsCommand(window, command.code)) {
            *whyNot =
                std::string(Translate("no button sends the command")) + " '" + command.text + "'";
            return false;
        }
    }
    return true;
}

// Says why there is no launcher window.
void ReportMissingWindow(const std::string& descriptionPath, const std::string& why) {
    std::string message = mNibs == nullptr
                              ? std::string(Translate("The launcher window cannot be shown: its "
                                                      "description is missing:")) +
                                    " " + descriptionPath
                              : std::string(Translate("The launcher window cannot be shown:")) +
                                    " " + descriptionPath + ": " + why;
    ShowMessage(message.c_str(), Translate("Pikoro cannot start"));
}
} // namespace

bool ShowWelcomeDialog() {
    FindResourceBase();
    mBundle = GetResourcePath("data");
    UseTranslations(GetResourcePath("data\\locale"));
    const std::string descriptionPath = mBundle + "/launcher.ui";
    mNibs = OpenInterfaceDescription(descriptionPath.c_str());
    // The desktop's own arrow is already the pointer over a new window.
    readDlgPreferences();
    std::string why;
    theWindow = CreateWindowFromDescription(mNibs, "Dialog", &why);
    if (theWindow != nullptr && !HoldsEverythingTheLauncherUses(theWindow, &why)) {
        DisposeInterfaceWindow(theWindow); // a cut description builds a window without controls
        theWindow = nullptr;
    }
    // A pop-up here shows its chosen item without a check mark, so there is none to remove.
    ShowStoredChoices();
    if (theWindow != nullptr && !PreferencesCanBeSaved()) {
        ShowInterfaceNote(theWindow, Translate("These choices cannot be saved on this computer: "
                                               "they are kept only until Pikoro ends."));
    }
    if (theWindow != nullptr) {
        InstallWindowHandlers(theWindow, OnLauncherClosed, OnLauncherCommand);
        BringToFrontOnRequest(theWindow, BringToFrontRequestDescriptor(), TakeBringToFrontRequest);
        ShowInterfaceWindow(theWindow);
        RunInterfaceEventLoop();
        if (InterfaceWindowLost(theWindow)) {
            // Another program destroyed the window: nobody can answer it any more.
            launcherWindowMissing = true;
            std::fprintf(stderr, "pikoro: %s\n",
                         Translate("the launcher window was destroyed by another program"));
        }
    } else {
        // Without a window no event could ever end the loop: say what is missing and stop.
        launcherWindowMissing = true;
        ReportMissingWindow(descriptionPath, why);
    }
    writeDlgPreferences();
    RemoveWindowHandlers(theWindow);
    DisposeInterfaceWindow(theWindow);
    theWindow = nullptr;
    DisposeInterfaceDescription(mNibs);
    mNibs = nullptr;
    ApplyDlgPreferences();
    return _play;
}
