// The table of every picture the program loads, and writing them all as TGA files.
#pragma once

#include <cairo.h>
#include <string>
#include <vector>

struct Picture {
    const char* path; // relative to the data folder
    int width;
    int height;
    void (*paint)(cairo_t* cr); // draws on a cleared, transparent surface of that size
};

// Every picture, in a fixed order.
const std::vector<Picture>& AllPictures();

// Draws one picture into a new image surface (the caller destroys it).
cairo_surface_t* RenderPicture(const Picture& picture);

// Writes every picture under dataDir using up to `threads` threads; false if any failed.
bool GeneratePictures(const std::string& dataDir, unsigned threads);
