// Writes every generated sound under the folder given as the only argument.
#include <cstdio>

#include "SoundAssets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    return GenerateSounds(argv[1]) ? 0 : 1;
}
