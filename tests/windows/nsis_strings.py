#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

"""Prints the texts of an NSIS installer or uninstaller made with SetCompressor /SOLID lzma
(Unicode), one a line: the strings of its script (page texts, messages, paths), read from its
header. NSIS writes its variables into them as characters of the Private Use Area, so that
"$INSTDIR\\x" comes out as a character followed by "\\x".
    nsis_strings.py <setup.exe>"""
import lzma
import struct
import sys

SIGNATURE = b"\xef\xbe\xad\xdeNullsoftInst"


def header_texts(data):
    # The first header lies on a 512-byte boundary: flags, signature, header size, data size.
    at = data.find(SIGNATURE)
    while at != -1 and (at - 4) % 512 != 0:
        at = data.find(SIGNATURE, at + 1)
    if at == -1:
        raise ValueError("no NSIS data")
    start = at - 4
    header_size = struct.unpack("<I", data[start + 20:start + 24])[0]
    body = data[start + 28:]
    # Solid LZMA: the properties byte and dictionary size, then one raw stream whose first 4
    # bytes are the header's size.
    properties, dict_size = body[0], struct.unpack("<I", body[1:5])[0]
    decoder = lzma.LZMADecompressor(lzma.FORMAT_RAW, filters=[{
        "id": lzma.FILTER_LZMA1, "dict_size": dict_size, "lc": properties % 9,
        "lp": properties // 9 % 5, "pb": properties // 45}])
    header = decoder.decompress(body[5:], max_length=header_size + 4)[4:]
    return [text for text in header.decode("utf-16-le", "replace").split("\0") if text]


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as installer:
        for line in header_texts(installer.read()):
            print(line)
