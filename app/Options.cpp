// Command-line parsing.
#include "app/Options.h"

#include <cstring>

const char* UsageText() {
    return "Usage: pikoro [options]\n"
           "Seven games for young children, played with the mouse.\n"
           "\n"
           "  --help             show this help and exit\n"
           "  --version          show the version and exit\n"
           "  --no-launcher      skip the launcher window and play with the stored settings\n"
           "  --window           play in a 640 x 480 window instead of full screen\n"
           "  --deterministic    count frames instead of reading the clock (for tests)\n"
           "  --script FILE      replay mouse and keyboard input from FILE (for tests)\n"
           "  --audio-out FILE   also write the sound to FILE, a 44100 Hz stereo WAV file\n"
           "\n"
           "A run with --script or --deterministic never opens the launcher window and plays\n"
           "with the built-in settings.\n";
}

bool ParseOptions(int argc, char** argv, Options* options, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool takesValue = arg == "--script" || arg == "--audio-out";
        if (takesValue && i + 1 >= argc) {
            *error = arg + " needs a file name";
            return false;
        }
        if (arg == "--help" || arg == "-h") {
            options->help = true;
        } else if (arg == "--version") {
            options->version = true;
        } else if (arg == "--no-launcher") {
            options->noLauncher = true;
        } else if (arg == "--window") {
            options->windowed = true;
        } else if (arg == "--deterministic") {
            options->deterministic = true;
        } else if (arg == "--script") {
            options->scriptPath = argv[++i];
        } else if (arg == "--audio-out") {
            options->audioOutPath = argv[++i];
        } else {
            *error = "unknown option '" + arg + "'";
            return false;
        }
    }
    return true;
}
