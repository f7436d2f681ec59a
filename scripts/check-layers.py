#!/usr/bin/env python3
"""Fails when a source includes, or a library links, a folder of a higher layer.

It fails too when a listed folder lies inside another listed folder of a different layer (one
library's folder would then sit in two layers; a folder that only holds listed ones is not
listed itself), and when two folders of one layer include or link each other (they would be
one library in all but name).

The layers are the list in scripts/layers.txt (lowest first). Includes are read from every
tracked C and C++ file; links from the CMake files: the libraries each folder makes
(quenlor_library, add_library) and what they link (PUBLIC_LIBS, PRIVATE_LIBS,
target_link_libraries). Known upward arrows are listed in the layers file with their reason;
an exception that no longer matches anything is reported too, so the list only shrinks.

docs/layout.md opens with the layers and with the folders' deliverables (the libraries,
plug-ins and programs each folder makes), written from this file and the CMake files between
two marks; the check fails when that text is not what they say now, and
`python3 scripts/check-layers.py --write-doc` writes it again.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))
LAYERS = os.environ.get('QUENLOR_LAYERS', os.path.join(ROOT, 'scripts', 'layers.txt'))
ABOVE_ALL = ('testsupport', 'bench', 'fuzz', 'endtoend')
DOC = os.path.join(ROOT, 'docs', 'layout.md')
DOC_BEGIN = '<!-- From scripts/layers.txt and the CMake files: ' \
    '`python3 scripts/check-layers.py --write-doc` writes what stands up to the end mark. -->'
DOC_END = '<!-- End of the written part. -->'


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


def nested_across_layers(rank):
    """A listed folder inside a listed folder of another layer."""
    problems = []
    for inner in sorted(rank):
        for outer in sorted(rank):
            if inner.startswith(outer + '/') and rank[inner] != rank[outer]:
                problems.append(f'{LAYERS}: {inner} (layer {rank[inner] + 1}) lies inside '
                                f'{outer} (layer {rank[outer] + 1}); move it out, or list the '
                                'folders beside it instead of the one that holds them')
    return problems


def both_ways(level):
    """Two folders of one layer that include or link each other."""
    problems = []
    for (a, b), shown in sorted(level.items()):
        if a < b and (b, a) in level:
            problems.append(f'{a} and {b} (one layer) use each other: {shown}; '
                            f'{level[(b, a)]}')
    return problems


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


CALL = re.compile(r'\b(quenlor_library|quenlor_glob_library|quenlor_plugin|add_library|'
                  r'add_executable|target_link_libraries)\s*\(([^)]*)\)', re.S)


def read_cmake():
    """Which folder makes each library, what each library links, and what each folder makes
    ({folder: [(kind, target)]}, kind 'library', 'plug-in' or 'program')."""
    cmake_files = [p for p in tracked('CMakeLists.txt', '*/CMakeLists.txt') if not exempt(p)]
    made, links, deliverables = {}, [], {}
    for path in cmake_files:
        folder = os.path.dirname(path)
        with open(os.path.join(ROOT, path), encoding='utf-8') as f:
            text = re.sub(r'#[^\n]*', '', f.read())
        for m in CALL.finditer(text):
            words = m.group(2).split()
            if not words or '$' in words[0]:
                continue
            if m.group(1) == 'add_executable':
                deliverables.setdefault(folder, []).append(('program', words[0]))
                continue
            if m.group(1) != 'target_link_libraries':
                # A library made from one subfolder's sources belongs to that subfolder.
                sources = [w for w in words[1:] if re.search(r'\.(c|cc|cpp|h|hpp)$', w)]
                dirs = {os.path.dirname(w) for w in sources if '$' not in w}
                home = folder
                if len(dirs) == 1 and dirs != {''}:
                    home = os.path.normpath(os.path.join(folder, dirs.pop()))
                if words[0] not in made:
                    made[words[0]] = home
                    kind = 'plug-in' if m.group(1) == 'quenlor_plugin' else 'library'
                    deliverables.setdefault(home, []).append((kind, words[0]))
            if m.group(1) == 'add_library':
                continue
            libs = [w for w in words[1:] if re.fullmatch(r'[A-Za-z][A-Za-z0-9_]*', w) and
                    w not in ('STATIC', 'SHARED', 'OBJECT', 'INTERFACE', 'PCH', 'SOURCES',
                              'PUBLIC', 'PRIVATE', 'PUBLIC_LIBS', 'PRIVATE_LIBS',
                              'INCLUDE_DIRS')]
            links.append((path, folder, words[0], libs))
    return made, links, deliverables


def layers_in_order(path):
    """The layers' folders, lowest first, as the file lists them."""
    layers = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if line.startswith('layer:'):
                layers.append([w.rstrip('/') for w in line[len('layer:'):].split()])
    return layers


