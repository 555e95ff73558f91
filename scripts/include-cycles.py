#!/usr/bin/env python3
"""Lists the circles of includes among the files of one folder (src/app by
default). A unit is a header with its source file (X.h and X.cpp); a unit
depends on another when one of its files includes the other's header. A
circle is a group of units each of which reaches every other through such
includes. Exits 1 when there is one.

    python3 scripts/include-cycles.py [folder]
"""
import os
import re
import sys

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'src', 'app')
files = sorted(f for f in os.listdir(folder) if f.endswith(('.h', '.cpp')))
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def unit(name):
    return name.rsplit('.', 1)[0]


edges = {}  # unit -> {unit it depends on: [the include lines that make it]}
for name in files:
    with open(os.path.join(folder, name), encoding='utf-8') as source:
        for included in include.findall(source.read()):
            target = os.path.basename(included)
            if target in files and unit(target) != unit(name):
                edges.setdefault(unit(name), {}).setdefault(unit(target), []).append(f'{name} includes {target}')

# Tarjan's strongly connected components, without recursion.
index, low, on_stack, stack, groups = {}, {}, set(), [], []
for start in sorted({unit(f) for f in files}):
    if start in index:
        continue
    work = [(start, iter(sorted(edges.get(start, {}))))]
    index[start] = low[start] = len(index)
    stack.append(start)
    on_stack.add(start)
    while work:
        node, children = work[-1]
        child = next(children, None)
        if child is not None:
            if child not in index:
                index[child] = low[child] = len(index)
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(edges.get(child, {})))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])
            continue
        work.pop()
        if work:
            low[work[-1][0]] = min(low[work[-1][0]], low[node])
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

for group in groups:
    print('circle:', ', '.join(group))
    for member in group:
        for target, lines in sorted(edges.get(member, {}).items()):
            if target in group:
                print('  ' + '; '.join(lines))
if not groups:
    print('no circle of includes in', os.path.relpath(folder))
sys.exit(1 if groups else 0)
