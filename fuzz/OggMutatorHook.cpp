// The libFuzzer hook of the Ogg targets: the page mutations mixed with the fuzzer's own byte
// mutations.
#include "OggPageMutator.h"

#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// One time in four the fuzzer's own byte mutations, else page mutations.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    if (seed % 4 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::vector<uint8_t> file(data, data + size);
    fuzz::MutateOggPages(file, seed / 4);
    if (file.empty()) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    if (file.size() > maxSize) {
        file.resize(maxSize);
    }
    std::memcpy(data, file.data(), file.size());
    return file.size();
}
