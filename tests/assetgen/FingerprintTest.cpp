// The generated files match the committed list of fingerprints (decoded pixels and samples, within
// tolerances), so that no change to the art or the sounds goes unnoticed while another point
// release of cairo, vorbis or fluidsynth does not fail the suite. After a deliberate change:
//   cmake --build build --target update-asset-fingerprints
#include "Fingerprint.h"

#include <gtest/gtest.h>

namespace {

// The lists are compared in both directions: the first loop finds files that are missing or
// changed, the second finds files the committed list does not know yet.
TEST(AssetFingerprints, GeneratedFilesMatchTheCommittedList) {
    const auto expected = ReadFingerprintList(PIKORO_ASSET_FINGERPRINTS);
    const auto actual = FingerprintGeneratedFiles(PIKORO_GENERATED_DATA);
    // With an empty list the first loop would compare nothing, so the test stops here with the
    // path it tried to read.
    ASSERT_FALSE(expected.empty()) << "missing " << PIKORO_ASSET_FINGERPRINTS;
    for (const auto& [path, fingerprint] : expected) {
        const auto it = actual.find(path);
        if (it == actual.end())
            ADD_FAILURE() << path << " was not generated";
        else
            EXPECT_EQ(DescribeDifference(fingerprint, it->second), "")
                << path << " changed; if deliberate, run the update-asset-fingerprints target";
    }
    for (const auto& [path, fingerprint] : actual)
        EXPECT_TRUE(expected.count(path))
            << path << " is new; run the update-asset-fingerprints target";
}

// A fingerprint of a generated picture and one of a generated sound, to alter in the tests below.
std::pair<Fingerprint, Fingerprint> Samples() {
    // The first picture and the first sound met in the list are taken; an empty kind means that
    // none has been found yet. If there is none, the empty kind reaches the caller, whose ASSERT
    // on the kind stops it.
    const auto all = FingerprintGeneratedFiles(PIKORO_GENERATED_DATA);
    Fingerprint picture, sound;
    for (const auto& [path, f] : all) {
        if (f.kind == "picture" && picture.kind.empty())
            picture = f;
        if (f.kind == "sound" && sound.kind.empty())
            sound = f;
    }
    return {picture, sound};
}

TEST(AssetFingerprints, ListRoundTripsAndEveryFileIsDecoded) {
    const auto all = FingerprintGeneratedFiles(PIKORO_GENERATED_DATA);
    ASSERT_FALSE(all.empty());
    for (const auto& [path, f] : all) {
        EXPECT_FALSE(f.kind.empty()) << path << " could not be decoded";
        // A picture has four values per grid cell, a sound one value per stretch.
        EXPECT_EQ(f.values.size(), f.kind == "picture"
                                       ? size_t{4} * kFingerprintGrid * kFingerprintGrid
                                       : size_t{kFingerprintStretches})
            << path;
    }
    const std::string list = std::string(PIKORO_BUILD_DIR) + "/fingerprint-list-test.txt";
    ASSERT_TRUE(WriteFingerprintList(list, all));
    const auto back = ReadFingerprintList(list);
    // Equal sizes rule out extra entries; a lost path makes at() throw below, which also fails the
    // test.
    ASSERT_EQ(back.size(), all.size());
    for (const auto& [path, f] : all) {
        EXPECT_EQ(back.at(path).kind, f.kind) << path;
        EXPECT_EQ(back.at(path).header, f.header) << path;
        EXPECT_EQ(back.at(path).values, f.values) << path;
    }
    std::remove(list.c_str());
}

TEST(AssetFingerprints, SmallDriftPassesAndARealChangeIsDescribed) {
    const auto [picture, sound] = Samples();
    ASSERT_EQ(picture.kind, "picture");
    ASSERT_EQ(sound.kind, "sound");

    // Adding 2 to the values, capped at 255, must stay within the tolerance.
    Fingerprint drifted = picture;
    for (int& v : drifted.values)
        v = std::min(255, v + 2);
    EXPECT_EQ(DescribeDifference(picture, drifted), "") << "antialiasing drift";
    Fingerprint repainted = picture;
    // Index 4 * 17 is the first of cell 17's four values. Adding 128 modulo 256 moves a byte value
    // by 128 whichever way it wraps: 200 becomes 72, 72 becomes 200.
    repainted.values[4 * 17] = (repainted.values[4 * 17] + 128) % 256;
    const std::string cell = DescribeDifference(picture, repainted);
    EXPECT_NE(cell.find("the picture changed in 1 of 256 cells"), std::string::npos) << cell;
    Fingerprint resized = picture;
    resized.header[0] += 2;
    EXPECT_NE(DescribeDifference(picture, resized).find("expected"), std::string::npos);

    // Three percent less, rounded down (50 becomes 48), together with a slightly different length
    // must still pass.
    Fingerprint quieter = sound;
    for (int& v : quieter.values)
        v = v * 97 / 100;
    quieter.header[2] += 10;
    EXPECT_EQ(DescribeDifference(sound, quieter), "") << "another encoder build";
    Fingerprint longer = sound;
    // The added 1000 keeps the change large even for a very short sound.
    longer.header[2] = longer.header[2] * 2 + 1000;
    EXPECT_NE(DescribeDifference(sound, longer).find("the sound lasts"), std::string::npos);
    Fingerprint louder = sound;
    // Index 3 is reported as stretch 4 because the message counts from one. The added 50 makes the
    // change visible even if that stretch was silent.
    louder.values[3] = louder.values[3] * 2 + 50;
    EXPECT_NE(DescribeDifference(sound, louder).find("stretch 4 of 16"), std::string::npos)
        << DescribeDifference(sound, louder);
    // A default Fingerprint has an empty kind, the mark of a file that could not be decoded.
    Fingerprint undecodable;
    EXPECT_EQ(DescribeDifference(sound, undecodable), "the file could not be decoded");
}

} // namespace
