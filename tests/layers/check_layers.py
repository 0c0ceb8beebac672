#!/usr/bin/env python3
"""Fails when an include in src/ runs against the order of the layers.

data, net <- ui <- screens (work <- card; records; notices; reports) <- frame (app, account, search).
A folder may include its own headers and those of the folders it lists
below; nothing below the frame may include the main window.
"""
import pathlib
import re
import sys

ALLOWED = {
    "data": {"data"},
    "net": {"net"},
    "ui": {"data", "net", "ui"},
    "work": {"data", "ui", "work"},
    "records": {"data", "ui", "records"},
    "card": {"data", "ui", "work", "card"},
    "notices": {"data", "ui", "notices"},
    "reports": {"data", "net", "ui", "reports"},
    "app": None,        # the frame may include every layer
    "account": None,
    "search": None,
}
MAIN_WINDOW = "app/UAnaForm.h"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main(src: pathlib.Path) -> int:
    faults = []
    checked = 0
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(src)
        folder = rel.parts[0]
        if folder not in ALLOWED:
            faults.append(f"{rel}: folder '{folder}' has no place in the layer order")
            continue
        allowed = ALLOWED[folder]
        checked += 1
        for inc in INCLUDE.findall(path.read_text(encoding="utf-8")):
            target = inc.split("/")[0] if "/" in inc else folder
            if allowed is None:
                continue
            if inc == MAIN_WINDOW:
                faults.append(f"{rel}: includes the main window ({inc})")
            elif target not in allowed:
                faults.append(f"{rel}: '{folder}' may not include '{inc}' (allowed: {', '.join(sorted(allowed))})")
    for f in faults:
        print(f)
    print(f"{checked} files checked, {len(faults)} includes against the layer order")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")))
