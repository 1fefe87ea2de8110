// The script parser and player.
#include "platform/input/Script.h"

#include "platform/input/KeyIndex.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>

namespace {
struct KeyName {
    const char* name;
    int index;
};
// Only exact, lower-case spellings match. "ctrl" and "alt" stand for the left-hand keys; a key
// without a name here can still be scripted by its index, as in "key 5 down".
constexpr KeyName kKeyNames[] = {{"left", kKeyLeft},     {"up", kKeyUp},
                                 {"down", kKeyDown},     {"right", kKeyRight},
                                 {"space", kKeySpace},   {"return", kKeyReturn},
                                 {"f4", kKeyF4},         {"escape", kKeyEscape},
                                 {"q", kKeyQ},           {"command", kKeyCommand},
                                 {"tab", kKeyTab},       {"f11", kKeyF11},
                                 {"m", kKeyM},           {"ctrl", kKeyLeftControl},
                                 {"alt", kKeyLeftOption}};

// The digits-only test turns away signs and trailing letters, which std::stol would otherwise
// accept or stop at. A number above max is still written to value, so callers must go by the
// result.
bool ParseUnsigned(const std::string& word, long max, long* value) {
    if (word.empty() || word.size() > 10 ||
        !std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return false;
    }
    *value = std::stol(word);
    return *value <= max;
}

// Accepts -32768 to 32767, the range of the int16_t that StateAt narrows positions to. A lone "-"
// leaves an empty word, which ParseUnsigned refuses.
bool ParseSigned(const std::string& word, long* value) {
    if (!word.empty() && word[0] == '-') {
        long magnitude = 0;
        if (!ParseUnsigned(word.substr(1), 32768, &magnitude)) {
            return false;
        }
        *value = -magnitude;
        return true;
    }
    return ParseUnsigned(word, 32767, value);
}

// 1 for left, 2 for middle, 3 for right; 0 for anything else.
int MouseButtonNumber(const std::string& word) {
    if (word == "left") {
        return 1;
    }
    if (word == "middle") {
        return 2;
    }
    return word == "right" ? 3 : 0;
}

bool ParseUpDown(const std::string& word, bool* down) {
    if (word == "down" || word == "up") {
        *down = word == "down";
        return true;
    }
    return false;
}

// Parses the words after "at K"; returns an error text, empty on success.
std::string ParseCommand(const std::vector<std::string>& w, ScriptEvent* e) {
    // Needs at least three words, which ParseScript checks first. On an error the event may be
    // half filled; ParseScript then drops it.
    const std::string& command = w[2];
    const size_t n = w.size();
    long a = 0, b = 0;
    if (command == "mouse" && n == 4 && w[3] == "out") {
        e->kind = ScriptEvent::MOUSE;
        e->outside = true;
    } else if (command == "mouse") {
        if (n != 5 || !ParseSigned(w[3], &a) || !ParseSigned(w[4], &b)) {
            return "expected 'mouse X Y'";
        }
        e->kind = ScriptEvent::MOUSE;
        e->x = static_cast<int>(a);
        e->y = static_cast<int>(b);
    } else if (command == "button") {
        // "button down" is the left button; "button right down" names another one; "button down
        // double" is the second press of a double-click.
        const bool twice = n >= 5 && w[n - 1] == "double" && w[n - 2] == "down";
        // Leaves the trailing "double" out of the count, so that a fifth word can only be a button
        // name. "at 10 button down double" has n = 5 and m = 4, hence the left button; "at 10
        // button right down double" has n = 6 and m = 5, hence button 3.
        const size_t m = twice ? n - 1 : n;
        const int named = m == 5 ? MouseButtonNumber(w[3]) : 1;
        if (m < 4 || m > 5 || named == 0 || !ParseUpDown(w[m - 1], &e->down)) {
            return "expected 'button down', 'button down double' or 'button up'";
        }
        e->kind = ScriptEvent::BUTTON;
        e->mouseButton = named;
        e->clicks = twice ? 2 : 1;
    } else if (command == "key") {
        if (n != 5 || !ParseUpDown(w[4], &e->down)) {
            return "expected 'key NAME down' or 'key NAME up'";
        }
        e->key = ScriptKeyIndex(w[3]);
        // The bound of 92 keeps the index inside the key arrays that StateAt writes to.
        if (e->key < 0 && ParseUnsigned(w[3], kKeyCount - 1, &a)) {
            e->key = static_cast<int>(a);
        }
        if (e->key < 0) {
            return "unknown key '" + w[3] + "'";
        }
        e->kind = ScriptEvent::KEY;
    } else if (command == "capture") {
        if (n != 4) {
            return "expected 'capture FILE.png'";
        }
        e->kind = ScriptEvent::CAPTURE;
        e->path = w[3];
    } else if (command == "quit") {
        if (n != 3) {
            return "expected 'quit' alone";
        }
        e->kind = ScriptEvent::QUIT;
    } else {
        return "unknown command '" + command + "'";
    }
    return "";
}
} // namespace

