#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads or sets, in place, the code page and the two times of an MSI's summary information.

msi-summary.py PACKAGE.msi                     prints "codepage N", "created S", "saved S"
msi-summary.py PACKAGE.msi SECONDS CODEPAGE    sets both times (made, saved) and the code page

msitools writes the time it runs there, and reads no SOURCE_DATE_EPOCH: set to the sources' time,
two builds of the same sources give the same package. wixl writes the code page 1252 whatever
the authoring says, and the summary's code page should be the tables' (1251). The package is a
compound file (the format of Windows Installer's databases); the summary is its stream
"\x05SummaryInformation", a property set whose code page and times have a fixed size, so they
are written where they stand. The code page changes only where every text of the summary is
ASCII, which reads the same in either.
"""

import struct
import sys

SUMMARY = "\x05SummaryInformation"
FREE, END = 0xFFFFFFFF, 0xFFFFFFFE
PID_CODEPAGE, PID_CREATED, PID_SAVED = 1, 12, 13
VT_I2, VT_LPSTR, VT_FILETIME = 2, 30, 64
# 100-ns intervals from 1601 to 1970
FILETIME_1970 = 116444736000000000


def chain(table, start):
    sectors = []
    while start not in (FREE, END):
        if start >= len(table) or len(sectors) > len(table):
            sys.exit("msi-summary: a broken sector chain")
        sectors.append(start)
        start = table[start]
    return sectors


def stream_offsets(data, name):
    """The file offsets of the stream NAME's bytes, one a byte, from the compound file's tables."""
    if data[:8] != bytes.fromhex("D0CF11E0A1B11AE1"):
        sys.exit("msi-summary: not a compound file")
    sector = 1 << struct.unpack_from("<H", data, 30)[0]
    mini = 1 << struct.unpack_from("<H", data, 32)[0]
    directory_start, = struct.unpack_from("<I", data, 48)
    cutoff, mini_fat_start, _, difat_start, difat_count = struct.unpack_from("<5I", data, 56)

    def at(s):
        return (s + 1) * sector

    difat = [s for s in struct.unpack_from("<109I", data, 76) if s != FREE]
    next_difat = difat_start
    for _ in range(difat_count):
        entries = struct.unpack_from(f"<{sector // 4}I", data, at(next_difat))
        difat += [s for s in entries[:-1] if s != FREE]
        next_difat = entries[-1]
    fat = []
    for s in difat:
        fat += struct.unpack_from(f"<{sector // 4}I", data, at(s))
    directory = b"".join(data[at(s):at(s) + sector] for s in chain(fat, directory_start))
    entries = [directory[i:i + 128] for i in range(0, len(directory), 128)]
    root_start, = struct.unpack_from("<I", entries[0], 116)
    for entry in entries:
        length, = struct.unpack_from("<H", entry, 64)
        if entry[:max(length - 2, 0)].decode("utf-16-le") != name:
            continue
        start, size = struct.unpack_from("<IQ", entry, 116)
        if size >= cutoff:
            return [at(s) + i for s in chain(fat, start) for i in range(sector)][:size]
        mini_fat = []
        for s in chain(fat, mini_fat_start):
            mini_fat += struct.unpack_from(f"<{sector // 4}I", data, at(s))
        container = [at(s) + i for s in chain(fat, root_start) for i in range(sector)]
        return [container[m * mini + i] for m in chain(mini_fat, start) for i in range(mini)][:size]
    sys.exit(f"msi-summary: no stream {name!r}")


def properties(stream):
    """Each property's id, type and the place of its value in STREAM."""
    section, = struct.unpack_from("<I", stream, 44)
    count, = struct.unpack_from("<I", stream, section + 4)
    found = {}
    for i in range(count):
        pid, offset = struct.unpack_from("<II", stream, section + 8 + 8 * i)
        kind, = struct.unpack_from("<I", stream, section + offset)
        found[pid] = (kind, section + offset + 4)
    return found


def main(argv):
    if len(argv) not in (2, 4):
        sys.exit(__doc__.strip())
    with open(argv[1], "rb") as f:
        data = bytearray(f.read())
    offsets = stream_offsets(data, SUMMARY)
    stream = bytearray(data[o] for o in offsets)
    found = properties(stream)
    if len(argv) == 2:
        kind, place = found.get(PID_CODEPAGE, (None, 0))
        if kind == VT_I2:
            print(f"codepage {struct.unpack_from('<H', stream, place)[0]}")
        for pid, what in ((PID_CREATED, "created"), (PID_SAVED, "saved")):
            kind, place = found.get(pid, (None, 0))
            if kind == VT_FILETIME:
                ticks, = struct.unpack_from("<Q", stream, place)
                print(f"{what} {(ticks - FILETIME_1970) // 10_000_000}")
        return
    ticks = int(argv[2]) * 10_000_000 + FILETIME_1970
    for pid in (PID_CREATED, PID_SAVED):
        kind, place = found.get(pid, (None, 0))
        if kind != VT_FILETIME:
            sys.exit(f"msi-summary: the summary has no time {pid}")
        struct.pack_into("<Q", stream, place, ticks)
    kind, place = found.get(PID_CODEPAGE, (None, 0))
    if kind != VT_I2:
        sys.exit("msi-summary: the summary has no code page")
    for pid, (kind, text) in found.items():
        length, = struct.unpack_from("<I", stream, text) if kind == VT_LPSTR else (0,)
        if kind == VT_LPSTR and not stream[text + 4:text + 4 + length].isascii():
            sys.exit(f"msi-summary: the summary's text {pid} is not ASCII: its code page stays")
    struct.pack_into("<H", stream, place, int(argv[3]))
    for offset, byte in zip(offsets, stream):
        data[offset] = byte
    with open(argv[1], "r+b") as f:
        f.write(data)


if __name__ == "__main__":
    main(sys.argv)
