#!/usr/bin/env python3
"""make_release_zip.py OUT.zip NAME=PATH...: writes a zip of the files, in
the order given, so that the same files always give the same bytes: one
fixed date, fixed permissions, made on "MS-DOS", deflated at one level.
A NAME ending in .txt gets CR LF line breaks, for Windows' Notepad."""
import sys
import zipfile

FIXED_DATE = (2026, 1, 1, 0, 0, 0)


def main(out, entries):
    with zipfile.ZipFile(out, "w") as archive:
        for entry in entries:
            name, path = entry.split("=", 1)
            with open(path, "rb") as f:
                data = f.read()
            if name.endswith(".txt"):
                data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
            info = zipfile.ZipInfo(name, date_time=FIXED_DATE)
            info.create_system = 0
            info.external_attr = 0x20  # the archive attribute, as Windows writes it
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data, compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
