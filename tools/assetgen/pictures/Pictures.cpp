// The table of every picture the program loads, and writing them all as TGA files.
#include "pictures/Pictures.h"

#include "Tga.h"
#include "pictures/Painters.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

// Pairs each output path with a size and a paint function, renders each entry on its own surface
// and writes it under the data directory. GeneratePictures shares the table between worker threads
// through an atomic index, and RenderPicture does the drawing. Painters run at the same time, so
// they must not share state that changes. The table is built on the first call and not altered
// afterwards.
const std::vector<Picture>& AllPictures() {
    static const std::vector<Picture> pictures = {
        {"gfx/taquin/taq1.tga", 300, 300, PaintTaquin},
        {"gfx/taquin/taq1win.tga", 300, 300, PaintTaquinWin},
        {"gfx/maingames.tga", 640, 480, PaintMainMenu},
        {"gfx/blocgame/animals.tga", 600, 420, PaintBlocAnimals},
        {"gfx/sliceg/slicemenu.tga", 640, 480, PaintSliceMenu},
        {"gfx/backstars.tga", 512, 512, PaintBackStars},
        {"gfx/memory/back.tga", 512, 512, PaintBackMemory},
        {"gfx/musicgame/bkzik.tga", 512, 512, PaintBackMusic},
        {"gfx/sliceg/backslice.tga", 512, 512, PaintBackSlice},
        {"gfx/blocgame/bcks.tga", 512, 512, PaintBackBloc},
        {"gfx/musicgame/animals.tga", 640, 130, PaintMusicAnimals},
        {"gfx/musicgame/animalsmask.tga", 640, 130, PaintMusicAnimalsMask},
        {"gfx/sliceg/abeille.tga", 200, 250, PaintSliceBee},
        {"gfx/sliceg/poule.tga", 200, 250, PaintSliceHen},
        {"gfx/sliceg/oisi.tga", 200, 250, PaintSliceBird},
        {"gfx/sliceg/hippo.tga", 200, 250, PaintSliceHippo},
        {"gfx/sliceg/canard.tga", 200, 250, PaintSliceDuck},
        {"gfx/memory/cartes.tga", 240, 240, PaintCards},
        {"gfx/memory/logo.tga", 200, 130, PaintMemoryLogo},
        {"gfx/musicgame/musiclogo.tga", 260, 150, PaintMusicLogo},
        {"gfx/musicgame/puzzles.tga", 256, 256, PaintPuzzles},
        {"gfx/musicgame/musicfleche.tga", 110, 70, PaintMusicArrow},
        {"gfx/taquin/corner.tga", 200, 170, PaintCorner},
        {"gfx/taquin/cornerdog.tga", 90, 110, PaintCornerDog},
        {"gfx/blocgame/select.tga", 90, 84, PaintBlocSelect},
        {"gfx/mistery.tga", 64, 64, PaintFlower},
        {"gfx/arrow.tga", 48, 48, PaintCursor},
        {"gfx/sliceg/arrow.tga", 36, 28, PaintSliceArrow},
        {"gfx/launcherlogo.png", 380, 140, PaintLauncherLogo},
    };
    return pictures;
}

cairo_surface_t* RenderPicture(const Picture& picture) {
    // A new ARGB32 surface is fully transparent, which PaintMusicAnimalsMask relies on. The caller
    // owns the returned surface and must destroy it.
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    picture.paint(cr);
    cairo_destroy(cr);
    // Completes pending drawing, as cairo requires before the pixels are read directly.
    cairo_surface_flush(s);
    return s;
}

// Returns false if at least one picture could not be written; the others are still attempted. The
// thread count includes the caller, so 4 starts three more, and 0 or 1 does all the work here.
bool GeneratePictures(const std::string& dataDir, unsigned threads) {
    const auto& pictures = AllPictures();
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto work = [&] {
        // The atomic increment hands each index to one worker only, so no two write the same
        // entry.
        for (size_t i; (i = next++) < pictures.size();) {
            const Picture& p = pictures[i];
            const std::filesystem::path path = std::filesystem::path(dataDir) / p.path;
            // With an error code the call does not throw. The code is not read: a missing
            // directory shows up as a failed write below.
            std::error_code ec;
            std::filesystem::create_directories(path.parent_path(), ec);
            cairo_surface_t* s = RenderPicture(p);
            // The launcher window (GTK) reads PNG; the game reads TGA.
            const bool written =
                path.extension() == ".png"
                    ? cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS
                    : WriteTga(path.string(), s);
            if (!written) {
                std::fprintf(stderr, "assetgen: cannot write %s\n", path.string().c_str());
                ok = false;
            }
            cairo_surface_destroy(s);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    // The workers use this function's locals by reference, so they must finish before it returns.
    for (auto& t : pool)
        t.join();
    return ok;
}
