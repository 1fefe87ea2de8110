// The desktop icon: a PNG at each size of the hicolor theme and one SVG, the same bytes on every
// run, the tile opaque in the middle and clear in its corners, and the pictures matching the
// committed fingerprints (PIKORO_UPDATE_EXPECTED=1 rewrites them after a deliberate change).
#include "Icons.h"
#include "Fingerprint.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <stb_image.h>
#include <string>

namespace {
namespace fs = std::filesystem;

const std::string kName = "org.pikoro.Pikoro";

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh folder with the icons written into it.
std::string WrittenIcons(const std::string& name) {
    const fs::path dir = fs::path(PIKORO_BUILD_DIR) / "test-work" / name;
    fs::remove_all(dir);
    EXPECT_TRUE(WriteIcons(dir.string(), kName));
    return dir.string();
}

std::string PngPath(const std::string& dir, int size) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    return dir + "/hicolor/" + folder + "/apps/" + kName + ".png";
}

std::string SvgPath(const std::string& dir) {
    return dir + "/hicolor/scalable/apps/" + kName + ".svg";
}

// The SVG text without the number cairo gives its surface, which counts the surfaces made before.
std::string SvgWithoutSurfaceNumber(const std::string& dir) {
    std::string svg = ReadAll(SvgPath(dir));
    const size_t at = svg.find("id=\"surface");
    if (at != std::string::npos) {
        svg.erase(at, svg.find('"', at + 4) - at);
    }
    return svg;
}

TEST(Icons, EverySizeIsASquareTileClearInItsCorners) {
    const std::string dir = WrittenIcons("icons-sizes");
    for (const int size : kIconSizes) {
        int w = 0, h = 0, n = 0;
        unsigned char* px = stbi_load(PngPath(dir, size).c_str(), &w, &h, &n, 4);
        ASSERT_NE(px, nullptr) << size;
        EXPECT_EQ(w, size);
        EXPECT_EQ(h, size);
        auto alpha = [&](int x, int y) { return px[(static_cast<size_t>(y) * w + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0) << size;
        EXPECT_EQ(alpha(size - 1, size - 1), 0) << size;
        EXPECT_EQ(alpha(size / 2, size / 2), 255) << size;
        EXPECT_EQ(alpha(size / 2, size / 8), 255) << size << ": the sky at the top";
        stbi_image_free(px);
    }
    const std::string svg = ReadAll(SvgPath(dir));
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
    EXPECT_NE(svg.find("<path"), std::string::npos);
}

TEST(Icons, TheSameBytesOnEveryRun) {
    const std::string first = WrittenIcons("icons-first");
    const std::string second = WrittenIcons("icons-second");
    for (const int size : kIconSizes) {
        EXPECT_EQ(ReadAll(PngPath(first, size)), ReadAll(PngPath(second, size))) << size;
    }
    EXPECT_EQ(SvgWithoutSurfaceNumber(first), SvgWithoutSurfaceNumber(second));
}

TEST(Icons, MatchTheCommittedFingerprints) {
    const std::string dir = WrittenIcons("icons-fingerprints");
    std::map<std::string, Fingerprint> actual;
    for (const int size : kIconSizes) {
        const std::string relative = fs::relative(PngPath(dir, size), dir).string();
        actual[relative] = FingerprintFile(PngPath(dir, size));
        EXPECT_EQ(actual[relative].kind, "picture") << relative;
    }
    const char* update = std::getenv("PIKORO_UPDATE_EXPECTED");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(WriteFingerprintList(PIKORO_ICON_FINGERPRINTS, actual));
    }
    const auto expected = ReadFingerprintList(PIKORO_ICON_FINGERPRINTS);
    ASSERT_EQ(expected.size(), actual.size()) << "run with PIKORO_UPDATE_EXPECTED=1 to pin them";
    for (const auto& [path, fingerprint] : expected) {
        ASSERT_TRUE(actual.count(path)) << path;
        EXPECT_EQ(DescribeDifference(fingerprint, actual.at(path)), "") << path;
    }
}
} // namespace
