// The five singing animals (dog, pig, frog, cow, sheep) and their silhouettes.
#include "pictures/Kit.h"
#include "pictures/Painters.h"

#include <cmath>
#include <initializer_list>

using namespace kit;

namespace {

// Builds five animals from layered cairo shapes in a 128 x 128 box and lays them in a row, once in
// colour and once as a one-colour mask. Later shapes cover earlier ones, so the order of the calls
// decides what shows. Paint, Fill and Ink clear the current path, so a shape needed twice is built
// twice. The menu and logo pictures draw several of these figures at other scales, so an edit here
// changes them too.
constexpr Rgb kDogFur = Hex(0xe3a45f);
constexpr Rgb kDogEar = Hex(0x9a5a33);
constexpr Rgb kPigSkin = Hex(0xffb0c4);
constexpr Rgb kPigSnout = Hex(0xff8fae);
constexpr Rgb kFrogSkin = Hex(0x74cc4f);
constexpr Rgb kFrogBelly = Hex(0xd6f29a);
constexpr Rgb kCowPatch = Hex(0x3d3640);
constexpr Rgb kCowMuzzle = Hex(0xffb6c6);
constexpr Rgb kSheepFace = Hex(0x5b5163);
constexpr Rgb kWool = Hex(0xfbf8f2);
// MatchingPicture in MainMenu.cpp repeats this value as a literal, so the two silhouettes match
// only if changed together.
constexpr Rgb kSilhouette = Hex(0x2d2a45);

// Fills a union of shapes with one outline round the outside only.
template <typename F> void PaintMerged(cairo_t* cr, Rgb fill, F shapes) {
    // A stroke is centred on its path, so the double width puts 2.5 outside the edge and 2.5
    // inside. The second pass fills over the inside half and the lines where shapes overlap. The
    // callback must therefore only add to the path, and add the same shapes both times.
    shapes();
    Ink(cr, 2 * kLine);
    shapes();
    Paint(cr, fill, 0);
}

// dx runs from the middle to each nostril: the pig's x 64 and dx 6 give centres at 58 and 70.
void Nostrils(cairo_t* cr, double x, double y, double dx, double r) {
    Ellipse(cr, x - dx, y, r * 0.75, r);
    Ellipse(cr, x + dx, y, r * 0.75, r);
    Fill(cr, Hex(0x8a3a55));
}

} // namespace

void DrawDog(cairo_t* cr) {
    // Tail, wagging up behind the body.
    cairo_move_to(cr, 88, 104);
    cairo_curve_to(cr, 110, 100, 114, 84, 110, 72);
    Ink(cr, 10);
    cairo_move_to(cr, 88, 104);
    cairo_curve_to(cr, 110, 100, 114, 84, 110, 72);
    // Fur 5 wide over ink 10 wide leaves a border of 2.5 on either side at scale 1. The path
    // survives cairo_save, which does not store it.
    cairo_save(cr);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, kDogFur);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Body and legs.
    Ellipse(cr, 64, 98, 30, 24);
    Paint(cr, kDogFur);
    Ellipse(cr, 64, 102, 16, 17);
    Paint(cr, pal::cream, 0);
    Ellipse(cr, 39, 114, 13, 10, -0.3);
    Paint(cr, kDogFur);
    Ellipse(cr, 89, 114, 13, 10, 0.3);
    Paint(cr, kDogFur);
    Ellipse(cr, 52, 118, 10, 7);
    Paint(cr, pal::cream);
    Ellipse(cr, 76, 118, 10, 7);
    Paint(cr, pal::cream);
    // Collar with a tag.
    RoundRect(cr, 40, 76, 48, 9, 4);
    Paint(cr, pal::red);
    Circle(cr, 64, 88, 5);
    Paint(cr, pal::yellow, 2);
    // Head.
    Ellipse(cr, 64, 48, 38, 33);
    Paint(cr, kDogFur);
    Ellipse(cr, 80, 42, 12, 11, 0.3);
    Paint(cr, Hex(0xc98443), 0);
    // Floppy ears.
    const double earL[] = {34, 22, 20, 26, 12, 48, 18, 62, 30, 56, 36, 36};
    // The count is in points: 12 numbers make 6. The right ear mirrors the left about x 64, so 20
    // becomes 108.
    Blob(cr, earL, 6);
    Paint(cr, kDogEar);
    const double earR[] = {94, 22, 108, 26, 116, 48, 110, 62, 98, 56, 92, 36};
    Blob(cr, earR, 6);
    Paint(cr, kDogEar);
    // Muzzle, nose, mouth.
    Ellipse(cr, 64, 64, 19, 13);
    Paint(cr, pal::cream);
    OpenSmile(cr, 64, 67, 14, 7);
    // Starts at y 62, under the nose that is painted next and ends at 63, so the two meet without
    // a gap.
    cairo_move_to(cr, 64, 62);
    cairo_line_to(cr, 64, 67);
    Ink(cr, 2);
    Ellipse(cr, 64, 58, 7, 5);
    Paint(cr, pal::black, 2);
    Circle(cr, 62, 56.5, 1.6);
    Fill(cr, pal::white);
    Eye(cr, 49, 44, 7);
    Eye(cr, 79, 44, 7);
    Cheeks(cr, 40, 88, 58, 5);
}

