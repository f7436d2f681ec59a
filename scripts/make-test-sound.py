#!/usr/bin/env python3
"""Writes the speaker test's sound, programkit/devicetest/resources/test.wav: a
two-note chime of our own making (48 kHz, mono, 16-bit PCM, 1.6 s). Each note
is a bell-like sum of partials with an exponential decay; the loudest sample
is about 18000 of 32767, where the settings page's and the device detection
window's level bars are full.

Run it again only to change the sound; the file is committed and the build
copies it where the programs find it (the device-detection wizard's resources,
which the meeting settings' speaker test shares)."""
import math
import struct
import sys
import wave

RATE = 48000
LENGTH = 1.6
PEAK = 18000

# (start in seconds, fundamental in Hz): E6 then C6, a doorbell's fall.
NOTES = [(0.0, 1318.51), (0.42, 1046.50)]
# (multiple of the fundamental, relative amplitude, decay per second)
PARTIALS = [(1.0, 1.0, 3.0), (2.0, 0.35, 5.0), (3.0, 0.12, 8.0), (4.2, 0.06, 11.0)]


def sample(t):
    v = 0.0
    for start, f in NOTES:
        dt = t - start
        if dt < 0:
            continue
        # 4 ms attack, so the note starts without a click.
        attack = min(1.0, dt / 0.004)
        for mult, amp, decay in PARTIALS:
            v += attack * amp * math.exp(-decay * dt) * math.sin(2 * math.pi * f * mult * dt)
    return v


def main(path):
    n = int(RATE * LENGTH)
    raw = [sample(i / RATE) for i in range(n)]
    # 30 ms fade-out at the end, so a looped test joins without a click.
    fade = int(RATE * 0.03)
    for i in range(fade):
        raw[n - 1 - i] *= i / fade
    top = max(abs(v) for v in raw)
    data = b"".join(struct.pack("<h", int(round(v / top * PEAK))) for v in raw)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "programkit/devicetest/resources/test.wav")
