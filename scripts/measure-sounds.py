#!/usr/bin/env python3
"""Decodes baked MP3 files as the game does (with libmpg123, without the encoder's padding) and prints, per
file, the level of its first decoded sample, the correlation of its left and right channels, and the step
from its last sample to its first, which for a loop is its join (of 32768).

Usage: scripts/measure-sounds.py <file.mp3>... [--wav <folder>]
With --wav, also writes each decoded file there as WAV, for sox."""
import ctypes
import math
import os
import struct
import sys
import wave

MPG123_ENC_SIGNED_16 = 0xD0
lib = ctypes.CDLL("libmpg123.so.0")
lib.mpg123_new.restype = ctypes.c_void_p
lib.mpg123_new.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
for name in ("mpg123_open", "mpg123_read", "mpg123_close", "mpg123_format_none", "mpg123_format"):
    getattr(lib, name).restype = ctypes.c_int
lib.mpg123_open.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
lib.mpg123_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t, ctypes.POINTER(ctypes.c_size_t)]
lib.mpg123_close.argtypes = [ctypes.c_void_p]
lib.mpg123_delete.argtypes = [ctypes.c_void_p]
lib.mpg123_format_none.argtypes = [ctypes.c_void_p]
lib.mpg123_format.argtypes = [ctypes.c_void_p, ctypes.c_long, ctypes.c_int, ctypes.c_int]
lib.mpg123_init()


def decode(path):
    error = ctypes.c_int()
    handle = lib.mpg123_new(None, ctypes.byref(error))
    lib.mpg123_format_none(handle)
    lib.mpg123_format(handle, 44100, 2, MPG123_ENC_SIGNED_16)
    if lib.mpg123_open(handle, path.encode()) != 0:
        raise SystemExit(f"{path}: cannot be opened")
    chunks = []
    buffer = ctypes.create_string_buffer(65536)
    done = ctypes.c_size_t()
    while True:
        status = lib.mpg123_read(handle, buffer, len(buffer), ctypes.byref(done))
        chunks.append(buffer.raw[: done.value])
        if status not in (0, -11):  # anything but OK and NEW_FORMAT ends it
            break
    lib.mpg123_close(handle)
    lib.mpg123_delete(handle)
    raw = b"".join(chunks)
    samples = struct.unpack(f"<{len(raw) // 2}h", raw)
    return list(samples[0::2]), list(samples[1::2]), raw


def dbfs(value):
    return 20 * math.log10(value / 32768) if value > 0 else -math.inf


def correlation(left, right):
    ll = sum(a * a for a in left)
    rr = sum(b * b for b in right)
    lr = sum(a * b for a, b in zip(left, right))
    return lr / math.sqrt(ll * rr) if ll and rr else 1.0


def main(arguments):
    wav = None
    if "--wav" in arguments:
        at = arguments.index("--wav")
        wav = arguments[at + 1]
        del arguments[at : at + 2]
        os.makedirs(wav, exist_ok=True)
    print(f"{'file':<48} {'first':>10} {'L/R':>6} {'join step':>10}")
    for path in arguments:
        left, right, raw = decode(path)
        first = max(abs(left[0]), abs(right[0])) if left else 0
        join = max(abs(left[-1] - left[0]), abs(right[-1] - right[0])) if left else 0
        print(f"{os.path.basename(path):<48} {dbfs(first):>5.1f} dBFS {correlation(left, right):>6.3f} {join:>10}")
        if wav:
            with wave.open(os.path.join(wav, os.path.basename(path)[:-4] + ".wav"), "wb") as out:
                out.setnchannels(2)
                out.setsampwidth(2)
                out.setframerate(44100)
                out.writeframes(raw)


if __name__ == "__main__":
    main(sys.argv[1:])
