// Surface: construction, loading a picture file into a texture, and binding.
#include "graphics/Surface.h"

#include "graphics/HandOverRecord.h"
#include "graphics/PictureFile.h"
#include "platform/system/FileFailures.h"
#include "platform/system/Message.h"
#include "platform/system/Translation.h"
#include "platform/video/GLState.h"

#include <GL/gl.h>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr uint32_t kNoTexture = 0xFFFFFFFF;

uint32_t lastBoundTexture = kNoTexture;
uint32_t textureBindCount = 0;

void BindTexture(GLenum target, uint32_t name) {
    glBindTexture(target, name);
    lastBoundTexture = name;
    ++textureBindCount;
}

// The alerts of one failed load, message and title, in the order they are shown.
using Alerts = std::vector<std::pair<std::string, std::string>>;

// The alert of a picture file that cannot be read: its path in the title, and in the body what
// is wrong with it and what to do, in words a parent can follow.
void AddLoadFailure(Alerts& alerts, const char* path) {
    const char* what = FaultOfFile(path) == FileFault::Missing
                           ? Translate("This picture file is missing. Reinstall Pikoro to put it "
                                       "back.")
                           : Translate("This picture file is damaged and cannot be read. "
                                       "Reinstall Pikoro to repair it.");
    alerts.emplace_back(what,
                        std::string(Translate("Impossible to load graphic file :")) + " " + path);
}

// Reads the whole picture file, checks its header and decodes it into the hand-over record,
// adding the alerts of any failure; null on failure. The header is checked before the decoder
// runs, so a hostile header can neither make it allocate without bound nor read past the file. A
// file already laid out as the record is copied as it stands, without decoding.
std::unique_ptr<uint8_t[]> ReadPictureRecord(const char* path, Alerts& alerts) {
    std::vector<uint8_t> file;
    if (!ReadPictureFile(path, file)) {
        AddLoadFailure(alerts, path);
        return nullptr;
    }
    const PictureCheck check = CheckPictureFile(file);
    if (check == PictureCheck::Unreadable) {
        AddLoadFailure(alerts, path);
        return nullptr;
    }
    if (check == PictureCheck::EmptyBounds) {
        alerts.emplace_back(Translate("error"), Translate("Impossible to create bitmap for file"));
        return nullptr;
    }
    std::unique_ptr<uint8_t[]> record;
    if (IsStoredAsRecord(file)) {
        record =
            CopyHandOverRecord(file.data(), RecordWidth(file.data()), RecordHeight(file.data()));
    } else {
        DecodedPicture picture;
        const DecodeResult decoded = DecodePicture(file, picture);
        file = std::vector<uint8_t>();
        if (decoded == DecodeResult::OutOfMemory) {
            alerts.emplace_back(Translate("erreur"), Translate("Impossible to create  GWorld"));
            alerts.emplace_back(Translate("error"),
                                Translate("Impossible to create bitmap for file"));
            return nullptr;
        }
        if (decoded == DecodeResult::Failed) {
            alerts.emplace_back(Translate("error"), Translate("Impossible to draw picture."));
            return nullptr;
        }
        record = MakeHandOverRecord(picture.pixels.get(), picture.width, picture.height);
    }
    if (!record) {
        alerts.emplace_back(Translate("out of memory (tmpBitmapBits)"), Translate("error"));
    }
    return record;
}

// The hand-over record of the picture file, or null with the alerts of its failure shown if
// this is the file's first failure in the run: a damaged file met at every entry of a screen is
// told about once, not at each entry.
std::unique_ptr<uint8_t[]> ReadPictureRecordTellingOnce(const char* path) {
    Alerts alerts;
    std::unique_ptr<uint8_t[]> record = ReadPictureRecord(path ? path : "", alerts);
    if (!alerts.empty() && IsFirstFailureOfFile(path)) {
        for (const auto& [message, title] : alerts) {
            ShowMessage(message.c_str(), title.c_str());
        }
    }
    return record;
}
} // namespace

Surface::Surface() {
    if (GetScreenWidth() == 0) {
        ShowMessage(Translate("Screen Dimensions not specified, you will not see anything"),
                    Translate("Vemoout of memory (tmpBitmapBits)"));
    }
    SetBlend();
    target = GL_TEXTURE_2D;
    repeat = false;
    width = 0;
}

Surface::~Surface() {
    delete[] conversionBuffer;
    conversionBuffer = nullptr;
    ReleaseTexture();
}

