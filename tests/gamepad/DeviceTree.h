// Fixture device trees: a folder laid out as /sys and /dev are, with hidraw devices whose report
// descriptors and names the tests choose, for discovery to run on through PIKORO_DEVICE_ROOT.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// How a fixture device is broken, if it is.
enum class Fault {
    kNone,
    kDescriptorUnreadable, // the report descriptor cannot be read (a folder stands in its place)
    kVanished,             // listed, but the device behind the listing is gone
    kNoNode,               // the device is there but has no node to open
};

class DeviceTree {
  public:
    // A fresh, empty tree in a folder of the build tree named after the test.
    explicit DeviceTree(const std::string& name);
    // Adds the next hidraw device; returns the path of its node.
    std::string Add(const std::string& productName, const std::vector<uint8_t>& descriptor,
                    Fault fault = Fault::kNone);
    // The folder that stands for the machine's root.
    const std::string& Root() const { return root; }
    // How many open files of a process ("self", or a process id) are nodes of this tree.
    int OpenNodes(const std::string& process = "self") const;

  private:
    std::string root;
    int devices = 0;
};
