/*
 * Writes sound to disk, either as 16-bit mono WAV laid out byte by byte or as stereo Ogg Vorbis
 * through libvorbis and libogg. Both writers open the file through one helper that reports a
 * failure, and hold it in a smart pointer so that it is closed on every return. In the Ogg path
 * samples pass through the encoder as blocks, then packets, then pages, and only whole pages reach
 * the file.
 */
#include "tools/soundgen/AudioFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tw::soundgen {

namespace {

struct FileCloser {
    // unique_ptr calls this only for a pointer that is not null, so a failed fopen never leads to
    // fclose.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const std::string& path)
{
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        std::fprintf(stderr, "soundgen: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    }
    return file;
}

// Puts the lowest byte first whatever the machine's own order: 0x1234 in 2 bytes is written as 34
// 12.
void PutLittle(std::FILE* file, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        std::fputc(static_cast<int>((value >> (8 * i)) & 0xFFu), file);
    }
}

// The header must come right before its body; if it falls short, the body is not tried.
bool WritePage(std::FILE* file, const ogg_page& page)
{
    return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) ==
               static_cast<std::size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) ==
               static_cast<std::size_t>(page.body_len);
}

} // namespace

bool WriteWav(const std::string& path, const Mono& sound)
{
    File file = Open(path);
    if (!file) {
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(sound.size() * 2);
    std::FILE* f = file.get();
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data heading make 36. For 1000 samples this writes 2036.
    PutLittle(f, 36 + dataBytes, 4);
    std::fwrite("WAVEfmt ", 1, 8, f);
    PutLittle(f, 16, 4);             // format chunk size
    PutLittle(f, 1, 2);              // PCM
    PutLittle(f, 1, 2);              // mono
    PutLittle(f, SampleRate, 4);
    PutLittle(f, SampleRate * 2, 4); // bytes per second
    PutLittle(f, 2, 2);              // bytes per frame
    PutLittle(f, 16, 2);             // bits per sample
    std::fwrite("data", 1, 4, f);
    PutLittle(f, dataBytes, 4);
    for (float s : sound) {
        // Clamping comes first because a louder sample would not fit 16 bits. 0.5 becomes 16384
        // and -1 becomes -32767, stored as 0x8001.
        auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
        PutLittle(f, static_cast<std::uint16_t>(value), 2);
    }
    // The stream's error flag stays set once a write has failed, so one test here stands for the
    // unchecked calls above.
    if (std::ferror(f)) {
        std::fprintf(stderr, "soundgen: failed while writing %s\n", path.c_str());
        return false;
    }
    return true;
}

// The left channel sets the length, so the right one must hold at least as many samples.
bool WriteOgg(const std::string& path, const Stereo& sound, float quality)
{
    File file = Open(path);
    if (!file) {
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, SampleRate, quality) != 0) {
        std::fprintf(stderr, "soundgen: the Vorbis encoder refused quality %.2f\n", static_cast<double>(quality));
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "twistwork soundgen");
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x54574b31); // "TWK1"

    bool ok = true;
    ogg_packet header;
    ogg_packet commentHeader;
    ogg_packet codeHeader;
    // A Vorbis stream has to begin with these three packets in this order.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // The audio must start on a fresh page, as players expect.
    while (ogg_stream_flush(&stream, &page) != 0) {
        ok = ok && WritePage(file.get(), page);
    }

    constexpr std::size_t chunk = 4096;
    std::size_t written = 0;
    bool ended = false;
    while (!ended) {
        // 10000 samples go in as 4096, 4096, 1808 and then 0; an empty sound sends the 0 at once.
        const std::size_t count = std::min(chunk, sound.left.size() - written);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(sound.left.begin() + static_cast<std::ptrdiff_t>(written), count, buffer[0]);
            std::copy_n(sound.right.begin() + static_cast<std::ptrdiff_t>(written), count, buffer[1]);
            written += count;
        }
        // Zero samples tells the encoder the stream is over, so the last page carries the exact length.
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        // A chunk can yield no block or several, and a page comes out only when enough packets
        // have gathered, so each stage is drained before more samples go in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    ok = ok && WritePage(file.get(), page);
                    ended = ended || ogg_page_eos(&page) != 0;
                }
            }
        }
        // The end mark on a page normally stops the loop. If none was seen, this does, as
        // otherwise it would go on sending zero samples.
        if (count == 0 && !ended) {
            // Everything is in; push out whatever page is still open.
            while (ogg_stream_flush(&stream, &page) != 0) {
                ok = ok && WritePage(file.get(), page);
            }
            ended = true;
        }
    }

    // Cleared in the reverse order of setup, since the block and the encoder state build on info.
    // A failed write only stops further pages, so this point is reached then too.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (!ok) {
        std::fprintf(stderr, "soundgen: failed while writing %s\n", path.c_str());
    }
    return ok;
}

} // namespace tw::soundgen
