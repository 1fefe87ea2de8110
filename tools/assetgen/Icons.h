// The program's desktop icon: the pig of the games on a rounded tile, as PNG files at the sizes
// of the hicolor theme and as one SVG file.
#pragma once

#include <cairo.h>
#include <string>

// Pixel sizes of the PNG icons.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// Draws the icon in the box (0, 0)-(size, size) of a cleared, transparent surface.
void PaintIcon(cairo_t* cr, double size);

// Writes dir/hicolor/NxN/apps/name.png for every size and dir/hicolor/scalable/apps/name.svg;
// false if any failed.
bool WriteIcons(const std::string& dir, const std::string& name);