void DrawPig(cairo_t* cr) {
    // A curly tail with one full loop, sticking out on the right.
    auto tail = [cr] {
        cairo_move_to(cr, 94, 100);
        cairo_curve_to(cr, 104, 104, 117, 100, 117, 88);
        cairo_curve_to(cr, 117, 76, 99, 74, 99, 85);
        cairo_curve_to(cr, 99, 94, 112, 97, 119, 92);
    };
    // Both widths are in device pixels, so the border stays (8.5 - 4) / 2 = 2.25 whatever the
    // scale.
    tail();
    Ink(cr, 8.5);
    tail();
    Ink(cr, 4, kPigSkin);
    // A round body sitting, the hind legs folded at the sides, two rounded trotters in front.
    Ellipse(cr, 36, 110, 14, 12, -0.3);
    Paint(cr, kPigSkin);
    Ellipse(cr, 92, 110, 14, 12, 0.3);
    Paint(cr, kPigSkin);
    Ellipse(cr, 64, 95, 34, 28);
    Paint(cr, kPigSkin);
    Ellipse(cr, 64, 102, 19, 17);
    Fill(cr, Shade(kPigSkin, 0.25));
    Shine(cr, 46, 84, 9, 4, -0.2);
    for (double x : {51.0, 77.0}) {
        Ellipse(cr, x, 116, 10, 9);
        // The hoof band is clipped to the filled trotter, and the outline comes last so that the
        // band cannot cover it. cairo_clip uses up the path, hence the repeated ellipse.
        Paint(cr, kPigSkin, 0);
        cairo_save(cr);
        Ellipse(cr, x, 116, 10, 9);
        cairo_clip(cr);
        cairo_rectangle(cr, x - 11, 119, 22, 8);
        Fill(cr, Hex(0xc7607d));
        cairo_restore(cr);
        Ellipse(cr, x, 116, 10, 9);
        Ink(cr);
        cairo_move_to(cr, x, 120);
        cairo_line_to(cr, x, 125);
        Ink(cr, 2);
    }
    // Head.
    const double earL[] = {30, 34, 26, 10, 50, 22};
    const double earR[] = {98, 34, 102, 10, 78, 22};
    Blob(cr, earL, 3);
    Paint(cr, kPigSnout);
    Blob(cr, earR, 3);
    Paint(cr, kPigSnout);
    Ellipse(cr, 64, 52, 37, 32);
    Paint(cr, kPigSkin);
    Shine(cr, 46, 32, 9, 4);
    Ellipse(cr, 64, 62, 17, 12);
    Paint(cr, kPigSnout);
    Nostrils(cr, 64, 62, 6, 3.5);
    Smile(cr, 64, 77, 14, 5);
    Eye(cr, 46, 44, 6.5);
    Eye(cr, 82, 44, 6.5);
    Cheeks(cr, 36, 92, 62, 6);
}

