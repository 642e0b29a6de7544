#!/usr/bin/env python3
"""Measures how loud a recording of scripts/record-mix.sh is to the ear, after ITU-R BS.1770: its
short-term loudness (3 s) every half second, and the gated loudness of each stretch between two of its
marks, so that the change from one screen to the next shows in LU.

Usage: scripts/measure-loudness.py <recording.wav>   (its marks are read from <recording>.marks)
"""
import array
import math
import pathlib
import sys
import wave

RATE = 44100
# The K-weighting of BS.1770 at 44.1 kHz: a shelf for the head, then a cut of the bass.
SHELF = (1.530841230, -2.650979995, 1.169079080, -1.663655113, 0.712595428)
CUT = (1.0, -2.0, 1.0, -1.989169674, 0.989199036)
BLOCK = int(0.4 * RATE)
STEP = BLOCK // 4
SHORT = 3 * RATE


def weighted_energy(channel):
    out = []
    for b0, b1, b2, a1, a2 in (SHELF, CUT):
        x1 = x2 = y1 = y2 = 0.0
        out = []
        for x in channel:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out.append(y)
        channel = out
    return [y * y for y in out]


def lufs(energy):
    return -0.691 + 10 * math.log10(energy) if energy > 0 else -200.0


def gated(blocks):
    loud = [b for b in blocks if lufs(b) > -70]
    if not loud:
        return -200.0
    relative = lufs(sum(loud) / len(loud)) - 10
    kept = [b for b in loud if lufs(b) > relative]
    return lufs(sum(kept) / len(kept))


def main():
    path = pathlib.Path(sys.argv[1])
    with wave.open(str(path)) as recording:
        samples = array.array("h", recording.readframes(recording.getnframes()))
    left = [s / 32768 for s in samples[0::2]]
    right = [s / 32768 for s in samples[1::2]]
    energy = [a + b for a, b in zip(weighted_energy(left), weighted_energy(right))]
    running = [0.0]
    for e in energy:
        running.append(running[-1] + e)

    def mean(start, end):
        return (running[end] - running[start]) / (end - start)

    print("short-term loudness (3 s), every 0.5 s:")
    for end in range(SHORT, len(energy), RATE // 2):
        print(f"  {end / RATE:6.1f} s  {lufs(mean(end - SHORT, end)):6.1f} LUFS")
    marks = []
    marks_path = path.with_suffix(".marks")
    if marks_path.exists():
        for line in marks_path.read_text().splitlines():
            at, name = line.split(" ", 1)
            marks.append((float(at), name))
    marks.append((len(energy) / RATE, "end"))
    print("gated loudness between the marks:")
    for (start, name), (end, _) in zip(marks, marks[1:]):
        first, last = int(start * RATE), int(end * RATE)
        blocks = [mean(at, at + BLOCK) for at in range(first, last - BLOCK, STEP)]
        print(f"  {name:<24} {start:6.1f} to {end:6.1f} s  {gated(blocks):6.1f} LUFS")


if __name__ == "__main__":
    main()
