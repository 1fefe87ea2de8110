// The generated files match the committed list of hashes, so that no change to the art or the
// sounds goes unnoticed. After a deliberate change:
//   cmake --build build --target update-asset-hashes
#include "HashList.h"

#include <gtest/gtest.h>

namespace {

TEST(AssetHashes, GeneratedFilesMatchTheCommittedList) {
    const auto expected = ReadHashList(PIKORO_ASSET_HASHES);
    const auto actual = HashGeneratedFiles(PIKORO_GENERATED_DATA);
    ASSERT_FALSE(expected.empty()) << "missing " << PIKORO_ASSET_HASHES;
    for (const auto& [path, hash] : expected) {
        const auto it = actual.find(path);
        if (it == actual.end())
            ADD_FAILURE() << path << " was not generated";
        else
            EXPECT_EQ(it->second, hash) << path << " changed; if deliberate, run the "
                                        << "update-asset-hashes target";
    }
    for (const auto& [path, hash] : actual)
        EXPECT_TRUE(expected.count(path)) << path << " is new; run the update-asset-hashes target";
}

TEST(AssetHashes, ListRoundTripsAndHashesTellFilesApart) {
    const std::string dir = std::string(PIKORO_BUILD_DIR) + "/hash-list-test.txt";
    const std::map<std::string, std::string> list = {{"audio/a.ogg", "0123456789abcdef"},
                                                     {"gfx/b.tga", "fedcba9876543210"}};
    ASSERT_TRUE(WriteHashList(dir, list));
    EXPECT_EQ(ReadHashList(dir), list);
    EXPECT_NE(HashFile(dir), HashFile(PIKORO_ASSET_HASHES));
    EXPECT_EQ(HashFile(dir), HashFile(dir));
    EXPECT_EQ(HashFile(dir + ".missing"), "");
    std::remove(dir.c_str());
}

} // namespace
