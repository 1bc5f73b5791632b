#!/bin/sh
# check-includes.sh - reads the #include lines of the tree and fails when
#  - two units of module/ include each other, directly or in a longer
#    circle (a unit is a .h and its .cpp),
#  - the folders of module/ depend on each other in a circle, or otherwise
#    than the layering below says (a folder includes from one it does not
#    name there, or no longer includes from one it names), or
#  - a unit of module/, simdriver/, talvptch/, talvcapt/ or overridelib/ that reaches
#    no <windows.h> is missing from its folder's plain_units.cmake (the
#    native sanitizer build would leave it out), or a listed one reaches it.
# Prints each finding, or the folder dependencies when all is well.
# Usage: scripts/check-includes.sh [tree]
exec python3 - "${1:-$(dirname "$0")/..}" <<'PY'
import os, re, sys

tree = os.path.realpath(sys.argv[1])
module = os.path.join(tree, 'module')
quoted = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
angled = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)
bad = False

def sources(top):
    for folder, _, names in os.walk(top):
        for name in sorted(names):
            if name.endswith(('.h', '.cpp', '.c')):
                yield os.path.join(folder, name)

def read(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return f.read()

def resolve(path, target, roots):
    """The file a quoted include names: beside the includer, else under a root."""
    for base in [os.path.dirname(path)] + roots:
        candidate = os.path.realpath(os.path.join(base, target))
        if os.path.isfile(candidate):
            return candidate
    return None

def cycles(edges):
    graph = {}
    for a, b in edges:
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

# Units and folders of module/.
unit = lambda p: os.path.splitext(os.path.relpath(p, module))[0]
edges = set()
for path in sources(module):
    for target in quoted.findall(read(path)):
        found = resolve(path, target, [module])
        if found and found.startswith(module + os.sep) and unit(path) != unit(found):
            edges.add((unit(path), unit(found)))
for cycle in cycles(edges):
    print('units include each other: ' + ' -> '.join(cycle))
    bad = True
folders = {(a.split(os.sep)[0], b.split(os.sep)[0]) for a, b in edges
           if os.sep in a and os.sep in b and a.split(os.sep)[0] != b.split(os.sep)[0]}
for cycle in cycles(folders):
    print('folders of module/ depend in a circle: ' + ' -> '.join(cycle))
    bad = True

# The layering of module/: the folders each folder includes from, the lowest
# first. README.md states the same in its layering paragraph. The resource
# script's folder (resources/, its ids in resource.h) is below every layer.
LAYERS = {
    'driver': (),
    'strings': (),
    'platform': ('driver',),
    'settings': ('platform',),
    'output': ('platform',),
    'survey': ('driver', 'output', 'platform', 'settings', 'strings'),
    'target_file': ('output', 'platform'),
    'window': ('output', 'strings'),
    'entry': ('output', 'platform', 'settings', 'strings', 'survey', 'target_file', 'window'),
}
present = sorted(name for name in os.listdir(module)
                 if os.path.isdir(os.path.join(module, name)) and name != 'resources'
                 and any(sources(os.path.join(module, name))))
for name in present:
    if name not in LAYERS:
        print('module/%s has no place in the layering of scripts/check-includes.sh' % name)
        bad = True
for name in sorted(LAYERS):
    if name not in present:
        print('the layering names module/%s, which holds no source' % name)
        bad = True
        continue
    used = {b for a, b in folders if a == name}
    for other in sorted(used - set(LAYERS[name])):
        print('module/%s includes from module/%s, which its layer does not name' % (name, other))
        bad = True
    for other in sorted(set(LAYERS[name]) - used):
        print('the layering lets module/%s include from module/%s, which it does not'
              % (name, other))
        bad = True

# Plain units: reaching <windows.h> through quoted includes, or not.
roots = [module, os.path.join(module, 'resources')]
reach = {}
def reaches_windows(path, seen=()):
    if path in reach:
        return reach[path]
    text = read(path)
    result = 'windows.h' in angled.findall(text)
    for target in quoted.findall(text):
        found = resolve(path, target, roots + [os.path.dirname(path)])
        if not result and found and found not in seen and found.endswith('.h'):
            result = reaches_windows(found, seen + (path,))
    reach[path] = result
    return result

for owner in ('module', 'simdriver', 'talvptch', 'talvcapt', 'overridelib'):
    top = os.path.join(tree, owner)
    listing = os.path.join(top, 'plain_units.cmake')
    listed = {os.path.realpath(os.path.join(top, name)) for name in
              re.findall(r'\$\{CMAKE_CURRENT_LIST_DIR\}/(\S+\.cpp)', read(listing))}
    for path in sources(top):
        if not path.endswith('.cpp'):
            continue
        rel = os.path.relpath(path, tree)
        win = reaches_windows(os.path.realpath(path))
        if win and os.path.realpath(path) in listed:
            print('%s is in %s/plain_units.cmake but reaches <windows.h>' % (rel, owner))
            bad = True
        elif not win and os.path.realpath(path) not in listed:
            print('%s reaches no <windows.h>: list it in %s/plain_units.cmake' % (rel, owner))
            bad = True
    for path in sorted(listed):
        if not os.path.isfile(path):
            print('%s/plain_units.cmake lists %s, which does not exist'
                  % (owner, os.path.relpath(path, tree)))
            bad = True

if not bad:
    for f in sorted({f for e in folders for f in e}):
        deps = sorted(b for a, b in folders if a == f)
        print('module/%s -> %s' % (f, ', '.join(deps) if deps else '(none)'))
sys.exit(1 if bad else 0)
PY
