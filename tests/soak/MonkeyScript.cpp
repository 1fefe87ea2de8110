// The monkey's actions, chosen one after the other until the run's last turn: glides of the
// pointer, clicks, holds with drags, key taps and idle stretches.
#include "MonkeyScript.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// Keys a child may reach: leaving, restarting, arrows, space, return and tab (never Q or
// Command, which quit with a modifier).
constexpr const char* kKeys[] = {"escape", "f4",    "left",   "up", "down",
                                 "right",  "space", "return", "tab"};

class Monkey {
  public:
    explicit Monkey(const MonkeySettings& s) : settings(s), rng(s.seed) {}

    std::string Run() {
        Line(0) << "mouse " << x << ' ' << y;
        for (const auto& point : settings.tour) {
            Visit(point.first, point.second);
        }
        while (turn < settings.frames) {
            Act();
        }
        for (int k = 1; k <= 10; ++k) {
            Line(MonkeyMarkTurn(settings.frames, k))
                << "capture " << settings.marksDir << "/mark-" << k << ".png";
        }
        Line(settings.frames) << "quit";
        return out.str();
    }

  private:
    // A line at turn at; one that would come after the last turn comes at it, so that whatever
    // is held is let go before the quit.
    std::ostream& Line(uint32_t at) {
        out << "\nat " << std::min(at, settings.frames) << ' ';
        return out;
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

    bool InNoPress(int px, int py) const {
        const MonkeyNoPressRect& r = settings.noPress;
        return px >= r.left && px <= r.right && py >= r.top && py <= r.bottom;
    }

    // A point anywhere on the screen; outside the no-press area when the button is down.
    void PickPoint(int& px, int& py) {
        do {
            px = Uniform(0, kWidth - 1);
            py = Uniform(0, kHeight - 1);
        } while (button && InNoPress(px, py));
    }

    // Moves the pointer to (tx, ty) over some turns in straight steps, never through the
    // no-press area with the button down (such a glide stops short of it).
    void Glide(int tx, int ty, int turns) {
        const int fromX = x, fromY = y;
        for (int i = 1; i <= turns && turn < settings.frames; ++i) {
            const int nx = fromX + (tx - fromX) * i / turns;
            const int ny = fromY + (ty - fromY) * i / turns;
            if (button && InNoPress(nx, ny)) {
                return;
            }
            x = nx;
            y = ny;
            Line(turn) << "mouse " << x << ' ' << y;
            ++turn;
        }
    }

    void Wait(int turns) { turn += static_cast<uint32_t>(turns); }

    void Tap(const char* key, int turns) {
        Line(turn) << "key " << key << " down";
        Wait(turns);
        Line(turn) << "key " << key << " up";
        Wait(1);
    }

    // Presses at (px, py), plays a little wherever that led, and goes back with Escape.
    void Visit(int px, int py) {
        Glide(px, py, 20);
        if (!InNoPress(x, y)) {
            Line(turn) << "button down";
            Wait(2);
            Line(turn) << "button up";
        }
        Wait(30);
        for (int i = 0; i < 6; ++i) {
            Act();
        }
        Tap("escape", 2);
        Wait(30);
    }

    void Act() {
        const int choice = Uniform(0, 99);
        int tx = 0, ty = 0;
        if (choice < 30) { // a glide
            PickPoint(tx, ty);
            Glide(tx, ty, Uniform(1, 40));
        } else if (choice < 55) { // a click where the pointer is
            if (!InNoPress(x, y)) {
                Line(turn) << "button down";
                button = true;
                Wait(Uniform(1, 4));
                Line(turn) << "button up";
                button = false;
            }
            Wait(Uniform(1, 30));
        } else if (choice < 70) { // a hold, often with a drag
            if (!InNoPress(x, y)) {
                Line(turn) << "button down";
                button = true;
                Wait(Uniform(1, 60));
                if (Uniform(0, 2) != 0) {
                    PickPoint(tx, ty);
                    Glide(tx, ty, Uniform(2, 80));
                }
                Wait(Uniform(0, 60));
                Line(turn) << "button up";
                button = false;
            }
        } else if (choice < 82) { // a key tap, now and then a long hold
            const char* key = kKeys[Uniform(0, static_cast<int>(std::size(kKeys)) - 1)];
            // Escape leaves a game for the menu: not so often that no game is played for long.
            if (std::string(key) == "escape" && Uniform(0, 1) != 0) {
                key = "f4";
            }
            Tap(key, Uniform(0, 5) == 0 ? Uniform(20, 200) : Uniform(1, 6));
        } else { // idle: animations, timers and the cursor's fade run on
            Wait(Uniform(0, 4) == 0 ? Uniform(100, 900) : Uniform(5, 60));
        }
    }

    const MonkeySettings& settings;
    std::mt19937 rng;
    std::ostringstream out;
    uint32_t turn = 0;
    int x = kWidth / 2, y = kHeight / 2;
    bool button = false;
};

} // namespace

uint32_t MonkeyMarkTurn(uint32_t frames, int k) {
    const uint64_t at = static_cast<uint64_t>(frames) * static_cast<uint32_t>(k) / 10;
    return at == 0 ? 0 : static_cast<uint32_t>(at - 1);
}

std::string MonkeyScript(const MonkeySettings& settings) {
    return Monkey(settings).Run().substr(1) + "\n";
}
