// Matching's rules: dealing a puzzle, picking up, moving and letting go of an animal, and
// snapping it onto its silhouette.
#include "games/Matching.h"
#include "games/MatchingState.h"

#include "games/ScreenKit.h"
#include "games/TurnInput.h"
#include "platform/input/SwitchScan.h"
#include "platform/system/Random.h"

#include <cmath>

MatchShape destshapes[5] = {};
MatchShape shapes[5] = {};

namespace matching {
int32_t _wonGame = 0;
int32_t draggedShape = -1;
float matchAlpha = 0;
float matchFondAngle = 0;
} // namespace matching

namespace {

constexpr int kAnimalCount = 5;
constexpr float kCellWidth = 128;
constexpr float kCellHeight = 130;
constexpr float kRowTop = 350;
// The grab area reaches 128 pixels right of and below the corner, both edges included.
constexpr float kGrabSize = 128;
// A held animal's corner stays this far above and left of the pointer.
constexpr int kGripX = 75;
constexpr int kGripY = 90;
constexpr int kSnapReach = 20;

constexpr float kSilhouettePlaces[kAnimalCount][2] = {
    {200, 20}, {340, 20}, {120, 170}, {260, 170}, {400, 170}};

} // namespace

AnimalCell Matching_AnimalCell(float animal) {
    const float left = kCellWidth * animal;
    return {left, 0, left + kCellWidth, kCellHeight};
}

void Matching_InitCards() {
    using namespace matching;
    for (int i = 0; i < kAnimalCount; ++i) {
        // Drawn independently: a puzzle may hold the same animal more than once.
        const float animal = static_cast<float>(pikoro::rand() % kAnimalCount);
        destshapes[i].animal = animal;
        shapes[i].animal = animal;
        shapes[i].x = shapes[i].homeX = kCellWidth * i;
        shapes[i].y = shapes[i].homeY = kRowTop;
        shapes[i].returnT = 0;
        shapes[i].done = false;
        destshapes[i].done = false;
    }
    for (int i = 0; i < kAnimalCount; ++i) {
        destshapes[i].x = kSilhouettePlaces[i][0];
        destshapes[i].y = kSilhouettePlaces[i][1];
    }
    // Mixing the row keeps exactly the animals of the silhouettes.
    for (int j = 0; j < kAnimalCount; ++j) {
        const int r = pikoro::rand() % kAnimalCount;
        const float animal = shapes[j].animal;
        shapes[j].animal = shapes[r].animal;
        shapes[r].animal = animal;
    }
    _wonGame = 0;
}

short doSnapping(short shape) {
    MatchShape& animal = shapes[shape];
    const int sx = static_cast<int>(animal.x);
    const int sy = static_cast<int>(animal.y);
    for (short k = 0; k < kAnimalCount; ++k) {
        const MatchShape& place = destshapes[k];
        if (!place.done && std::fabs(place.x - sx) < kSnapReach &&
            std::fabs(place.y - sy) < kSnapReach && place.animal == animal.animal) {
            animal.x = place.x;
            animal.y = place.y;
            return k;
        }
    }
    return -1;
}

void dragShape(const TurnInput& turn) {
    using matching::draggedShape;
    const int16_t mx = turn.pointerX;
    const int16_t my = turn.pointerY;
    if (!turn.button) {
        if (draggedShape >= 0) {
            MatchShape& animal = shapes[draggedShape];
            animal.returnT = 1;
            animal.dropX = static_cast<float>(mx - kGripX);
            animal.dropY = static_cast<float>(my - kGripY);
            PlayEffect(snd_ClickDepose);
            const short k = doSnapping(static_cast<short>(draggedShape));
            if (k >= 0) {
                destshapes[k].done = true;
                animal.done = true;
                animal.returnT = 0;
            }
        }
        draggedShape = -1;
        return;
    }
    if (draggedShape >= 0) {
        // Still held: it follows the pointer, and clicks onto a fitting silhouette in reach.
        shapes[draggedShape].x = static_cast<float>(mx - kGripX);
        shapes[draggedShape].y = static_cast<float>(my - kGripY);
        doSnapping(static_cast<short>(draggedShape));
        return;
    }
    // Holding the button and moving onto an animal picks it up too; the lower index first.
    for (int i = 0; i < kAnimalCount; ++i) {
        const MatchShape& animal = shapes[i];
        if (!animal.done && animal.x <= mx && mx <= animal.x + kGrabSize && animal.y <= my &&
            my <= animal.y + kGrabSize) {
            draggedShape = i;
            return;
        }
    }
}

void Matching_Choices(std::vector<ScanChoice>& choices) {
    using matching::draggedShape;
    if (matching::_wonGame >= kAnimalCount) {
        return;
    }
    if (draggedShape < 0) {
        for (const MatchShape& animal : shapes) {
            if (!animal.done) {
                const int left = static_cast<int>(animal.x);
                const int top = static_cast<int>(animal.y);
                choices.push_back(ChoiceAround(left, top, left + static_cast<int>(kGrabSize),
                                               top + static_cast<int>(kGrabSize),
                                               ScanAction::kGrab));
            }
        }
        return;
    }
    // Held: the free silhouettes, each pressed where the held animal's corner lands on its own.
    for (const MatchShape& place : destshapes) {
        if (!place.done) {
            const int left = static_cast<int>(place.x);
            const int top = static_cast<int>(place.y);
            ScanChoice choice =
                ChoiceAround(left, top, left + static_cast<int>(kCellWidth),
                             top + static_cast<int>(kCellHeight), ScanAction::kDrop);
            choice.pressX = static_cast<int16_t>(left + kGripX);
            choice.pressY = static_cast<int16_t>(top + kGripY);
            choices.push_back(choice);
        }
    }
}
