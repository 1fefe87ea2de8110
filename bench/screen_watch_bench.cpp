// Watches the X screen for a picture, as fast as the display answers: for the start-up benchmark.
//   bench_screen_watch grab OUT.ppm
//     writes the whole screen (the root window) as a binary PPM.
//   bench_screen_watch watch REFERENCE.ppm TOLERANCE SECONDS X Y W H [X Y W H ...]
//     prints "ready" once connected, then reads the rectangles off the screen again and again
//     until every one matches the same rectangle of REFERENCE (no channel of any pixel further
//     off than TOLERANCE), and prints "SHOWN_NS POLLS FIRST_NS": the clock (CLOCK_REALTIME, in
//     nanoseconds) when the matching read had come back, how many reads were made and when the
//     first began. Exits 1 when nothing matched within SECONDS.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

struct Rect {
    int x, y, w, h;
};

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// The channels of one pixel of an image read off the screen.
void PixelRgb(XImage* image, int x, int y, unsigned char* rgb) {
    const unsigned long pixel = XGetPixel(image, x, y);
    const unsigned long masks[3] = {image->red_mask, image->green_mask, image->blue_mask};
    for (int c = 0; c < 3; ++c) {
        unsigned long mask = masks[c], value = pixel & mask;
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            value >>= 1;
        }
        rgb[c] = static_cast<unsigned char>(mask == 0 ? 0 : value * 255 / mask);
    }
}

int Grab(Display* display, const char* path) {
    XWindowAttributes root{};
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, root.width, root.height,
                              AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "bench_screen_watch: the screen could not be read\n");
        return 1;
    }
    FILE* out = std::fopen(path, "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "bench_screen_watch: cannot write %s\n", path);
        XDestroyImage(image);
        return 1;
    }
    std::fprintf(out, "P6\n%d %d\n255\n", root.width, root.height);
    std::vector<unsigned char> row(static_cast<size_t>(root.width) * 3);
    for (int y = 0; y < root.height; ++y) {
        for (int x = 0; x < root.width; ++x) {
            PixelRgb(image, x, y, &row[static_cast<size_t>(x) * 3]);
        }
        std::fwrite(row.data(), 1, row.size(), out);
    }
    std::fclose(out);
    XDestroyImage(image);
    return 0;
}

bool ReadPpm(const char* path, Picture* picture) {
    FILE* in = std::fopen(path, "rb");
    if (in == nullptr) {
        return false;
    }
    int depth = 0;
    const bool header =
        std::fscanf(in, "P6 %d %d %d", &picture->width, &picture->height, &depth) == 3 &&
        depth == 255 && std::fgetc(in) != EOF;
    picture->rgb.resize(static_cast<size_t>(picture->width) * picture->height * 3);
    const bool read = header && std::fread(picture->rgb.data(), 1, picture->rgb.size(), in) ==
                                    picture->rgb.size();
    std::fclose(in);
    return read;
}

// Whether the rectangle on the screen now shows what the reference shows there.
bool Matches(Display* display, const Picture& reference, const Rect& r, int tolerance) {
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), r.x, r.y, r.w, r.h, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    bool same = true;
    for (int y = 0; y < r.h && same; ++y) {
        for (int x = 0; x < r.w && same; ++x) {
            unsigned char rgb[3];
            PixelRgb(image, x, y, rgb);
            const unsigned char* want =
                &reference.rgb[(static_cast<size_t>(r.y + y) * reference.width + r.x + x) * 3];
            for (int c = 0; c < 3; ++c) {
                same = same && std::abs(rgb[c] - want[c]) <= tolerance;
            }
        }
    }
    XDestroyImage(image);
    return same;
}

int Watch(Display* display, int argc, char** argv) {
    Picture reference;
    if (!ReadPpm(argv[2], &reference)) {
        std::fprintf(stderr, "bench_screen_watch: cannot read %s\n", argv[2]);
        return 2;
    }
    const int tolerance = std::atoi(argv[3]);
    const long long limit = static_cast<long long>(std::atof(argv[4]) * 1e9);
    std::vector<Rect> rects;
    for (int i = 5; i + 3 < argc; i += 4) {
        const Rect r{std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]),
                     std::atoi(argv[i + 3])};
        if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > reference.width ||
            r.y + r.h > reference.height) {
            std::fprintf(stderr, "bench_screen_watch: a rectangle lies off the screen\n");
            return 2;
        }
        rects.push_back(r);
    }
    std::printf("ready\n");
    std::fflush(stdout);
    const long long first = NowNs();
    long polls = 0;
    while (NowNs() - first < limit) {
        ++polls;
        bool all = true;
        for (const Rect& r : rects) {
            all = all && Matches(display, reference, r, tolerance);
        }
        if (all) {
            std::printf("%lld %ld %lld\n", NowNs(), polls, first);
            return 0;
        }
    }
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "grab" && argc == 3) || (mode == "watch" && argc >= 9 && (argc - 5) % 4 == 0))) {
        std::fprintf(stderr, "usage: bench_screen_watch grab OUT.ppm\n"
                             "       bench_screen_watch watch REFERENCE.ppm TOLERANCE SECONDS "
                             "X Y W H [X Y W H ...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "bench_screen_watch: no display\n");
        return 2;
    }
    const int status = mode == "grab" ? Grab(display, argv[2]) : Watch(display, argc, argv);
    XCloseDisplay(display);
    return status;
}
