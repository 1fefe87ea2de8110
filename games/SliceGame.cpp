// SliceGame's screen: loading and releasing its pictures and sounds, one frame of the game, and
// the drawing of the zoomed board, the row arrows, the four buttons and the target animal.
#include "games/SliceGame.h"
#include "games/SliceGameState.h"

#include "games/Screen.h"
#include "games/ScreenKit.h"
#include "games/TurnReader.h"
#include "graphics/Surface.h"
#include "platform/input/SwitchScan.h"
#include "platform/system/Translation.h"
#include "sound/Sound.h"

#include <algorithm>
#include <cmath>

// Loads the screen's pictures and sounds and runs the game one frame at a time. A frame first
// moves the board with the button kept from the frame before, then draws, and the drawing returns
// the button pressed now for the next frame. The win test and end effect are stepped only after
// the picture is complete, so a new puzzle first shows one frame later. The board is drawn in a
// zoomed view, the buttons and the target in plain screen pixels. Pictures last from
// SliceGame_Init to SliceGame_FreeGame, while the level and the animation state outlast both.
Sound* snd_Slide = nullptr;
Sound* snd_wintheslide = nullptr;
Sound* snd_beep = nullptr;
Surface* surf_fond = nullptr;
Surface* surf_arrow = nullptr;
Surface* surf_backg = nullptr;
Surface* surf_flechepointeuse = nullptr;
Surface* surf_animal[SLICE_COLUMNS] = {};

using namespace slicegame;

