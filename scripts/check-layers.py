#!/usr/bin/env python3
"""Fails when a library (or program, or plug-in) includes or links one of a higher layer.

The unit of the check is the target that compiles a file, as CMake itself lists it: the
codemodel of CMake's file API in the build tree (<build>/.cmake/api/v1/reply, which CMake writes
on every configure once <build>/.cmake/api/v1/query/codemodel-v2 exists; scripts/build.sh asks
for it). Most libraries glob their sources, so the CMake text alone cannot say which files a
library compiles; the reply can. The build tree is build/ or $QUENLOR_BUILD_DIR.

Which target a tracked C or C++ file belongs to:
  - the targets whose sources list it (a file two targets compile belongs to both, and an
    include between two files that share a target is inside that target);
  - a file no target lists (most headers) belongs to the targets of the source of its name
    beside it (X.cpp for X.h), else to the one target that compiles the files beside it (in
    the same folder); where none or several do, it belongs to its listed folder alone, as a
    unit of that folder's layer that the folder's own targets use freely;
  - a quoted include is read relative to the including file, then to the top of the tree; one
    that names no tracked file (a generated message header) belongs to the listed folder its
    path starts with.

The layers are the folders in scripts/layers.txt (lowest first), and a target's layer is the
layer of the listed folders its own sources lie in (a target without tracked sources: of the
folder of its CMakeLists.txt). Tests (every tests/ folder), testsupport/, bench/, fuzz/ and
endtoend/, with their targets, sit above every layer and are not read. The check fails on:
  - an include of, or a link to, a target of a higher layer, or an include of a file of tests,
    testsupport/, bench/, fuzz/ or endtoend/;
  - a target whose sources lie in listed folders of two layers (so two libraries of different
    layers never draw sources from one listed folder);
  - two targets of one layer that include or link each other (they would be one library in all
    but name; two libraries made from one listed folder included both ways too);
  - any target but a program itself including a program's sources (the files an executable
    compiles): programs sit on the top layers, and what another target needs of them belongs
    in a library;
  - a target of a folder outside every listed one;
  - a listed folder inside a listed folder of another layer (a folder that only holds listed
    ones is not listed itself).
Links are the targets each target depends on, as the reply lists them (its whole link closure);
a link that another of the target's links brings too is judged at that link, so a wrong arrow
is reported once, where it is made. Known upward arrows are listed in the layers file with
their reason (by the including file's path prefix, or the linking target's CMakeLists.txt, and
the listed folder of what it reaches); an exception that no longer matches anything is reported
too, so the list only shrinks.

docs/layout.md opens with the layers and with the folders' deliverables (the libraries,
plug-ins and programs each folder makes), written between two marks from this file and the
CMake files' target calls (the text names the header-only libraries, which CMake 3.25's
codemodel leaves out, and needs no build tree); the check fails when that text is not what they say now, and
`python3 scripts/check-layers.py --write-doc` writes it again.
"""
import glob
import json
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.environ.get('QUENLOR_ROOT',
                                      os.path.join(os.path.dirname(__file__), '..')))
LAYERS = os.environ.get('QUENLOR_LAYERS', os.path.join(ROOT, 'scripts', 'layers.txt'))
BUILD = os.path.join(ROOT, os.environ.get('QUENLOR_BUILD_DIR', 'build'))
ABOVE_ALL = ('testsupport', 'bench', 'fuzz', 'endtoend')
DOC = os.path.join(ROOT, 'docs', 'layout.md')
DOC_BEGIN = '<!-- From scripts/layers.txt and the CMake files: ' \
    '`python3 scripts/check-layers.py --write-doc` writes what stands up to the end mark. -->'
DOC_END = '<!-- End of the written part. -->'
SOURCE_PATTERNS = ('*.c', '*.cc', '*.cpp', '*.h', '*.hpp')
KINDS = {'EXECUTABLE': 'program', 'MODULE_LIBRARY': 'plug-in', 'SHARED_LIBRARY': 'library',
         'STATIC_LIBRARY': 'library', 'OBJECT_LIBRARY': 'library'}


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
                    if folder.rstrip('/') in rank:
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