void DrawFrog(cairo_t* cr) {
    // Hind legs folded at the sides, feet in front.
    Ellipse(cr, 26, 104, 17, 19, 0.3);
    Paint(cr, kFrogSkin);
    Ellipse(cr, 102, 104, 17, 19, -0.3);
    Paint(cr, kFrogSkin);
    Ellipse(cr, 64, 96, 36, 28);
    Paint(cr, kFrogSkin);
    Ellipse(cr, 64, 102, 24, 20);
    Paint(cr, kFrogBelly, 0);
    for (int side = -1; side <= 1; side += 2) {
        const double fx = 64 + side * 22;
        PaintMerged(cr, Hex(0x5db83f), [&] {
            Ellipse(cr, fx, 116, 11, 7);
            // For the left foot, fx 42, the toes sit at 34, 42 and 50. They end at y 125.5 and the
            // outline adds 2.5, so at scale 1 the feet just reach the box's edge at 128.
            for (int t = -1; t <= 1; ++t)
                Circle(cr, fx + t * 8, 121, 4.5);
        });
    }
    // Head and eye bumps.
    PaintMerged(cr, kFrogSkin, [&] {
        Ellipse(cr, 64, 60, 48, 28);
        Circle(cr, 38, 34, 18);
        Circle(cr, 90, 34, 18);
    });
    Shine(cr, 36, 50, 9, 4);
    WideEye(cr, 38, 32, 12, 0.2, 0.2);
    WideEye(cr, 90, 32, 12, -0.2, 0.2);
    // MusicPicture in MainMenu.cpp paints an open mouth over this grin at (527, 100), which is
    // about (64, 72) here, so moving the grin means moving that mouth.
    Smile(cr, 64, 66, 50, 14);
    Cheeks(cr, 28, 100, 66, 6);
    Circle(cr, 58, 54, 1.5);
    Circle(cr, 70, 54, 1.5);
    Fill(cr, Hex(0x3a7a2a));
}

void DrawCow(cairo_t* cr) {
    // Tail.
    cairo_move_to(cr, 94, 96);
    cairo_curve_to(cr, 110, 96, 112, 108, 112, 116);
    Ink(cr, 3);
    Ellipse(cr, 112, 117, 4, 5);
    Paint(cr, kCowPatch, 2);
    // Legs and body with patches.
    for (double x : {42.0, 58.0, 72.0, 88.0}) {
        RoundRect(cr, x - 7, 104, 14, 20, 5);
        Paint(cr, pal::white);
        RoundRect(cr, x - 7, 117, 14, 7, 3);
        Paint(cr, kCowPatch, 2);
    }
    Ellipse(cr, 66, 96, 34, 20);
    Paint(cr, pal::white);
    cairo_save(cr);
    // One unit inside the 34 x 20 body, so the patches leave most of its outline showing. The
    // restore lifts the clip, which would otherwise cut off the horns and head.
    Ellipse(cr, 66, 96, 33, 19);
    cairo_clip(cr);
    Ellipse(cr, 86, 92, 13, 10, 0.4);
    Ellipse(cr, 48, 104, 10, 8, -0.3);
    Fill(cr, kCowPatch);
    cairo_restore(cr);
    // Horns and ears.
    const double hornL[] = {44, 24, 34, 10, 38, 6, 50, 20};
    const double hornR[] = {84, 24, 94, 10, 90, 6, 78, 20};
    Blob(cr, hornL, 4);
    Paint(cr, Hex(0xf4e3b8));
    Blob(cr, hornR, 4);
    Paint(cr, Hex(0xf4e3b8));
    Ellipse(cr, 22, 38, 15, 7, 0.35);
    Paint(cr, pal::white);
    Ellipse(cr, 23, 38, 8, 3.5, 0.35);
    Fill(cr, kCowMuzzle);
    Ellipse(cr, 106, 38, 15, 7, -0.35);
    Paint(cr, pal::white);
    Ellipse(cr, 105, 38, 8, 3.5, -0.35);
    Fill(cr, kCowMuzzle);
    // Head with a patch over one eye, muzzle.
    Ellipse(cr, 64, 48, 30, 31);
    Paint(cr, pal::white);
    cairo_save(cr);
    Ellipse(cr, 64, 48, 29, 30);
    cairo_clip(cr);
    // Reaches about x 94, while the head at this height ends near 92, so the clip trims it.
    Ellipse(cr, 80, 36, 14, 15, 0.3);
    Fill(cr, kCowPatch);
    cairo_restore(cr);
    Ellipse(cr, 64, 20, 8, 5);
    Paint(cr, kCowPatch, 0);
    Ellipse(cr, 64, 66, 25, 15);
    Paint(cr, kCowMuzzle);
    Nostrils(cr, 64, 64, 9, 3.5);
    Smile(cr, 64, 72, 16, 4);
    WideEye(cr, 50, 42, 8, 0.1, 0.2);
    WideEye(cr, 78, 42, 8, -0.1, 0.2);
    // Bell.
    Circle(cr, 64, 86, 6);
    Paint(cr, pal::yellow, 2);
}

