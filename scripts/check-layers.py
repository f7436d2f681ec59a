#!/usr/bin/env python3
"""Fails when a source includes, or a library links, a folder of a higher layer.

The layers are the list in scripts/layers.txt (lowest first). Includes are read from every
tracked C and C++ file; links from the CMake files: the libraries each folder makes
(quenlor_library, add_library) and what they link (PUBLIC_LIBS, PRIVATE_LIBS,
target_link_libraries). Known upward arrows are listed in the layers file with their reason;
an exception that no longer matches anything is reported too, so the list only shrinks.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))
LAYERS = os.environ.get('QUENLOR_LAYERS', os.path.join(ROOT, 'scripts', 'layers.txt'))
ABOVE_ALL = ('testsupport', 'bench', 'fuzz', 'road')


def read_layers(path):
    rank, exceptions = {}, []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            if line.startswith('layer:'):
                level = len(set(rank.values()))
                for folder in line[len('layer:'):].split():
                    if folder in rank:
                        sys.exit(f'{path}:{number}: {folder} is listed twice')
                    rank[folder.rstrip('/')] = level
            elif line.startswith('except '):
                m = re.match(r'except\s+(\S+)\s*->\s*(\S+)\s*:\s*(\S.*)$', line)
                if not m:
                    sys.exit(f'{path}:{number}: an exception is "except <from> -> <to>: <why>"')
                exceptions.append([m.group(1), m.group(2).rstrip('/'), m.group(3), 0])
            else:
                sys.exit(f'{path}:{number}: neither a layer nor an exception: {line}')
    return rank, exceptions


def unit_of(path, rank):
    """The longest listed folder holding path, or None."""
    best = None
    for folder in rank:
        if path == folder or path.startswith(folder + '/'):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def exempt(path):
    return path.startswith(tuple(a + '/' for a in ABOVE_ALL)) or '/tests/' in path or \
        path.startswith('tests/')


def excepted(source, target_unit, exceptions):
    for e in exceptions:
        if source.startswith(e[0]) and target_unit == e[1]:
            e[3] += 1
            return True
    return False


def tracked(*patterns):
    out = subprocess.check_output(['git', 'ls-files', '--', *patterns], cwd=ROOT)
    return out.decode().split()


def main():
    rank, exceptions = read_layers(LAYERS)
    problems = []

    def arrow(source, what, target_path):
        src_unit, dst_unit = unit_of(source, rank), unit_of(target_path, rank)
        if src_unit is None or dst_unit is None:
            return
        if rank[dst_unit] > rank[src_unit] and not excepted(source, dst_unit, exceptions):
            problems.append(f'{source}: {what} ({dst_unit}) is above {src_unit}')

    include = re.compile(r'^\s*#\s*include\s+"([^"]+/[^"]+)"', re.M)
    for path in tracked('*.c', '*.cc', '*.cpp', '*.h', '*.hpp'):
        if exempt(path):
            continue
        with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        for m in include.finditer(text):
            arrow(path, f'includes "{m.group(1)}"', m.group(1))

    # Which folder makes each library, then what each library links.
    cmake_files = [p for p in tracked('CMakeLists.txt', '*/CMakeLists.txt') if not exempt(p)]
    call = re.compile(r'\b(quenlor_library|quenlor_glob_library|quenlor_plugin|add_library|target_link_libraries)\s*\(([^)]*)\)', re.S)
    made, links = {}, []
    for path in cmake_files:
        folder = os.path.dirname(path)
        with open(os.path.join(ROOT, path), encoding='utf-8') as f:
            text = re.sub(r'#[^\n]*', '', f.read())
        for m in call.finditer(text):
            words = m.group(2).split()
            if not words or '$' in words[0]:
                continue
            if m.group(1) != 'target_link_libraries':
                # A library made from one subfolder's sources belongs to that subfolder.
                sources = [w for w in words[1:] if re.search(r'\.(c|cc|cpp|h|hpp)$', w)]
                dirs = {os.path.dirname(w) for w in sources if '$' not in w}
                home = folder
                if len(dirs) == 1 and dirs != {''}:
                    home = os.path.normpath(os.path.join(folder, dirs.pop()))
                made.setdefault(words[0], home)
            if m.group(1) == 'add_library':
                continue
            libs = [w for w in words[1:] if re.fullmatch(r'[A-Za-z][A-Za-z0-9_]*', w) and
                    w not in ('STATIC', 'SHARED', 'OBJECT', 'INTERFACE', 'PCH', 'SOURCES',
                              'PUBLIC', 'PRIVATE', 'PUBLIC_LIBS', 'PRIVATE_LIBS',
                              'INCLUDE_DIRS')]
            links.append((path, folder, words[0], libs))
    for path, folder, target, libs in links:
        if target not in made:
            continue
        for lib in libs:
            if lib in made:
                arrow(folder + '/CMakeLists.txt', f'{target} links {lib}', made[lib] + '/')

    for e in exceptions:
        if e[3] == 0:
            problems.append(f'{LAYERS}: the exception {e[0]} -> {e[1]} matches nothing now; '
                            'take it out')
    for p in problems:
        print(p)
    if problems:
        print(f'{len(problems)} upward arrows or stale exceptions (layers: {LAYERS})')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