def exempt(path):
    return path.startswith(tuple(a + '/' for a in ABOVE_ALL)) or path in ABOVE_ALL or \
        '/tests/' in path or path.startswith('tests/') or path.endswith('/tests') or \
        path == 'tests'


def tracked(*patterns):
    out = subprocess.check_output(['git', 'ls-files', '--', *patterns], cwd=ROOT)
    return out.decode().split()


class Target:
    def __init__(self, name, kind, folder, sources, depends):
        self.name, self.kind, self.folder = name, kind, folder
        self.sources, self.depends = sources, depends
        self.layer, self.units = None, set()

    def __repr__(self):
        return self.name


class Folder:
    """A listed folder standing for the files of it that belong to no single target."""

    def __init__(self, unit):
        self.name, self.kind, self.folder, self.units = f'{unit}/', 'folder', unit, {unit}
        self.layer, self.depends = None, []

    def __repr__(self):
        return self.name


def reply_index(build):
    replies = sorted(glob.glob(os.path.join(build, '.cmake', 'api', 'v1', 'reply', 'index-*.json')))
    return replies[-1] if replies else None


class ReplyError(Exception):
    pass


def read_reply(build):
    """The targets of the tree outside tests, benchmarks and fuzzing: {name: Target}; None
    when the tree holds no codemodel, ReplyError when it cannot be read."""
    try:
        return read_codemodel(build)
    except (OSError, ValueError, KeyError, IndexError, TypeError, AttributeError) as e:
        raise ReplyError(f'{build}/.cmake/api/v1/reply: the codemodel cannot be read '
                         f'({type(e).__name__}: {e}); configure the tree again '
                         '(`bash scripts/build.sh`)') from e


def read_codemodel(build):
    index_path = reply_index(build)
    if index_path is None:
        return None
    reply = os.path.dirname(index_path)
    with open(index_path, encoding='utf-8') as f:
        index = json.load(f)
    model = index.get('reply', {}).get('codemodel-v2')
    if not model or 'jsonFile' not in model:
        return None
    with open(os.path.join(reply, model['jsonFile']), encoding='utf-8') as f:
        codemodel = json.load(f)
    source_top = os.path.realpath(codemodel['paths']['source'])
    build_top = os.path.realpath(codemodel['paths']['build'])
    # A multi-configuration generator lists the same targets once a configuration.
    configuration = codemodel['configurations'][0]
    raw = []
    for entry in configuration['targets']:
        with open(os.path.join(reply, entry['jsonFile']), encoding='utf-8') as f:
            raw.append(json.load(f))
    names = {t['id']: t['name'] for t in raw}
    targets = {}
    for t in raw:
        kind = KINDS.get(t['type'])
        folder = os.path.relpath(os.path.join(source_top, t['paths']['source']), source_top)
        folder = '' if folder == '.' else folder
        if kind is None or exempt(folder):
            continue
        sources = []
        for s in t.get('sources', []):
            path = os.path.realpath(os.path.join(source_top, s['path']))
            if s.get('isGenerated') or path.startswith(build_top + os.sep) or \
                    not path.startswith(source_top + os.sep):
                continue
            sources.append(os.path.relpath(path, source_top))
        depends = [names[d['id']] for d in t.get('dependencies', []) if d['id'] in names]
        targets[t['name']] = Target(t['name'], kind, folder, sources, depends)
    for t in targets.values():
        t.depends = [d for d in t.depends if d in targets]
    return targets


def missing_reply_text(build):
    return (f'{build}/.cmake/api/v1/reply holds no CMake codemodel, which says what each '
            'library, plug-in and program compiles. Configure the tree with '
            '`bash scripts/build.sh` (it asks CMake for the reply), or by hand: '
            f'`mkdir -p {build}/.cmake/api/v1/query && touch '
            f'{build}/.cmake/api/v1/query/codemodel-v2` and run cmake on it again; '
            'QUENLOR_BUILD_DIR names another build tree.')


def more(count):
    return f' (and {count - 1} more)' if count > 1 else ''


