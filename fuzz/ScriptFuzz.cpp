// Fuzz target: an input script parsed, then played at every turn that one of its lines names.
#include "platform/input/Script.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Script script;
    std::string error;
    if (!ParseScript(std::string(reinterpret_cast<const char*>(data), size), &script, &error)) {
        if (error.empty()) {
            __builtin_trap(); // a refusal always says why
        }
        return 0;
    }
    std::vector<uint32_t> turns;
    for (const ScriptEvent& event : script.events) {
        turns.push_back(event.turn);
    }
    ScriptPlayer player(std::move(script));
    for (uint32_t turn : turns) {
        const ScriptState& state = player.StateAt(turn);
        (void)state;
        player.CapturesAt(turn);
        player.QuitBy(turn);
    }
    return 0;
}