def doc_text():
    """The written part of docs/layout.md, marks included."""
    _, exceptions = read_layers(LAYERS)
    out = [DOC_BEGIN, '', '### Layers', '',
           'Lowest first: a folder includes and links only folders of its own layer or a '
           'lower one.', '', '| Layer | Folders |', '| --- | --- |']
    layers = layers_in_order(LAYERS)
    for number, folders in enumerate(layers, 1):
        out.append(f'| {number} | ' + ' '.join(f'`{f}/`' for f in folders) + ' |')
    out.append('| above all | ' + ' '.join(f'`{f}/`' for f in ABOVE_ALL) +
               ' and every `tests/` folder |')
    if exceptions:
        out += ['', 'Arrows that still run upward:', '']
        out += [f'- `{e[0]}` → `{e[1]}/`: {e[2]}' for e in exceptions]
    _, _, deliverables = read_cmake()
    out += ['', '### What each folder makes', '',
            'The deliverables by their target names (tests, benchmarks and fuzz targets '
            'aside).', '', '| Folder | Libraries | Plug-ins | Programs |',
            '| --- | --- | --- | --- |']
    for folder in sorted(deliverables):
        cells = []
        for kind in ('library', 'plug-in', 'program'):
            names = [n for k, n in deliverables[folder] if k == kind]
            cells.append(', '.join(f'`{n}`' for n in names))
        out.append(f'| `{folder}/` | ' + ' | '.join(cells) + ' |')
    out += ['', DOC_END]
    return '\n'.join(out) + '\n'


def check_doc(write):
    """None when docs/layout.md holds the written part as it is now, else what is wrong."""
    with open(DOC, encoding='utf-8') as f:
        text = f.read()
    begin, end = text.find(DOC_BEGIN), text.find(DOC_END)
    if begin < 0 or end < begin:
        return f'{DOC}: the marks of the written part are missing ({DOC_BEGIN} ... {DOC_END})'
    wanted = doc_text()
    now = text[begin:end + len(DOC_END)] + '\n'
    if now == wanted:
        return None
    if write:
        with open(DOC, 'w', encoding='utf-8') as f:
            f.write(text[:begin] + wanted + text[end + len(DOC_END) + 1:])
        return None
    return (f'{DOC}: its layers or deliverables are not what scripts/layers.txt and the CMake '
            'files say; run `python3 scripts/check-layers.py --write-doc` and commit the result')


def main():
    if sys.argv[1:] == ['--write-doc']:
        problem = check_doc(write=True)
        if problem:
            print(problem)
            return 1
        return 0
    rank, exceptions = read_layers(LAYERS)
    problems = nested_across_layers(rank)
    # Arrows between two folders of one layer: (from, to) -> the first source that shows it.
    level = {}

    def arrow(source, what, target_path):
        src_unit, dst_unit = unit_of(source, rank), unit_of(target_path, rank)
        if src_unit is None or dst_unit is None:
            return
        if rank[dst_unit] > rank[src_unit] and not excepted(source, dst_unit, exceptions):
            problems.append(f'{source}: {what} ({dst_unit}) is above {src_unit}')
        elif rank[dst_unit] == rank[src_unit] and dst_unit != src_unit:
            level.setdefault((src_unit, dst_unit), f'{source}: {what}')

    include = re.compile(r'^\s*#\s*include\s+"([^"]+/[^"]+)"', re.M)
    for path in tracked('*.c', '*.cc', '*.cpp', '*.h', '*.hpp'):
        if exempt(path):
            continue
        with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        for m in include.finditer(text):
            arrow(path, f'includes "{m.group(1)}"', m.group(1))

    made, links, _ = read_cmake()
    for path, folder, target, libs in links:
        if target not in made:
            continue
        for lib in libs:
            if lib in made:
                arrow(folder + '/CMakeLists.txt', f'{target} links {lib}', made[lib] + '/')

    problems += both_ways(level)
    for e in exceptions:
        if e[3] == 0:
            problems.append(f'{LAYERS}: the exception {e[0]} -> {e[1]} matches nothing now; '
                            'take it out')
    doc_problem = check_doc(write=False)
    if doc_problem:
        problems.append(doc_problem)
    for p in problems:
        print(p)
    if problems:
        print(f'{len(problems)} upward arrows, stale exceptions or stale layout text '
              f'(layers: {LAYERS})')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
