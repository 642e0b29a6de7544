#!/usr/bin/env python3
"""Measures the recordings of scripts/record-mix.sh: how each sound that ends in silence ends, and where
the reel-stop sound starts and how loud it is there.

Usage: scripts/measure-mix.py <folder of recordings> <the reel-stop sound>

An end is where the mix falls to digital silence (every sample within 2 of zero for 20 ms) after at
least 20 ms of sound. For each it prints the level of its last 5 ms, its peak there, the largest step
from one sample to the next there (a cut mid-wave shows as a step of hundreds), and the level of the six
blocks of 1024 samples before it, the mixer's own chunk. The reel stops are found by correlating the
mix with the first 30 ms of the stop sound. After each mark named "pick" it prints the level of the mix
in blocks of 100 ms for 3.5 s, which shows music that fades down under another sound and comes back.
"""
import array
import math
import pathlib
import subprocess
import sys
import wave

SILENT = 2
MILLI = 44.1
CHUNK = 1024
FIND_RATE = 11025


def dbfs(level):
    return -200.0 if level <= 0 else 20 * math.log10(level / 32768)


def rms(samples, start, end):
    part = samples[2 * start:2 * end]
    return math.sqrt(sum(x * x for x in part) / len(part)) if part else 0.0


def ends(samples):
    louder = [max(abs(samples[i]), abs(samples[i + 1])) for i in range(0, len(samples) - 1, 2)]
    needed = int(20 * MILLI)
    found, sound, quiet = [], 0, 0
    for frame, level in enumerate(louder):
        if level <= SILENT:
            quiet += 1
            if quiet == needed and sound >= needed:
                found.append(frame - quiet + 1)
        else:
            sound = 0 if quiet >= needed else sound
            quiet = 0
            sound += 1
    tail = int(5 * MILLI)
    for end in found:
        yield {
            "at": end / 44100,
            "last5": dbfs(rms(samples, end - tail, end)),
            "peak5": dbfs(max(louder[end - tail:end])),
            "step": max(abs(samples[i] - samples[i - 2]) for i in range(2 * (end - tail), 2 * end + 2)),
            "blocks": [dbfs(rms(samples, end - k * CHUNK, end - (k - 1) * CHUNK)) for k in range(6, 0, -1)],
        }


def mono(path):
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-r", str(FIND_RATE), "-e", "signed", "-b", "16",
                          "-c", "1", "-"], capture_output=True, check=True).stdout
    return array.array("h", raw)


def stops(recording, stop_sound, samples):
    whole = mono(stop_sound)
    lead = next(i for i, x in enumerate(whole) if abs(x) > 300)
    kernel = [float(x) for x in whole[lead:lead + int(0.03 * FIND_RATE)]]
    norm = math.sqrt(sum(x * x for x in kernel))
    mix = mono(recording)
    width = len(kernel)
    energy = sum(float(x) * x for x in mix[:width])
    scores = []
    for i in range(len(mix) - width):
        scores.append(sum(a * b for a, b in zip(kernel, mix[i:i + width])) / (norm * math.sqrt(energy) + 1e-9))
        energy = max(0.0, energy + float(mix[i + width]) ** 2 - float(mix[i]) ** 2)
    apart = int(0.008 * FIND_RATE)
    for i, score in enumerate(scores):
        if score > 0.5 and score == max(scores[max(0, i - apart):i + apart]):
            start = int(i / FIND_RATE * 44100)
            part = samples[2 * start:2 * (start + int(50 * MILLI))]
            yield i / FIND_RATE, score, dbfs(max(abs(x) for x in part)), dbfs(rms(samples, start, start + int(50 * MILLI)))


def trace(samples, at):
    block = int(100 * MILLI)
    start = int(at * 44100)
    levels = (dbfs(rms(samples, start + k * block, start + (k + 1) * block)) for k in range(35))
    return " ".join(f"{level:.0f}" for level in levels)


def main():
    folder, stop_sound = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    for recording in sorted(folder.glob("*.wav")):
        with wave.open(str(recording)) as sound:
            samples = array.array("h", sound.readframes(sound.getnframes()))
        marks = recording.with_suffix(".marks")
        print(f"== {recording.stem}")
        lines = marks.read_text().splitlines() if marks.exists() else []
        if lines:
            print("   marks: " + "; ".join(line.strip() for line in lines))
        for at, name in (line.split(" ", 1) for line in lines):
            if name == "pick":
                print(f"   after {name} at {float(at):7.3f} s, dBFS per 100 ms: {trace(samples, float(at))}")
        for end in ends(samples):
            blocks = " ".join(f"{level:6.1f}" for level in end["blocks"])
            print(f"   end {end['at']:7.3f} s: last 5 ms {end['last5']:6.1f} dBFS, peak {end['peak5']:6.1f} dBFS, "
                  f"largest step {end['step']:4d}; chunks before {blocks}")
        for at, score, peak, level in stops(recording, stop_sound, samples):
            print(f"   reel stop {at:7.3f} s (match {score:.2f}): peak {peak:6.1f} dBFS, {level:6.1f} dBFS over 50 ms")


main()
