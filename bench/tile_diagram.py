#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
# SPDX-License-Identifier: BSD-3-Clause
"""Writes a large diagram for timing the demo host: the first sheet of a sample diagram laid
out N times in a grid on one sheet, each copy with its own ids and item names.

    bench/tile_diagram.py samples/unit-operations.pfd.json 22 /tmp/tiled.pfd.json
"""
import copy
import json
import sys

POINT_KEYS = {"centre", "origin", "start", "end", "corner1", "corner2", "position"}


def shift(node, dx, dy, offset):
    if isinstance(node, dict):
        # A symbol's members are in its own coordinates: only their ids change.
        if node.get("kind") == "Symbol":
            shift(node.get("state"), dx, dy, offset)
            node["id"] += offset
            shift(node.get("members", []), 0.0, 0.0, offset)
            return
        for key, value in node.items():
            if key in POINT_KEYS and isinstance(value, list) and len(value) == 2:
                node[key] = [value[0] + dx, value[1] + dy]
            elif key == "segments":
                node[key] = [[[p[0] + dx, p[1] + dy] for p in seg] for seg in value]
            elif key == "id" and "kind" in node:
                node[key] = value + offset
            else:
                shift(value, dx, dy, offset)
    elif isinstance(node, list):
        for value in node:
            shift(value, dx, dy, offset)


def largest_id(node):
    if isinstance(node, dict):
        own = node["id"] if "kind" in node and "id" in node else 0
        return max([own] + [largest_id(value) for value in node.values()])
    if isinstance(node, list):
        return max([0] + [largest_id(value) for value in node])
    return 0


def main(source, side, target):
    diagram = json.load(open(source))
    sheet = diagram["drawing"]["sheets"][0]
    objects = sheet["objects"]
    represented = diagram["diagram"]["representedObjects"]
    links = diagram["drawing"]["links"]
    width, height = sheet["size"]["width"], sheet["size"]["height"]
    span = 1 + largest_id(objects)
    tiled, tiled_represented, tiled_links = [], [], {}
    for n in range(side * side):
        dx, dy, offset = (n % side) * width, (n // side) * height, n * span
        # The watermark stays once, behind everything.
        copies = [o for o in copy.deepcopy(objects) if n == 0 or o["kind"] != "SmartFrame"]
        shift(copies, dx, dy, offset)
        tiled += copies
        for item in copy.deepcopy(represented):
            item["graphic"] += offset
            for key in ("itemId", "itemTag"):
                if key in item and n:
                    item[key] += "-%d" % n
            tiled_represented.append(item)
        for key, value in links.items():
            tiled_links[str(int(key) + offset)] = {
                k: [i + offset for i in v] for k, v in value.items()}
    sheet["objects"] = tiled
    sheet["size"] = {"code": -2, "width": width * side, "height": height * side}
    diagram["diagram"]["representedObjects"] = tiled_represented
    diagram["drawing"]["links"] = tiled_links
    json.dump(diagram, open(target, "w"))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]), sys.argv[3])