void Surface::ReleaseTexture() {
    if (width > 0) {
        glDeleteTextures(1, &textureName);
        width = 0;
        height = 0;
        cover = CoverMap();
        coverPieces.Clear();
    }
}

bool Surface::Load(const char* path, bool keepAlpha, bool sizedFormat) {
    ReleaseTexture();
    std::unique_ptr<uint8_t[]> record = ReadPictureRecordTellingOnce(path);
    if (!record) {
        return false;
    }
    return Upload(std::move(record), keepAlpha, sizedFormat);
}

bool Surface::Upload(std::unique_ptr<uint8_t[]> record, bool keepAlpha, bool sizedFormat) {
    const int w = RecordWidth(record.get());
    const int h = RecordHeight(record.get());
    const int side = TextureSide(w, h);

    glLoadIdentity();
    glFlush();
    GLuint name = 0;
    glGenTextures(1, &name);
    textureName = name;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    int storageWidth = side;
    int storageHeight = side;
    target = GL_TEXTURE_2D;
    if (IsTextureRectangleUsedFlag() && !(w == side && h == side)) {
        target = kTextureRectangle;
        storageWidth = w;
        storageHeight = h;
    } else if (AreNonPowerOfTwoTexturesUsed() && !repeat) {
        // The picture keeps the one transparent column and row the square gave it on its right
        // and bottom, which filtering reads at those edges, and no more of the square.
        storageWidth = w < side ? w + 1 : w;
        storageHeight = h < side ? h + 1 : h;
    }

    // A texture of the picture's own size is filled from the record itself, turned upright where
    // it lies; a larger one from a zeroed buffer with the picture in its top-left corner.
    const uint8_t* texels = nullptr;
    if (storageWidth == w && storageHeight == h) {
        texels = ConvertRecordInPlace(record.get());
    } else {
        conversionBuffer = new (std::nothrow) uint8_t[size_t{4} * storageWidth * storageHeight]();
        if (!conversionBuffer) {
            glDeleteTextures(1, &name);
            ShowMessage(Translate("out of memory (tmpBitmapBits)"), Translate("error"));
            return false;
        }
        ConvertRecord(record.get(), conversionBuffer, storageWidth);
        record.reset();
        texels = conversionBuffer;
    }
    cover = keepAlpha ? MapCover(texels, w, h, storageWidth) : CoverMap();
    opaque = !keepAlpha || IsWhollyOpaque(cover);
    if (opaque) {
        cover = CoverMap();
    }

    glDisable(GL_TEXTURE_2D);
    glEnable(target);
    BindTexture(target, textureName);

    const GLint format =
        keepAlpha ? (sizedFormat ? GL_RGBA8 : GL_RGBA) : (sizedFormat ? GL_RGB8 : GL_RGB);
    glTexImage2D(target, 0, format, storageWidth, storageHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 texels);
    record.reset();

    // GL_CLAMP_TO_EDGE where GL_CLAMP was once used: with linear filtering GL_CLAMP mixes the
    // border colour into the edge texels, a dark fringe along every picture's top and left edges.
    const GLint wrap = (target == GL_TEXTURE_2D && repeat) ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
    SetTextureFiltering(IsLinearFiltering());
    appliedFilter = IsLinearFiltering() ? GL_LINEAR : GL_NEAREST;

    delete[] conversionBuffer;
    conversionBuffer = nullptr;

    width = static_cast<float>(w);
    height = static_cast<float>(h);
    textureWidth = static_cast<float>(storageWidth);
    textureHeight = static_cast<float>(storageHeight);
    return true;
}

void Surface::SetRepeat(bool repeatTexture) { repeat = repeatTexture; }

void Surface::Bind() {
    if (textureName == lastBoundTexture) {
        return;
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(kTextureRectangle);
    glEnable(target);
    BindTexture(target, textureName);
}

void Surface::SetBlend() {
    blendSource = GL_SRC_ALPHA;
    blendDest = GL_ONE_MINUS_SRC_ALPHA;
}

bool Surface::ApplyDrawState(bool exact, float alpha) {
    const GLint filter = exact || !IsLinearFiltering() ? GL_NEAREST : GL_LINEAR;
    if (filter != appliedFilter) {
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
        appliedFilter = filter;
    }
    glBlendFunc(blendSource, blendDest);
    const bool overOnly = blendSource == GL_SRC_ALPHA && blendDest == GL_ONE_MINUS_SRC_ALPHA;
    const bool skip = exact && opaque && overOnly && alpha == 1;
    if (skip) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    return skip;
}

uint32_t GetTextureBindCount() { return textureBindCount; }
