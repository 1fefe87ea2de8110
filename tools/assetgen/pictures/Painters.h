// The drawing functions of every picture, and the figures several pictures share.
#pragma once

#include <cairo.h>

// The five animals of the music game, each drawn inside the box (0, 0)-(128, 128).
void DrawDog(cairo_t* cr);
void DrawPig(cairo_t* cr);
void DrawFrog(cairo_t* cr);
void DrawCow(cairo_t* cr);
void DrawSheep(cairo_t* cr);
// One of the 35 block animals (k = 0..34), face inside the box (0, 0)-(82, 83), with its tile.
void DrawBlocAnimal(cairo_t* cr, int k);
// One of the eight card faces (v = 0..7) inside (0, 0)-(80, 80).
void DrawCardFace(cairo_t* cr, int v);
// The flower on the back of the cards, inside (0, 0)-(64, 64).
void DrawFlowerBack(cairo_t* cr);
// A jigsaw piece shape (0..3) as drawn in the pieces sheet, at its own rectangle's origin.
void DrawPuzzlePiece(cairo_t* cr, int shape);
// The farm scene of the sliding puzzle inside (0, 0)-(300, 300).
void DrawFarmScene(cairo_t* cr);
// Game name in the rounded font, centred at (cx, baseline y), outlined, in the given size.
void DrawTitle(cairo_t* cr, const char* text, double cx, double y, double size, double hueShift);

// Pictures (each paints a whole file).
void PaintMusicAnimals(cairo_t* cr);
void PaintMusicAnimalsMask(cairo_t* cr);
void PaintBlocAnimals(cairo_t* cr);
void PaintBlocSelect(cairo_t* cr);
void PaintCards(cairo_t* cr);
void PaintFlower(cairo_t* cr);
void PaintPuzzles(cairo_t* cr);
void PaintSliceBee(cairo_t* cr);
void PaintSliceHen(cairo_t* cr);
void PaintSliceBird(cairo_t* cr);
void PaintSliceHippo(cairo_t* cr);
void PaintSliceDuck(cairo_t* cr);
void PaintSliceMenu(cairo_t* cr);
void PaintLauncherLogo(cairo_t* cr);
void PaintSliceArrow(cairo_t* cr);
void PaintMusicArrow(cairo_t* cr);
void PaintCursor(cairo_t* cr);
void PaintMainMenu(cairo_t* cr);
void PaintMemoryLogo(cairo_t* cr);
void PaintMusicLogo(cairo_t* cr);
void PaintTaquin(cairo_t* cr);
void PaintTaquinWin(cairo_t* cr);
void PaintCorner(cairo_t* cr);
void PaintCornerDog(cairo_t* cr);
void PaintBackStars(cairo_t* cr);
void PaintBackMemory(cairo_t* cr);
void PaintBackMusic(cairo_t* cr);
void PaintBackSlice(cairo_t* cr);
void PaintBackBloc(cairo_t* cr);