namespace {

// Without the parts sheet, the arrow or an animal the game does not start; a missing animal
// is also named in a message of its own.
const GameFile kFiles[] = {
    Effect(&snd_Slide, "data\\audio\\slide.ogg", 5, 30),
    Effect(&snd_wintheslide, "data\\audio\\bonslide.ogg", 100, 40),
    Effect(&snd_beep, "data\\audio\\beepslide.ogg", 100, 50),
    Picture(&surf_backg, "data\\gfx\\sliceg\\backslice.tga", true),
    Picture(&surf_flechepointeuse, "data\\gfx\\musicgame\\musicfleche.tga"),
    RequiredPicture(&surf_fond, "data\\gfx\\sliceg\\slicemenu.tga"),
    RequiredPicture(&surf_arrow, "data\\gfx\\sliceg\\arrow.tga"),
    SlotMusic("data\\audio\\ingame01.ogg", 30),
    RequiredPicture(&surf_animal[0], "data\\gfx\\sliceg\\abeille.tga", false,
                    TranslatedWhereShown("Missing animals graphics"),
                    TranslatedWhereShown("Missing file")),
    RequiredPicture(&surf_animal[1], "data\\gfx\\sliceg\\poule.tga", false,
                    TranslatedWhereShown("Missing animals graphics"),
                    TranslatedWhereShown("Missing file")),
    RequiredPicture(&surf_animal[2], "data\\gfx\\sliceg\\oisi.tga", false,
                    TranslatedWhereShown("Missing animals graphics"),
                    TranslatedWhereShown("Missing file")),
    RequiredPicture(&surf_animal[3], "data\\gfx\\sliceg\\hippo.tga", false,
                    TranslatedWhereShown("Missing animals graphics"),
                    TranslatedWhereShown("Missing file")),
    RequiredPicture(&surf_animal[4], "data\\gfx\\sliceg\\canard.tga", false,
                    TranslatedWhereShown("Missing animals graphics"),
                    TranslatedWhereShown("Missing file")),
};
static_assert(SLICE_COLUMNS == 5, "one picture per animal in the table");

// Top of the board in play-area pixels.
constexpr float kBoardTop = 340;
constexpr int16_t kButtonWidth = 45;
constexpr int16_t kButtonHeight = 50;

// The selected row's translucent red band and the white lines between the rows.
void DrawRowLines(float sliceH) {
    const float rowTop = kBoardTop + animalPlayGround.currentRow * sliceH;
    // The band and the lines overshoot the sides on purpose of the zoom: at 0.5 about x 320, a
    // width of 640 screen pixels shows play-area x from -320 to 960.
    FillRect(-340, rowTop + 1, 980, rowTop + sliceH - 1, 1, 0, 0, 0.3f);
    float y = kBoardTop;
    // One line more than there are rows, so that the bottom edge of the last row is closed too.
    for (int k = 0; k <= static_cast<int>(animalPlayGround.rowCount); ++k) {
        FillRect(-340, y, 970, y + 2, 1, 1, 1, 1);
        y += sliceH;
    }
}

// Every slice in its column, rising in at the start of a puzzle and sinking away at its end,
// with the copies that carry a sliding row round from one end to the other.
void DrawSlices(float e, float sliceH) {
    const int rows = static_cast<int>(animalPlayGround.rowCount);
    // Must stay equal to ColumnPitch in the rules: a slide ends after that distance, and the
    // slices would jump at the end of a step if the two differed.
    const int pitch = static_cast<int>(e) + 50;
    for (int j = 0; j < SLICE_COLUMNS; ++j) {
        // Centres column 2 on x 320. With pictures 200 wide the pitch is 250 and the columns start
        // at -280, -30, 220, 470 and 720.
        const int columnX = 320 - static_cast<int>(e * 0.5f) - 2 * pitch + j * pitch;
        int rowY = static_cast<int>(kBoardTop);
        for (int i = 0; i < rows; ++i, rowY += static_cast<int>(sliceH)) {
            const int x = columnX + animalPlayGround.rowOffset[i];
            // As the solved board fades from 1 to 0 it sinks by up to 100 pixels; at opacity 0.4
            // it is 60 lower.
            const int drop = gWon ? static_cast<int>(100 * (1 - targetAlpha)) : 0;
            const int y = static_cast<int>(rowY + animalPlayGround.rowEntry[i] + drop);
            // A rising row stays invisible while it is 150 or more below its place, then fades in:
            // at 100 below its opacity is about 0.33, and at rest it is 1.
            const float alpha =
                gWon ? targetAlpha : std::clamp(1 - animalPlayGround.rowEntry[i] / 150, 0.0f, 1.0f);
            SetDrawColor(1, 1, 1, alpha);
            Surface* picture = surf_animal[animalPlayGround.columnAnimal[j][i]];
            // A row shows the same band of whichever animal it holds, since slices move sideways
            // only. With a height of 240 and 3 rows, row 1 is cut from 80 to 160.
            const float top = i * sliceH;
            const float right = surf_animal[j]->width;
            const float bottom = (i + 1) * sliceH;
            // The copy stands five pitches to the right, where a sixth column would be. With a
            // pitch of 250, a left slide takes it from 970 to 720, the place of column 4, so the
            // new order looks the same once the step ends.
            if (j == 0 && x < 0) {
                picture->Blit(0, top, right, bottom, static_cast<int16_t>(x + 5 * pitch),
                              static_cast<int16_t>(y));
            }
            // The mirror case for a right slide: the copy of column 4 travels from -530 to -280,
            // the place of column 0.
            if (j == SLICE_COLUMNS - 1 && x + surf_animal[4]->width >= 640) {
                picture->Blit(0, top, right, bottom, static_cast<int16_t>(x - 5 * pitch),
                              static_cast<int16_t>(y));
            }
            picture->Blit(0, top, right, bottom, static_cast<int16_t>(x), static_cast<int16_t>(y));
        }
    }
    // The last slice may have left a faded colour, so opaque white is put back before the arrows
    // are drawn.
    SetDrawColor(1, 1, 1, 1);
}

// The two arrows beside the selected row, swinging towards and away from each other.
void DrawRowArrows(float sliceH) {
    arrowPhase += 0.05;
    if (arrowPhase > 6.28) {
        arrowPhase = 0;
    }
    const int ay =
        static_cast<int>(kBoardTop + animalPlayGround.currentRow * sliceH + sliceH * 0.5f) -
        static_cast<int>(surf_arrow->height) / 2;
    // The same swing is added to the left arrow and taken from the right one, so they range over
    // 164 to 196 and 380 to 412 and stay symmetrical.
    const double swing = 16 * std::sin(arrowPhase);
    surf_arrow->Blit(0, 0, surf_arrow->width, surf_arrow->height,
                     static_cast<int16_t>(static_cast<int>(180 + swing)), static_cast<int16_t>(ay));
    surf_arrow->Blit(0, 0, surf_arrow->width, surf_arrow->height,
                     static_cast<int16_t>(static_cast<int>(396 - swing)), static_cast<int16_t>(ay),
                     true);
}

// The four buttons, the one under the pointer pulsing; returns the one pressed, or -1.
short DrawButtons(const TurnInput& turn) {
    buttonPhase += 0.1f;
    if (buttonPhase > 6.28f) {
        buttonPhase = 0;
    }
    const int16_t mouseX = turn.pointerX;
    const int16_t mouseY = turn.pointerY;
    const bool down = turn.button;
    short pressed = -1;
    for (short k = 0; k < 4; ++k) {
        const int16_t bx = flechesMenu[k].x;
        const int16_t by = flechesMenu[k].y;
        const float right = bx + kButtonWidth;
        const float bottom = by + kButtonHeight;
        if (bx < mouseX && mouseX < bx + kButtonWidth && by < mouseY &&
            mouseY < by + kButtonHeight) {
            surf_fond->DrawSprite(bx, by, right, bottom, bx, by, 0,
                                  1 + 0.1f * std::cos(buttonPhase), 1);
            if (down) {
                pressed = k;
            }
        } else {
            surf_fond->Blit(bx, by, right, bottom, bx, by);
        }
    }
    return pressed;
}

} // namespace