class Check:
    def __init__(self, rank, exceptions, targets):
        self.rank, self.exceptions, self.targets = rank, exceptions, targets
        self.problems = []
        # Arrows between two targets of one layer: (from, to) -> [the first place that shows
        # it, how many do].
        self.level = {}
        self.folders = {}
        self.owners = {}
        for t in targets.values():
            for s in t.sources:
                self.owners.setdefault(s, set()).add(t)
        self.files = set(tracked(*SOURCE_PATTERNS))
        # The targets compiling the files of each folder, for the files no target lists.
        self.beside = {}
        for path, owners in self.owners.items():
            self.beside.setdefault(os.path.dirname(path), set()).update(owners)
        self.layer_targets()

    def folder(self, unit):
        if unit not in self.folders:
            node = Folder(unit)
            node.layer = self.rank[unit]
            self.folders[unit] = node
        return self.folders[unit]

    def layer_targets(self):
        for t in sorted(self.targets.values(), key=lambda t: t.name):
            units = {unit_of(s, self.rank) for s in t.sources if not exempt(s)} - {None}
            if not units:
                home = unit_of(t.folder, self.rank) if t.folder else None
                units = {home} if home else set()
            t.units = units
            layers = sorted({self.rank[u] for u in units})
            if len(layers) > 1:
                shown = ', '.join(f'{u}/ (layer {self.rank[u] + 1})' for u in sorted(units))
                self.problems.append(f'{t.folder or "."}/CMakeLists.txt: {t.kind} {t.name} '
                                     f'compiles sources of folders of more than one layer: '
                                     f'{shown}; a listed folder feeds targets of its own layer')
            if layers:
                t.layer = layers[-1]
            elif t.folder:
                # A new library's folder left out of the layers would escape every rule. (The
                # top folder's own targets, the precompiled-header hosts, compile no source
                # of the tree.)
                self.problems.append(f'{t.folder}/CMakeLists.txt: {t.kind} {t.name} lies in no '
                                     f'folder listed in {LAYERS}; list its folder on its layer')

    def nodes_of(self, path):
        """What path belongs to: a set of targets, or of one listed folder; empty for a file of
        no listed folder."""
        if path in self.owners:
            return self.owners[path]
        if path in self.files:
            stem = os.path.splitext(path)[0]
            for ext in ('.cpp', '.cc', '.c'):
                if stem + ext in self.owners:
                    return self.owners[stem + ext]
            beside = self.beside.get(os.path.dirname(path), set())
            if len(beside) == 1:
                return beside
        unit = unit_of(path, self.rank)
        return {self.folder(unit)} if unit else set()

    def resolve(self, source, name):
        here = os.path.normpath(os.path.join(os.path.dirname(source), name))
        if here in self.files:
            return here
        top = os.path.normpath(name)
        if top in self.files or '/' in name:
            return top
        return None

    def describe(self, node):
        if isinstance(node, Folder):
            return f'{node.name}, layer {node.layer + 1}'
        units = sorted(node.units)
        shown = ' '.join(f'{u}/' for u in units[:2])
        if len(units) > 2:
            shown += f' and {len(units) - 2} more folders'
        return f'{node.kind} {node.name}, layer {node.layer + 1}: {shown}'

    def excepted(self, source, node):
        for e in self.exceptions:
            if source.startswith(e[0]) and e[1] in node.units:
                e[3] += 1
                return True
        return False

    def arrow(self, source, what, a, b, include=True):
        if a is b:
            return
        # A program's build order on another program (one starts the other) is no include of
        # its sources; the layers judge it.
        if include and b.kind == 'program':
            self.problems.append(f'{source}: {what}, a source of the program {b.name}; only '
                                 'the program itself includes its sources (what others need '
                                 'belongs in a library)')
            return
        if a.layer is None or b.layer is None:
            return
        if b.layer > a.layer:
            if not self.excepted(source, b):
                self.problems.append(f'{source}: {what} ({self.describe(b)}) is above '
                                     f'{self.describe(a)}')
        elif b.layer == a.layer and not (a.units & b.units and 'folder' in (a.kind, b.kind)):
            # A folder's files that no single target compiles are its targets' own.
            seen = self.level.setdefault((a, b), [f'{source}: {what}', 0])
            seen[1] += 1

    def includes(self):
        include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
        for path in sorted(self.files):
            if exempt(path):
                continue
            sources = self.nodes_of(path)
            if not sources:
                continue
            with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as f:
                text = f.read()
            for m in include.finditer(text):
                included = self.resolve(path, m.group(1))
                if included is None:
                    continue
                what = f'includes "{m.group(1)}"'
                if exempt(included):
                    self.problems.append(f'{path}: {what}, a file of the tests, test support, '
                                         'benchmarks or fuzz targets, which sit above every '
                                         'layer')
                    continue
                targets = self.nodes_of(included)
                if sources & targets:
                    continue
                for a in sorted(sources, key=lambda n: n.name):
                    for b in sorted(targets, key=lambda n: n.name):
                        self.arrow(path, what, a, b)

    def links(self):
        for t in sorted(self.targets.values(), key=lambda t: t.name):
            depends = [self.targets[d] for d in t.depends]
            brought = set()
            for d in depends:
                brought.update(d.depends)
            for d in depends:
                if d.name not in brought:
                    self.arrow(f'{t.folder or "."}/CMakeLists.txt', f'{t.name} links {d.name}',
                               t, d, include=False)

    def both_ways(self):
        for (a, b), shown in sorted(self.level.items(), key=lambda i: (i[0][0].name,
                                                                       i[0][1].name)):
            if a.name < b.name and (b, a) in self.level:
                back = self.level[(b, a)]
                self.problems.append(f'{a.name} and {b.name} (layer {a.layer + 1}) use each '
                                     f'other: {shown[0]}{more(shown[1])}; '
                                     f'{back[0]}{more(back[1])}')


