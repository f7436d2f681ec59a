#pragma once

#include <string>

// Test media whose content can be checked after decoding. Each picture shows
// its frame index as 16 blocks (white = bit set) along the top rows; the
// first 3 frames of every second are white all over (the flash). The sound
// is silence with a 1 kHz beep for the first 100 ms of every second, so a
// recording shows a beep where a picture flashes. The container follows the
// output's extension (.mp4, .mkv, .ts).
namespace mediagen {

struct Options
{
    std::string out;
    int width = 320;
    int height = 180;
    int seconds = 3;
    int fps = 25;
    int rate = 48000;
    int channels = 1;
    bool video = true;
    bool audio = true;
};

bool valid(const Options &options);
// Writes the file; false with the reason otherwise.
bool generate(const Options &options, std::string &error);

} // namespace mediagen
