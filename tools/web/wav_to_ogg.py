#!/usr/bin/env python3
"""Re-encodes WAV sounds as Ogg Vorbis for the web page, through Debian's libsndfile.

    wav_to_ogg.py OUT_DIR FILE.wav...

The page downloads its sounds before it starts; Ogg makes them a tenth of the size, and the
page's SDL_mixer plays it (stb_vorbis).
"""
import ctypes
import ctypes.util
import os
import sys

SFM_READ, SFM_WRITE = 0x10, 0x20
SF_FORMAT_OGG, SF_FORMAT_VORBIS = 0x200000, 0x0060
SFC_SET_VBR_ENCODING_QUALITY = 0x1300
QUALITY = 0.4  # of 0..1: effects are short, quiet and mostly tones


class Info(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int), ("channels", ctypes.c_int),
                ("format", ctypes.c_int), ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


def library():
    name = ctypes.util.find_library("sndfile") or "libsndfile.so.1"
    lib = ctypes.CDLL(name)
    lib.sf_open.restype = ctypes.c_void_p
    lib.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(Info)]
    lib.sf_readf_float.restype = ctypes.c_int64
    lib.sf_readf_float.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int64]
    lib.sf_writef_float.restype = ctypes.c_int64
    lib.sf_writef_float.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int64]
    lib.sf_command.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    lib.sf_close.argtypes = [ctypes.c_void_p]
    lib.sf_strerror.restype = ctypes.c_char_p
    lib.sf_strerror.argtypes = [ctypes.c_void_p]
    return lib


def convert(lib, source, target):
    info = Info()
    reader = lib.sf_open(source.encode(), SFM_READ, ctypes.byref(info))
    if not reader:
        raise RuntimeError(f"{source}: {lib.sf_strerror(None).decode()}")
    out = Info(samplerate=info.samplerate, channels=info.channels, format=SF_FORMAT_OGG | SF_FORMAT_VORBIS)
    writer = lib.sf_open(target.encode(), SFM_WRITE, ctypes.byref(out))
    if not writer:
        lib.sf_close(reader)
        raise RuntimeError(f"{target}: {lib.sf_strerror(None).decode()}")
    quality = ctypes.c_double(QUALITY)
    lib.sf_command(writer, SFC_SET_VBR_ENCODING_QUALITY, ctypes.byref(quality), ctypes.sizeof(quality))
    chunk = 4096
    buffer = (ctypes.c_float * (chunk * info.channels))()
    while True:
        got = lib.sf_readf_float(reader, buffer, chunk)
        if got <= 0:
            break
        lib.sf_writef_float(writer, buffer, got)
    lib.sf_close(writer)
    lib.sf_close(reader)


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    out_dir, sources = sys.argv[1], sys.argv[2:]
    os.makedirs(out_dir, exist_ok=True)
    lib = library()
    for source in sources:
        name = os.path.splitext(os.path.basename(source))[0] + ".ogg"
        convert(lib, source, os.path.join(out_dir, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
