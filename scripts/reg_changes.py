#!/usr/bin/env python3
"""reg_changes.py BEFORE_DIR AFTER_DIR: prints the registry keys whose values
differ between two copies of a Wine prefix's .reg files, one per line.
Timestamps that Wine stamps on every key it saves are not differences."""
import os
import re
import sys


def keys(path):
    values = {}
    key = None
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            header = re.match(r"^\[(.*)\](?: \d+)?$", line)
            if header:
                key = header.group(1)
                values[key] = []
            elif key is not None and line and not line.startswith("#time="):
                values[key].append(line)
    return values


def main():
    before_dir, after_dir = sys.argv[1], sys.argv[2]
    for name in sorted(os.listdir(after_dir)):
        if not name.endswith(".reg"):
            continue
        before = keys(os.path.join(before_dir, name)) if os.path.exists(os.path.join(before_dir, name)) else {}
        after = keys(os.path.join(after_dir, name))
        for key in sorted(set(before) | set(after)):
            if before.get(key) != after.get(key):
                print("%s: %s" % (name, key))


if __name__ == "__main__":
    main()