const GameFileList kSliceGameFiles = ListOf(kFiles);

bool SliceGame_Init() {
    if (!LoadGameFiles(kSliceGameFiles)) {
        return false;
    }
    SliceGame_CreateSlices(sSGS.sliceCount, sSGS.zoom);
    gameIdleFunc = SliceGame_MainLoop;
    return true;
}

void SliceGame_MainLoop() {
    // The rules read the arrows only while the rows can move; reading them otherwise would keep
    // a gamepad's D-pad from moving the cursor during the end effect.
    const TurnInput turn = ReadTurnInput(!gWon);
    const float pictureWidth = surf_animal[0] ? surf_animal[0]->width : 0;
    SliceGame_Calculate(clickedButton, turn, pictureWidth);
    clickedButton = SliceGame_Draw(turn);
    if (turn.escape) {
        SliceGame_FreeGame();
        clickedButton = -1;
        GoToMenu();
    }
    // Polled, and even in the frame that leaves: a held F4 starts a one-slice puzzle every
    // frame.
    if (turn.f4) {
        sSGS.zoom = 0.5f;
        sSGS.sliceCount = 1;
        sSGS.targetAnimal = 0;
        sSGS.puzzlesSolved = 0;
        clickedButton = -1;
        SliceGame_CreateSlices(1, 0.5f);
    }
}

short SliceGame_Draw(const TurnInput& turn) {
    if (!surf_fond) {
        return -1;
    }
    backAngle += 0.2f;
    if (backAngle >= 360) {
        backAngle = 0;
    }
    DrawTurningBackground(surf_backg, backAngle, -300, -300);
    ResetView();
    surf_fond->Blit(0, 0, 200, 240, 0, 0);
    surf_fond->Blit(270, 20, 540, 280, 270, 20);

    // The play area, zoomed about the screen centre.
    SetView(0, 0, 0, sSGS.zoom, false);
    const float e = surf_animal[0]->width;
    const float height = surf_animal[0]->height;
    const float sliceH = height / animalPlayGround.rowCount;
    DrawRowLines(sliceH);
    DrawSlices(e, sliceH);
    DrawRowArrows(sliceH);
    ResetView();

    const short pressed = DrawButtons(turn);
    surf_flechepointeuse->Blit(0, 0, surf_flechepointeuse->width, surf_flechepointeuse->height, 280,
                               185, true);
    surf_animal[sSGS.targetAnimal]->DrawSprite(0, 0, e, height, 295, 40, static_cast<float>(ondule),
                                               targetScale, targetAlpha);
    SliceGame_StepPuzzleState();
    ResetView();
    return pressed;
}

void SliceGame_FreeGame() {
    if (snd_Music) {
        snd_Music->Stop();
    }
    ReleaseGameFiles(kSliceGameFiles);
}

void SliceGame_Choices(std::vector<ScanChoice>& choices) {
    if (gWon) {
        return;
    }
    for (const ButtonCorner& corner : flechesMenu) {
        choices.push_back(
            ChoiceAround(corner.x, corner.y, corner.x + kButtonWidth, corner.y + kButtonHeight));
    }
}
