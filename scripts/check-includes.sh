#!/bin/sh
# check-includes.sh - reads the #include lines of module/ and fails when two
# units include each other (a unit is a .h and its .cpp) or when the folders
# of module/ depend on each other in a circle. Prints each finding.
# Usage: scripts/check-includes.sh [module folder]
exec python3 - "${1:-$(dirname "$0")/../module}" <<'PY'
import os, re, sys

root = os.path.realpath(sys.argv[1])
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
units, edges = {}, set()

def unit_of(path):
    rel = os.path.relpath(path, root)
    return os.path.splitext(rel)[0]

for folder, _, names in os.walk(root):
    for name in names:
        if not name.endswith(('.h', '.cpp')):
            continue
        path = os.path.join(folder, name)
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
        for target in include.findall(text):
            for base in (folder, root):
                candidate = os.path.realpath(os.path.join(base, target))
                if os.path.isfile(candidate) and candidate.startswith(root + os.sep):
                    a, b = unit_of(path), unit_of(candidate)
                    if a != b:
                        edges.add((a, b))
                    break

def cycles(graph_edges):
    graph = {}
    for a, b in graph_edges:
        graph.setdefault(a, set()).add(b)
    found, state = [], {}
    def visit(node, trail):
        state[node] = 1
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                found.append(trail[trail.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt, trail + [nxt])
        state[node] = 2
    for node in sorted(graph):
        if node not in state:
            visit(node, [node])
    return found

folder_edges = {(a.split(os.sep)[0], b.split(os.sep)[0]) for a, b in edges
                if os.sep in a and os.sep in b and a.split(os.sep)[0] != b.split(os.sep)[0]}
bad = 0
for cycle in cycles(edges):
    print('units include each other: ' + ' -> '.join(cycle))
    bad = 1
for cycle in cycles(folder_edges):
    print('folders depend in a circle: ' + ' -> '.join(cycle))
    bad = 1
if not bad:
    order = sorted({f for e in folder_edges for f in e})
    for f in order:
        deps = sorted(b for a, b in folder_edges if a == f)
        print('%s -> %s' % (f, ', '.join(deps) if deps else '(none)'))
sys.exit(bad)
PY
