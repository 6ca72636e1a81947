#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists which folder of a source tree includes which, and the circles among them.

    python3 tools/include_folders.py [ROOT, default src/items] [--order FOLDER ...]

Every `#include "Name.h"` of a file under ROOT is matched by name to the header it means in
another folder under ROOT (names are unique there; headers from elsewhere are left out). Prints
each pair of folders with the includes that tie them, then every circle of folders. With
--order, the folders are layers from the bottom up: a folder may include only those before it,
and any other pair, or a folder the order does not name, is reported too. Exits with 1 when
anything is reported.
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_edges(root):
    files = [p for p in root.rglob("*") if p.suffix in (".h", ".cpp")]
    headers = {}
    for path in files:
        if path.suffix == ".h":
            headers.setdefault(path.name, []).append(path)
    doubles = [name for name, paths in headers.items() if len(paths) > 1]
    if doubles:
        sys.exit(f"headers of one name in two folders: {', '.join(sorted(doubles))}")
    edges = {}
    for path in files:
        here = path.parent.relative_to(root).as_posix()
        for name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            target = headers.get(pathlib.PurePath(name).name)
            if not target:
                continue
            there = target[0].parent.relative_to(root).as_posix()
            if there != here:
                edges.setdefault((here, there), []).append(f"{path.name} -> {target[0].name}")
    return edges


def circles(edges):
    """The strongly connected groups of more than one folder (Tarjan's algorithm)."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph[node]):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return groups


def against_order(edges, order):
    rank = {folder: i for i, folder in enumerate(order)}
    wrong = []
    for a, b in sorted(edges):
        if a not in rank or b not in rank:
            wrong.append(f"NOT IN THE ORDER: {a if a not in rank else b}")
        elif rank[b] >= rank[a]:
            wrong.append(f"UPWARD: {a} -> {b}")
    return sorted(set(wrong))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default="src/items")
    parser.add_argument("--order", nargs="+")
    args = parser.parse_args()
    edges = folder_edges(pathlib.Path(args.root))
    for (a, b), ties in sorted(edges.items()):
        print(f"{a} -> {b}: {', '.join(sorted(set(ties)))}")
    failed = False
    for group in circles(edges):
        print(f"CIRCLE: {' '.join(group)}")
        failed = True
    if args.order:
        for line in against_order(edges, args.order):
            print(line)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
