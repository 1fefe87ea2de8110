// Writing fixture device trees, and counting the nodes discovery keeps open.
#include "DeviceTree.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// ASSERT_TRUE can only be used in a function returning void, and on failure it leaves this
// function alone: the caller carries on.
void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    ASSERT_TRUE(file.good()) << path;
}
} // namespace

DeviceTree::DeviceTree(const std::string& name) {
    root = std::string(PIKORO_BUILD_DIR) + "/test-work/gamepad/" + name;
    // What an earlier run left must go first, because making a symbolic link that already exists
    // would throw in Add.
    fs::remove_all(root);
    fs::create_directories(root + "/sys/class/hidraw");
    fs::create_directories(root + "/dev");
}

std::string DeviceTree::Add(const std::string& productName, const std::vector<uint8_t>& descriptor,
                            Fault fault) {
    const int n = devices++;
    const std::string raw = "hidraw" + std::to_string(n);
    // The number goes into both parts, so names never repeat within a tree: device 0 is
    // 0003:1234:5678.0000, device 1 is 0003:1234:5679.0001.
    const std::string hidName =
        "0003:1234:" + std::to_string(5678 + n) + ".000" + std::to_string(n);
    const fs::path hid = fs::path(root) / "sys/devices/virtual/hid" / hidName;
    const fs::path hidraw = hid / "hidraw" / raw;
    const std::string node = root + "/dev/" + raw;
    if (fault == Fault::kDescriptorUnreadable) {
        // Reading a folder as a file fails for every user, while a file without read permission
        // would still open for root.
        fs::create_directories(hid / "report_descriptor");
    } else {
        Write(hid / "report_descriptor", std::string(descriptor.begin(), descriptor.end()));
    }
    Write(hid / "uevent", "DRIVER=hid-generic\nHID_ID=0003:00001234:0000" + std::to_string(n) +
                              "\nHID_NAME=" + productName + "\nMODALIAS=hid:b0003\n");
    Write(hidraw / "uevent", "MAJOR=241\nMINOR=" + std::to_string(n) + "\nDEVNAME=" + raw + "\n");
    // Both links are relative, so they stay inside the fixture: from hid/hidraw/hidrawN, two
    // levels up is the hid folder.
    fs::create_directory_symlink("../..", hidraw / "device");
    fs::create_directory_symlink("../../devices/virtual/hid/" + hidName + "/hidraw/" + raw,
                                 fs::path(root) / "sys/class/hidraw" / raw);
    // Removed only after the class link was made, which leaves that link dangling: the device is
    // listed but leads nowhere.
    if (fault == Fault::kVanished) {
        fs::remove_all(hid);
    }
    if (fault != Fault::kNoNode) {
        Write(node, "");
    }
    return node;
}

int DeviceTree::OpenNodes(const std::string& process) const {
    int count = 0;
    std::error_code missing;
    // With an error code the iterator does not throw when the process has no such folder; the loop
    // is then empty and the count 0.
    for (const fs::directory_entry& fd :
         fs::directory_iterator("/proc/" + process + "/fd", missing)) {
        std::error_code error;
        // A descriptor can close between being listed and being read, so an unreadable link is
        // passed over.
        const fs::path target = fs::read_symlink(fd.path(), error);
        if (!error && target.string().rfind(root + "/dev/", 0) == 0) {
            ++count;
        }
    }
    return count;
}
