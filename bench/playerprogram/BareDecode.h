#pragma once

// The reference the decoding benchmarks are measured against: a bare
// libavcodec send/receive loop, one thread, over a file mediagen makes once
// per run (video only, so the decoders compare on the pictures alone).
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace benchdecode {

constexpr int kSeconds = 2;

// The path of a kSeconds video-only MP4 of `size` ("1280x720"); empty when
// mediagen failed.
inline std::string media(const std::string &size)
{
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string("./x");
    dir = dir.substr(0, dir.rfind('/'));
    // Made once per run in a folder of its own, removed at exit.
    struct Folder
    {
        std::string path;
        Folder()
        {
            char pattern[] = "/tmp/irvasta-bench-XXXXXX";
            path = mkdtemp(pattern) ? pattern : "/tmp";
        }
        ~Folder()
        {
            if (path != "/tmp")
                std::system(("rm -rf '" + path + "'").c_str());
        }
    };
    static Folder folder;
    const std::string path = folder.path + "/" + size + ".mp4";
    if (access(path.c_str(), R_OK) != 0) {
        const std::string command = dir + "/../bin/mediagen " + path + " --no-audio --seconds " +
                                    std::to_string(kSeconds) + " --size " + size;
        if (std::system(command.c_str()) != 0)
            return std::string();
    }
    return path;
}

// One bare send/receive pass over the file; the number of pictures.
inline int bareLoop(const std::string &file, AVPacket *packet, AVFrame *frame)
{
    int pictures = 0;
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0)
        return 0;
    avformat_find_stream_info(format, nullptr);
    const AVCodec *codec = nullptr;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext *c = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(c, format->streams[index]->codecpar);
    c->thread_count = 1;
    avcodec_open2(c, codec, nullptr);
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(c, packet) >= 0)
            while (avcodec_receive_frame(c, frame) >= 0)
                ++pictures;
        av_packet_unref(packet);
    }
    avcodec_send_packet(c, nullptr);
    while (avcodec_receive_frame(c, frame) >= 0)
        ++pictures;
    avcodec_free_context(&c);
    avformat_close_input(&format);
    return pictures;
}

inline int pictureCount(const std::string &file)
{
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    const int pictures = bareLoop(file, packet, frame);
    av_frame_free(&frame);
    av_packet_free(&packet);
    return pictures;
}

// The reference run: `pictures` becomes the count of one pass.
inline void bareDecode(benchmark::State &state, const std::string &file)
{
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    int pictures = 0;
    for (auto _ : state) {
        pictures = bareLoop(file, packet, frame);
        benchmark::DoNotOptimize(pictures);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    state.SetItemsProcessed(state.iterations() * pictures);
}

} // namespace benchdecode
