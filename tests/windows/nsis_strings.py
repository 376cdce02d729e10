#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

"""Prints the texts of an NSIS installer or uninstaller made with SetCompressor /SOLID lzma
(Unicode), one a line: the strings of its script (page texts, messages, paths), read from its
header. NSIS writes its variables into them as characters of the Private Use Area, so that
"$INSTDIR\\x" comes out as a character followed by "\\x". With --languages, the language
tables instead: for each language, in the order NSIS tries them, one line per text of it,
"<language id> <number of the text> <text>" (the number is the same text in every language).
    nsis_strings.py [--languages] <setup.exe>"""
import lzma
import struct
import sys

SIGNATURE = b"\xef\xbe\xad\xdeNullsoftInst"


def header(data):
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
    return decoder.decompress(body[5:], max_length=header_size + 4)[4:]


def header_texts(data):
    return [text for text in header(data).decode("utf-16-le", "replace").split("\0") if text]


def language_tables(data):
    """[(language id, [text, ...])]: each language table's texts, read from the strings."""
    head = header(data)
    # The header's blocks (pages, sections, entries, strings, language tables, ...) follow its
    # flags: an offset and a count each, the offset a pointer's size (8 bytes in a 64-bit
    # program, which the PE header's machine tells), packed.
    pe = struct.unpack("<I", data[0x3c:0x40])[0]
    wide = struct.unpack("<H", data[pe + 4:pe + 6])[0] == 0x8664
    size = 12 if wide else 8

    def block(number):
        at = 4 + number * size
        offset = struct.unpack("<q" if wide else "<i", head[at:at + size - 4])[0]
        return offset, struct.unpack("<i", head[at + size - 4:at + size])[0]

    strings, _ = block(3)
    tables, count = block(4)
    table_size = (block(5)[0] - tables) // count

    def text(offset):
        at = strings + 2 * offset
        end = at
        while head[end:end + 2] != b"\0\0":
            end += 2
        return head[at:end].decode("utf-16-le", "replace")

    tables_tried = []
    for number in range(count):
        table = head[tables + number * table_size:tables + (number + 1) * table_size]
        # A language's id, its dialogs' offset and right-to-left flag, then its texts.
        offsets = struct.unpack("<%di" % ((table_size - 10) // 4), table[10:])
        tables_tried.append((struct.unpack("<H", table[:2])[0],
                       [text(offset) if offset >= 0 else "" for offset in offsets]))
    # NSIS tries the last table first, and takes the first one loaded when none fits.
    return tables_tried[::-1]


if __name__ == "__main__":
    with open(sys.argv[-1], "rb") as installer:
        contents = installer.read()
    if sys.argv[1] == "--languages":
        for language, texts in language_tables(contents):
            for number, line in enumerate(texts):
                if line:
                    print(language, number, line.replace("\r", "").replace("\n", " "))
    else:
        for line in header_texts(contents):
            print(line)
