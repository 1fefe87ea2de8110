// assetgen: draws every picture and synthesizes every sound the program loads, byte for byte
// the same on every run.
#include "ContactSheet.h"
#include "Fingerprint.h"
#include "Icons.h"
#include "pictures/Pictures.h"

#include "sound/SoundAssets.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Picks one job from the argument count and the first argument, and turns its result into the exit
// code: 0 for success, 1 for a failed job, 2 for arguments that match no form. Generate makes the
// assets, with sounds on a thread of their own beside the pictures; the other modes fingerprint
// the files, draw a contact sheet, write icons or export previews.
int Usage() {
    std::fprintf(stderr, "usage: assetgen DATA_DIR\n"
                         "       assetgen --pictures-only DATA_DIR\n"
                         "       assetgen --update-fingerprints LIST_FILE DATA_DIR\n"
                         "       assetgen --contact-sheet OUT.png DATA_DIR\n"
                         "       assetgen --preview PNG_DIR [ZOOM]\n"
                         "       assetgen --icons DIR NAME\n");
    return 2;
}

bool Generate(const std::string& dataDir, bool sounds) {
    const auto start = std::chrono::steady_clock::now();
    // Starts true so that a run without sounds is judged by its pictures alone.
    bool soundsOk = true;
    std::thread soundThread;
    if (sounds)
        soundThread = std::thread([&] { soundsOk = GenerateSounds(dataDir); });
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1 and
    // stops at 4.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    const bool picturesOk = GeneratePictures(dataDir, threads);
    // The thread writes soundsOk by reference, so it must be joined before that is read.
    // Destroying a joinable thread would also end the program.
    if (soundThread.joinable())
        soundThread.join();
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: wrote %s in %.2f s\n", dataDir.c_str(), s);
    return picturesOk && soundsOk;
}

// Writes every picture as a PNG named after its path, for looking at while drawing.
bool WritePreviews(const std::string& dir, int zoom) {
    bool ok = true;
    for (const Picture& p : AllPictures()) {
        std::string name = p.path;
        std::replace(name.begin(), name.end(), '/', '_');
        cairo_surface_t* s = RenderPicture(p);
        cairo_surface_t* big =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width * zoom, p.height * zoom);
        cairo_t* cr = cairo_create(big);
        cairo_scale(cr, zoom, zoom);
        cairo_set_source_surface(cr, s, 0, 0);
        // The filter belongs to the source pattern, so it is set after the source. NEAREST keeps
        // enlarged pixels as sharp squares.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_destroy(cr);
        // One failed picture makes the result false, but the rest are still written.
        ok &= cairo_surface_write_to_png(big, (dir + "/" + name + ".png").c_str()) ==
              CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(big);
        cairo_surface_destroy(s);
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // The dash test sends a lone option to Usage instead of taking it for a folder.
    if (argc == 2 && argv[1][0] != '-')
        return Generate(argv[1], true) ? 0 : 1;
    if (argc == 3 && !std::strcmp(argv[1], "--pictures-only"))
        return Generate(argv[2], false) ? 0 : 1;
    if (argc == 4 && !std::strcmp(argv[1], "--update-fingerprints")) {
        const auto fingerprints = FingerprintGeneratedFiles(argv[3]);
        if (fingerprints.empty() || !WriteFingerprintList(argv[2], fingerprints)) {
            std::fprintf(stderr, "assetgen: cannot fingerprint %s into %s\n", argv[3], argv[2]);
            return 1;
        }
        std::printf("assetgen: %zu fingerprints written to %s\n", fingerprints.size(), argv[2]);
        return 0;
    }
    if (argc == 4 && !std::strcmp(argv[1], "--contact-sheet")) {
        // The command line names the output first, the function takes the data folder first.
        if (!WriteContactSheet(argv[3], argv[2])) {
            std::fprintf(stderr, "assetgen: cannot write the contact sheet %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc == 4 && !std::strcmp(argv[1], "--icons"))
        return WriteIcons(argv[2], argv[3]) ? 0 : 1;
    if ((argc == 3 || argc == 4) && !std::strcmp(argv[1], "--preview"))
        return WritePreviews(argv[2], argc == 4 ? std::atoi(argv[3]) : 1) ? 0 : 1;
    return Usage();
}
