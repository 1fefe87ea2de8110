// Colour measures for the picture tests: relative luminance, contrast ratio, CIE L*a*b* and hue.
#pragma once

#include "Image.h"

#include <algorithm>
#include <cmath>

inline double LinearChannel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of an sRGB colour with channels in 0..1.
inline double Luminance(double r, double g, double b) {
    return 0.2126 * LinearChannel(r) + 0.7152 * LinearChannel(g) + 0.0722 * LinearChannel(b);
}

inline double PixelLuminance(const Image& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return Luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0);
}

// The contrast ratio of two luminances, the lighter over the darker, each plus 0.05.
inline double Contrast(double l1, double l2) {
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

struct Lab {
    double l, a, b;
};

// CIE L*a*b* (D65 white) of an sRGB colour with channels in 0..255.
inline Lab ToLab(const uint8_t* p) {
    const double r = LinearChannel(p[0] / 255.0), g = LinearChannel(p[1] / 255.0),
                 b = LinearChannel(p[2] / 255.0);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The CIE76 colour difference.
inline double DeltaE(const Lab& p, const Lab& q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                     (p.b - q.b) * (p.b - q.b));
}

// The hue angle in degrees (0 red, 60 yellow, 120 green, 240 blue) and the saturation (0..1).
inline void HueSaturation(const uint8_t* p, double& hue, double& saturation) {
    const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
    saturation = hi == 0 ? 0 : (hi - lo) / static_cast<double>(hi);
    if (hi == lo) {
        hue = 0;
        return;
    }
    const double d = hi - lo;
    if (hi == p[0])
        hue = 60 * std::fmod((p[1] - p[2]) / d + 6, 6.0);
    else if (hi == p[1])
        hue = 60 * ((p[2] - p[0]) / d + 2);
    else
        hue = 60 * ((p[0] - p[1]) / d + 4);
}