void DrawSheep(cairo_t* cr) {
    // Legs.
    for (double x : {44.0, 58.0, 72.0, 86.0}) {
        RoundRect(cr, x - 5, 104, 10, 20, 4);
        Paint(cr, kSheepFace);
    }
    // Wool body: a cloud of puffs.
    PaintMerged(cr, kWool, [&] {
        // The last puff fills the middle: the point (66, 94) lies outside the other eight circles
        // and would be a hole.
        const double puffs[][3] = {{40, 86, 15},  {56, 78, 16},  {74, 78, 16},
                                   {90, 86, 15},  {92, 100, 13}, {76, 108, 14},
                                   {56, 108, 14}, {38, 100, 13}, {64, 94, 20}};
        for (const auto& p : puffs)
            Circle(cr, p[0], p[1], p[2]);
    });
    // Ears, face and the tuft on top.
    Ellipse(cr, 33, 48, 13, 6, 0.4);
    Paint(cr, kSheepFace);
    Ellipse(cr, 95, 48, 13, 6, -0.4);
    Paint(cr, kSheepFace);
    Ellipse(cr, 64, 52, 23, 27);
    Paint(cr, kSheepFace);
    PaintMerged(cr, kWool, [&] {
        Circle(cr, 52, 28, 10);
        Circle(cr, 64, 22, 11);
        Circle(cr, 76, 28, 10);
        Circle(cr, 64, 32, 9);
    });
    WideEye(cr, 55, 48, 7.5, 0.1, 0.2);
    WideEye(cr, 73, 48, 7.5, -0.1, 0.2);
    Ellipse(cr, 64, 63, 5, 3.5);
    Paint(cr, pal::pink, 2);
    Smile(cr, 64, 69, 12, 4);
    Cheeks(cr, 47, 81, 60, 4);
}

void PaintMusicAnimals(cairo_t* cr) {
    void (*const animals[5])(cairo_t*) = {DrawDog, DrawPig, DrawFrog, DrawCow, DrawSheep};
    for (int a = 0; a < 5; ++a) {
        cairo_save(cr);
        // Set before the translation, so in sheet coordinates: the frog, a = 2, gets x 256 to 384.
        // The clip keeps an animal out of its neighbour's cell.
        cairo_rectangle(cr, 128 * a, 0, 128, 128);
        cairo_clip(cr);
        cairo_translate(cr, 128 * a, 0);
        animals[a](cr);
        cairo_restore(cr);
    }
}

void PaintMusicAnimalsMask(cairo_t* cr) {
    // The very same figures, every pixel kept at its coverage but filled with one dark colour.
    PaintMusicAnimals(cr);
    cairo_save(cr);
    // IN takes the new colour and multiplies its alpha by what is already there: a half-covered
    // edge pixel stays half-covered and an empty one stays empty. This affects the whole target,
    // so it must start out transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_IN);
    SetColor(cr, kSilhouette);
    cairo_paint(cr);
    cairo_restore(cr);
}
