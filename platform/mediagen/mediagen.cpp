// mediagen: writes test media whose content can be checked after decoding.
// Each picture shows its frame index as 16 blocks (white = bit set) along
// the top rows; the first 3 frames of every second are white all over (the
// flash). The sound is silence with a 1 kHz beep for the first 100 ms of
// every second, so a recording shows a beep where a picture flashes.
//
//   mediagen OUT [--size WxH] [--seconds N] [--fps F] [--rate HZ]
//            [--channels N] [--no-video] [--no-audio]
// The container follows OUT's extension (.mp4, .mkv, .ts; .mp3 for sound
// only).
#include "platform/mediagen/MediaGen.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using mediagen::Options;

bool parse(int argc, char **argv, Options &o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--size" && more)
            std::sscanf(argv[++i], "%dx%d", &o.width, &o.height);
        else if (a == "--seconds" && more)
            o.seconds = std::atoi(argv[++i]);
        else if (a == "--fps" && more)
            o.fps = std::atoi(argv[++i]);
        else if (a == "--rate" && more)
            o.rate = std::atoi(argv[++i]);
        else if (a == "--channels" && more)
            o.channels = std::atoi(argv[++i]);
        else if (a == "--no-video")
            o.video = false;
        else if (a == "--no-audio")
            o.audio = false;
        else if (o.out.empty() && a.rfind("--", 0) != 0)
            o.out = a;
        else
            return false;
    }
    return mediagen::valid(o);
}

} // namespace

int main(int argc, char **argv)
{
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: mediagen OUT [--size WxH] [--seconds N] [--fps F] "
                             "[--rate HZ] [--channels N] [--no-video] [--no-audio]\n");
        return 2;
    }
    std::string error;
    if (!mediagen::generate(o, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