int ScriptKeyIndex(const std::string& name) {
    for (const KeyName& k : kKeyNames) {
        if (name == k.name) {
            return k.index;
        }
    }
    return -1;
}

// Stops at the first malformed line, leaving the events of the lines before it in the script;
// error is written only on failure.
bool ParseScript(const std::string& text, Script* script, std::string* error) {
    script->events.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // text.
        ++number;
        // Without a '#', find gives npos and the whole line is kept. A capture path can therefore
        // contain neither '#' nor spaces.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) {
            w.push_back(word);
        }
        if (w.empty()) {
            continue;
        }
        long turn = 0;
        std::string problem;
        ScriptEvent event;
        if (w.size() < 3 || w[0] != "at" || !ParseUnsigned(w[1], 0xFFFFFFFFL, &turn)) {
            problem = "expected 'at TURN COMMAND ...'";
        } else {
            problem = ParseCommand(w, &event);
        }
        if (!problem.empty()) {
            *error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
        event.turn = static_cast<uint32_t>(turn);
        event.line = number;
        script->events.push_back(event);
    }
    // Stability matters within a turn: "key q down" followed by "key q up" must end with the key
    // up.
    std::stable_sort(script->events.begin(), script->events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.turn < b.turn; });
    return true;
}

namespace {
// Looks at the turn alone, so CapturesAt can search with an event that has nothing else set.
bool EarlierTurn(const ScriptEvent& a, const ScriptEvent& b) { return a.turn < b.turn; }
} // namespace

// The events are kept in turn order and the first quit is found once, so that each turn costs
// only its own lines however long the script is.
ScriptPlayer::ScriptPlayer(Script s) : script(std::move(s)) {
    // A Script can also be filled without ParseScript, and both StateAt and the search in
    // CapturesAt rely on this order.
    std::stable_sort(script.events.begin(), script.events.end(), EarlierTurn);
    for (const ScriptEvent& e : script.events) {
        if (e.kind == ScriptEvent::QUIT) {
            hasQuit = true;
            quitTurn = e.turn;
            break;
        }
    }
}

// Turns must not go backwards: events are applied once and never undone. Asking again for the same
// turn keeps its presses, and the returned reference shows the changes of later calls.
const ScriptState& ScriptPlayer::StateAt(uint32_t turn) {
    if (turn != stateTurn) {
        stateTurn = turn;
        state.pressedButtons = 0;
        state.pressClicks = 0;
        std::fill(std::begin(state.pressedKeys), std::end(state.pressedKeys), false);
    }
    // Takes in the lines of skipped turns as well: going from turn 10 straight to 15, a press
    // scripted at 12 counts as pressed in 15.
    while (next < script.events.size() && script.events[next].turn <= turn) {
        const ScriptEvent& e = script.events[next++];
        switch (e.kind) {
        case ScriptEvent::MOUSE:
            state.pointerInWindow = !e.outside;
            // When the pointer leaves, its last position stays in place.
            if (!e.outside) {
                state.mouseX = static_cast<int16_t>(e.x);
                state.mouseY = static_cast<int16_t>(e.y);
            }
            break;
        case ScriptEvent::BUTTON: {
            // Button 3 gives 1 << 2, bit 2. A release clears only the held bit, so a quick press
            // and release still shows in pressedButtons.
            const uint32_t bit = 1u << (e.mouseButton - 1);
            state.buttons = e.down ? state.buttons | bit : state.buttons & ~bit;
            if (e.down) {
                state.pressedButtons |= bit;
                state.pressClicks = e.clicks;
            }
            break;
        }
        case ScriptEvent::KEY:
            state.keys[e.key] = e.down;
            // A later "up" in the same turn must not erase the press.
            state.pressedKeys[e.key] = state.pressedKeys[e.key] || e.down;
            break;
        // Passed over here; CapturesAt and QuitBy read the script themselves, whatever StateAt has
        // consumed.
        case ScriptEvent::CAPTURE:
        case ScriptEvent::QUIT:
            break;
        }
    }
    return state;
}

// Finds the exact turn by binary search, so captures of a turn that is never asked for are not
// made up later, unlike input lines.
std::vector<std::string> ScriptPlayer::CapturesAt(uint32_t turn) const {
    std::vector<std::string> paths;
    ScriptEvent key;
    key.turn = turn;
    const auto range =
        std::equal_range(script.events.begin(), script.events.end(), key, EarlierTurn);
    for (auto e = range.first; e != range.second; ++e) {
        if (e->kind == ScriptEvent::CAPTURE) {
            paths.push_back(e->path);
        }
    }
    return paths;
}

// Stays true from the quit turn onwards. hasQuit is needed because quitTurn is 0 when the script
// has no quit, which would otherwise match at once.
bool ScriptPlayer::QuitBy(uint32_t turn) const { return hasQuit && quitTurn <= turn; }
