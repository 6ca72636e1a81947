#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the accessible tree of a running program as a screen reader reaches it over AT-SPI:
# one line per object with its role, name, description, value and the states that matter.
import sys

import pyatspi

WANTED_STATES = {
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_CHECKED: "checked",
    pyatspi.STATE_FOCUSABLE: "focusable",
}


def describe(acc):
    parts = [f"[{acc.getRoleName()}]"]
    if acc.name:
        parts.append(f'"{acc.name}"')
    if acc.description:
        parts.append(f"— {acc.description}")
    try:
        parts.append(f"value={acc.queryValue().currentValue:g}")
    except NotImplementedError:
        pass
    states = acc.getState()
    shown = [word for state, word in WANTED_STATES.items() if states.contains(state)]
    if shown:
        parts.append("(" + ", ".join(shown) + ")")
    return " ".join(parts)


def dump(acc, depth, out):
    out.append("  " * depth + describe(acc))
    for child in acc:
        if child is not None:
            dump(child, depth + 1, out)


def main():
    wanted = sys.argv[1] if len(sys.argv) > 1 else "kemra"
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == wanted:
            out = []
            dump(app, 0, out)
            print("\n".join(out))
            return 0
    names = [app.name for app in desktop if app is not None]
    print(f"no application named {wanted!r} on the bus; there are {names}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
