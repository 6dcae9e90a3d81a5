/*
 * Turns mono float samples into an Ogg Vorbis file and reads such a file back into WavData. When
 * writing, samples enter the encoder in chunks, Drain carries the resulting packets into the Ogg
 * stream, and WritePages puts finished pages on disk. The three header packets must go in first,
 * and a zero-length write must end the input before the last drain and flush. Failures reach the
 * caller as WavError.
 */
#include "OggFile.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace soundgen {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// libvorbis' encoder state, cleared in reverse order of setting up.
struct Encoder {
    // The dsp state keeps a pointer to info, and the block one to dsp, so a set-up Encoder must
    // stay where it is: no copying or moving.
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

void WritePages(ogg_stream_state& stream, std::FILE* out, bool flush) {
    ogg_page page;
    // Pageout yields a page only once enough data has gathered; flush also forces out a partly
    // filled one, which the headers and the end of the stream need.
    while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0) {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
    }
}

// Analyses what the encoder has been given and writes the finished pages.
void Drain(Encoder& e, std::FILE* out) {
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
            ogg_stream_packetin(&e.stream, &packet);
            WritePages(e.stream, out, false);
        }
    }
}

}  // namespace

void WriteOgg(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate) {
    File out(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!out) throw WavError("cannot write " + path.string());
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, 1, sampleRate, kOggQuality) != 0) {
        throw WavError("cannot encode " + path.string() + " at " + std::to_string(sampleRate) + " Hz");
    }
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, 1);  // one stream; a fixed serial keeps the bake reproducible
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &id);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    WritePages(e.stream, out.get(), true);  // the audio starts on a fresh page
    constexpr size_t kChunk = 4096;
    for (size_t at = 0; at < samples.size(); at += kChunk) {
        // The last chunk may be short: 10000 samples go in as 4096, 4096 and 1808.
        const size_t n = std::min(kChunk, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i) buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        Drain(e, out.get());
    }
    vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
    Drain(e, out.get());
    WritePages(e.stream, out.get(), true);
    // The error flag stays set once raised, so a failed fwrite in an earlier page still shows up
    // here.
    if (std::ferror(out.get()) != 0) throw WavError("cannot write " + path.string());
}

WavData ReadOgg(const std::filesystem::path& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) throw WavError(path.string() + " is not an Ogg Vorbis file");
    const vorbis_info* info = ov_info(&vf, -1);
    WavData wav;
    wav.sampleRate = static_cast<int>(info->rate);
    wav.channels = info->channels;
    wav.bitsPerSample = 16;
    float** pcm = nullptr;
    int section = 0;
    long frames = 0;
    while ((frames = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
        // The library owns the pcm buffers and reuses them, so the samples are copied before the
        // next read.
        wav.samples.insert(wav.samples.end(), pcm[0], pcm[0] + frames);
    }
    ov_clear(&vf);
    // The loop ends on 0 at the end of the file and on a negative code for an error or a gap in
    // the data. The check waits until ov_clear has released the decoder.
    if (frames < 0) throw WavError(path.string() + " is damaged");
    return wav;
}

}  // namespace soundgen
