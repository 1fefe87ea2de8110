// Ogg Vorbis encoding through libvorbisenc; a fixed serial number and no tags keep the bytes
// identical from run to run.
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "Dsp.h"

namespace {

// Encodes a whole sound to a file in one call. Interleaved samples are split by channel into the
// encoder's buffer, come back as blocks, then as packets, and are gathered into Ogg pages that
// WritePages puts on disk. Without flush, WritePages writes only pages that are already full; with
// it, whatever is pending goes out too. A failed write clears ok, which ends the loops but still
// lets the cleanup run.
bool WritePages(std::FILE* f, ogg_stream_state* os, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(os, &page) : ogg_stream_pageout(os, &page)) {
        if (std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f) !=
                static_cast<size_t>(page.header_len) ||
            std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f) !=
                static_cast<size_t>(page.body_len)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool WriteOggVorbis(const std::string& path, const Pcm& pcm, uint32_t serial, float quality) {
    std::error_code ec;
    // The error code keeps a failure from throwing; a folder that is really missing shows up when
    // the file can't be opened.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        return false;
    }
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, pcm.channels, kSampleRate, quality) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, static_cast<int>(serial));

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing ends the header pages here, since Vorbis requires audio to begin on a fresh page.
    bool ok = WritePages(f, &os, true);

    const size_t frames = pcm.Frames();
    const size_t ch = static_cast<size_t>(pcm.channels);
    const size_t block = 4096;
    size_t pos = 0;
    bool ended = false;
    while (ok && !ended) {
        const size_t n = std::min(block, frames - pos);
        if (n == 0) {
            // Zero samples tells the encoder that the input is over, so it drains and marks its
            // last packet. An empty sound gets here at once.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                for (size_t c = 0; c < ch; ++c) {
                    buffer[c][i] = pcm.samples[(pos + i) * ch + c];
                }
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        // A chunk may yield no block or several, as the encoder holds samples until it has enough.
        while (ok && vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (ok && vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                ok = WritePages(f, &os, false);
                // Only this mark ends the outer loop, so packets still held after the last samples
                // get written.
                if (packet.e_o_s) {
                    ended = true;
                }
            }
        }
    }
    ok = ok && WritePages(f, &os, true);

    // Released in reverse order of setup, because the later objects refer to the earlier ones.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Closing comes first so that it happens even after a failure; it also reports buffered data
    // that couldn't be written.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}
