// The modal message box: SDL's, or the standard error stream when no display can show it.
#include "platform/Message.h"

#include <SDL.h>
#include <cstdio>
#include <string>

namespace {
bool messagesToStandardError = false;
void (*messageHook)(const char*, const char*) = nullptr;

// Both texts are cut to 255 characters, as the box has always done.
std::string Shortened(const char* text) { return std::string(text ? text : "").substr(0, 255); }
} // namespace

void SetMessagesToStandardError(bool toStandardError) { messagesToStandardError = toStandardError; }

void SetMessageHookForTesting(void (*hook)(const char*, const char*)) { messageHook = hook; }

void ShowMessage(const char* message, const char* title) {
    const std::string text = Shortened(message);
    const std::string caption = Shortened(title);
    if (messageHook) {
        messageHook(text.c_str(), caption.c_str());
        return;
    }
    if (!messagesToStandardError && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(),
                                                             text.c_str(), nullptr) == 0) {
        return;
    }
    std::fprintf(stderr, "pikoro: %s: %s\n", caption.c_str(), text.c_str());
}