CALL = re.compile(r'\b(quenlor_library|quenlor_glob_library|quenlor_plugin|add_library|'
                  r'add_executable)\s*\(([^)]*)\)', re.S)


def read_deliverables():
    """What each folder makes, for the layout text ({folder: [(kind, target)]}, kind 'library',
    'plug-in' or 'program'), read from the CMake files' calls: the text names header-only
    (interface) libraries too, which CMake 3.25's codemodel leaves out, and needs no build
    tree."""
    cmake_files = [p for p in tracked('CMakeLists.txt', '*/CMakeLists.txt') if not exempt(p)]
    made, deliverables = set(), {}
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
            # A library made from one subfolder's sources belongs to that subfolder.
            sources = [w for w in words[1:] if re.search(r'\.(c|cc|cpp|h|hpp)$', w)]
            dirs = {os.path.dirname(w) for w in sources if '$' not in w}
            home = folder
            if len(dirs) == 1 and dirs != {''}:
                home = os.path.normpath(os.path.join(folder, dirs.pop()))
            if words[0] not in made:
                made.add(words[0])
                kind = 'plug-in' if m.group(1) == 'quenlor_plugin' else 'library'
                deliverables.setdefault(home, []).append((kind, words[0]))
    return deliverables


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
           'Lowest first: a library, plug-in or program sits on the layer of the folders '
           'its sources lie in, and includes and links only those of its own layer or a '
           'lower one.', '', '| Layer | Folders |', '| --- | --- |']
    layers = layers_in_order(LAYERS)
    for number, folders in enumerate(layers, 1):
        out.append(f'| {number} | ' + ' '.join(f'`{f}/`' for f in folders) + ' |')
    out.append('| above all | ' + ' '.join(f'`{f}/`' for f in ABOVE_ALL) +
               ' and every `tests/` folder |')
    if exceptions:
        out += ['', 'Arrows that still run upward:', '']
        out += [f'- `{e[0]}` → `{e[1]}/`: {e[2]}' for e in exceptions]
    deliverables = read_deliverables()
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
    if sys.argv[1:]:
        print('usage: scripts/check-layers.py [--write-doc]', file=sys.stderr)
        return 2
    rank, exceptions = read_layers(LAYERS)
    try:
        targets = read_reply(BUILD)
    except ReplyError as e:
        print(e)
        return 1
    if targets is None:
        print(missing_reply_text(BUILD))
        return 1
    check = Check(rank, exceptions, targets)
    check.problems += nested_across_layers(rank)
    check.includes()
    check.links()
    check.both_ways()
    problems = check.problems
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
        print(f'{len(problems)} problems: upward arrows, arrows between targets of one layer, '
              f'stale exceptions or stale layout text (layers: {LAYERS}, targets: {BUILD})')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
