// Frame captures: the frame read back from the offscreen framebuffer, PNG (or BMP) files of it,
// and the scripted captures and quit.
#include "platform/loop/FrameCapture.h"

#include "platform/input/Script.h"
#include "platform/system/Quit.h"
#include "platform/system/RunMode.h"
#include "platform/video/BmpFile.h"
#include "platform/video/FrameBuffer.h"
#include "platform/video/GLState.h"
#include "platform/video/WindowState.h"

#include <cstdio>
#include <cstring>
#include <stb_image_write.h>
#include <string>
#include <vector>

bool ReadFrameRGBA(uint8_t* rgba) {
    if (!HasPlatformContext() || GetScreenWidth() == 0) {
        return false;
    }
    return FrameBuffer_Read(rgba);
}

bool CaptureFramePNG(const char* path) {
    const int width = GetScreenWidth();
    const int height = GetScreenHeight();
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    if (!ReadFrameRGBA(rgba.data())) {
        return false;
    }
    // A name ending in .bmp asks for an uncompressed picture: a marker written in a millisecond
    // where compressing a PNG takes a good part of a hundred. A BMP has no alpha to set.
    const size_t length = std::strlen(path);
    if (length >= 4 && std::strcmp(path + length - 4, ".bmp") == 0) {
        return WriteBmpFile(path, width, height, rgba.data());
    }
    // The frame is shown opaque whatever alpha the drawing left behind.
    for (size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    return stbi_write_png(path, width, height, 4, rgba.data(), width * 4) != 0;
}

void CaptureScriptedFrames(ScriptPlayer* script) {
    if (script == nullptr || !IsMainLoopRunning()) {
        return;
    }
    for (const std::string& path : script->CapturesAt(CurrentTurn())) {
        if (!CaptureFramePNG(path.c_str())) {
            std::fprintf(stderr, "pikoro: could not write the capture %s\n", path.c_str());
        }
    }
    if (script->QuitBy(CurrentTurn())) {
        RequestQuit();
    }
}
