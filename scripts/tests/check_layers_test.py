#!/usr/bin/env python3
"""The layer check on a small tree of its own: a git repository in a temporary folder with a
layers file of four layers and the codemodel CMake would write for it, fabricated.

  layer 1  base/    Base
  layer 2  net/     Net (net/*.cpp), Codec (net/codec/, the same listed folder)
           media/   Media
  layer 3  app/     App
  layer 4  tool/    the program Tool (tool/main.cpp, tool/Options.h)

The clean tree passes; each case plants one include, link or source and expects the check to
fail naming it.
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', 'check-layers.py'))

LAYERS = '''layer: base
layer: net media
layer: app
layer: tool
'''

# Target -> (type, folder of its CMakeLists.txt, sources, what it links).
TARGETS = {
    'Base': ('SHARED_LIBRARY', 'base', ['base/Base.cpp', 'base/Base.h'], []),
    'Net': ('SHARED_LIBRARY', 'net', ['net/Net.cpp', 'net/Net.h'], ['Base']),
    'Codec': ('STATIC_LIBRARY', 'net', ['net/codec/Codec.cpp', 'net/codec/Codec.h'], ['Base']),
    'Media': ('SHARED_LIBRARY', 'media', ['media/Media.cpp', 'media/Media.h'], ['Net', 'Base']),
    'App': ('SHARED_LIBRARY', 'app', ['app/App.cpp', 'app/App.h'],
            ['Media', 'Net', 'Codec', 'Base']),
    'Tool': ('EXECUTABLE', 'tool', ['tool/main.cpp', 'tool/Options.h'],
             ['App', 'Media', 'Net', 'Codec', 'Base']),
}

# File -> what it includes, in the clean tree. app/Detail.h is a header no target lists.
INCLUDES = {
    'base/Base.cpp': ['base/Base.h'],
    'base/Base.h': [],
    'net/Net.cpp': ['net/Net.h', 'base/Base.h', 'net/codec/Codec.h'],
    'net/Net.h': [],
    'net/codec/Codec.cpp': ['net/codec/Codec.h', 'base/Base.h'],
    'net/codec/Codec.h': [],
    'media/Media.cpp': ['media/Media.h', 'net/Net.h'],
    'media/Media.h': [],
    'app/App.cpp': ['app/App.h', 'app/Detail.h', 'media/Media.h'],
    'app/App.h': [],
    'app/Detail.h': [],
    'tool/main.cpp': ['tool/Options.h', 'app/App.h'],
    'tool/Options.h': [],
    'net/tests/NetTest.cpp': ['net/Net.h', 'tool/Options.h'],
}

DOC = ('# Layout\n\n<!-- From scripts/layers.txt and the CMake files: '
       '`python3 scripts/check-layers.py --write-doc` writes what stands up to the end mark. '
       '-->\n<!-- End of the written part. -->\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


class Tree:
    """The fixture tree, written with the changes a case makes."""

    def __init__(self, root, includes=None, targets=None, layers=LAYERS, reply=True):
        self.root = root
        files = {p: list(i) for p, i in INCLUDES.items()}
        for path, more in (includes or {}).items():
            files.setdefault(path, []).extend(more)
        for path, included in files.items():
            write(os.path.join(root, path), ''.join(f'#include "{i}"\n' for i in included))
        write(os.path.join(root, 'scripts', 'layers.txt'), layers)
        write(os.path.join(root, 'docs', 'layout.md'), DOC)
        if reply:
            self.write_reply(dict(TARGETS, **(targets or {})))
        subprocess.run(['git', 'init', '-q', root], check=True)
        subprocess.run(['git', 'add', '-A'], cwd=root, check=True)
        self.run('--write-doc')

    def write_reply(self, targets):
        build = os.path.join(self.root, 'build')
        reply = os.path.join(build, '.cmake', 'api', 'v1', 'reply')
        entries = []
        for name, (kind, folder, sources, links) in targets.items():
            target = {'name': name, 'id': f'{name}::@1', 'type': kind,
                      'paths': {'source': folder, 'build': folder},
                      'sources': [{'path': s} for s in sources] +
                      [{'path': f'build/{folder}/{name}_autogen/mocs_compilation.cpp',
                        'isGenerated': True}],
                      'dependencies': [{'id': f'{d}::@1'} for d in links]}
            write(os.path.join(reply, f'target-{name}.json'), json.dumps(target))
            entries.append({'name': name, 'id': target['id'], 'jsonFile': f'target-{name}.json'})
        codemodel = {'paths': {'source': self.root, 'build': build},
                     'configurations': [{'name': 'RelWithDebInfo', 'targets': entries}]}
        write(os.path.join(reply, 'codemodel-v2-1.json'), json.dumps(codemodel))
        index = {'reply': {'codemodel-v2': {'jsonFile': 'codemodel-v2-1.json'}}}
        write(os.path.join(reply, 'index-1.json'), json.dumps(index))

    def run(self, *args):
        env = dict(os.environ, QUENLOR_ROOT=self.root,
                   QUENLOR_LAYERS=os.path.join(self.root, 'scripts', 'layers.txt'))
        env.pop('QUENLOR_BUILD_DIR', None)
        done = subprocess.run([sys.executable, SCRIPT, *args], cwd=self.root, env=env,
                              capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class CheckLayersTest(unittest.TestCase):
    def check(self, **changes):
        with tempfile.TemporaryDirectory() as root:
            return Tree(os.path.realpath(root), **changes).run()

    def test_clean_tree_passes(self):
        status, out = self.check()
        self.assertEqual((status, out), (0, ''))

    def test_fails_on_each_wrong_arrow(self):
        cases = [
            # Two libraries of one layer in two folders include each other.
            ('one layer, two folders', {'includes': {'net/Net.h': ['media/Media.h']}},
             # The link of Media to Net is the other arrow its way.
             'Media and Net (layer 2) use each other: media/Media.cpp: includes "net/Net.h" '
             '(and 1 more); net/Net.h: includes "media/Media.h"'),
            # Two libraries made from one listed folder include each other: a folder-wide
            # check sees nothing here.
            ('one folder, two libraries', {'includes': {'net/codec/Codec.h': ['net/Net.h']}},
             'Codec and Net (layer 2) use each other'),
            # A library includes a program's own header.
            ('program header', {'includes': {'app/App.cpp': ['tool/Options.h']}},
             'app/App.cpp: includes "tool/Options.h", a source of the program Tool'),
            # An include upward, to a header no target lists (it goes with app/App.cpp).
            ('upward include', {'includes': {'base/Base.cpp': ['app/Detail.h']}},
             'base/Base.cpp: includes "app/Detail.h" (library App, layer 3: app/) is above '
             'library Base, layer 1: base/'),
            # A link upward.
            ('upward link', {'targets': {'Base': ('SHARED_LIBRARY', 'base',
                                                  ['base/Base.cpp', 'base/Base.h'], ['App'])}},
             'base/CMakeLists.txt: Base links App (library App, layer 3: app/) is above'),
            # A library compiles a source of a folder of another layer.
            ('sources of two layers',
             {'targets': {'Media': ('SHARED_LIBRARY', 'media',
                                    ['media/Media.cpp', 'media/Media.h', 'app/App.cpp'],
                                    ['Net', 'Base'])}},
             'library Media compiles sources of folders of more than one layer'),
            # A library of a folder the layers leave out.
            ('unlisted folder',
             {'targets': {'Extra': ('SHARED_LIBRARY', 'extra', ['extra/Extra.cpp'], ['Base'])},
              'includes': {'extra/Extra.cpp': ['base/Base.h']}},
             'extra/CMakeLists.txt: library Extra lies in no folder listed in'),
            # A library includes the tests.
            ('test include', {'includes': {'base/Base.cpp': ['net/tests/NetTest.cpp']}},
             'base/Base.cpp: includes "net/tests/NetTest.cpp", a file of the tests'),
        ]
        for name, changes, wanted in cases:
            with self.subTest(name):
                status, out = self.check(**changes)
                self.assertEqual(status, 1, out)
                self.assertIn(wanted, out)

    def test_exceptions_allow_an_arrow_and_go_stale(self):
        excepted = LAYERS + 'except base/Base.cpp -> app: the old start-up still reads it\n'
        status, out = self.check(layers=excepted,
                                 includes={'base/Base.cpp': ['app/App.h']})
        self.assertEqual((status, out), (0, ''))
        status, out = self.check(layers=excepted)
        self.assertEqual(status, 1, out)
        self.assertIn('the exception base/Base.cpp -> app matches nothing now', out)

    def test_missing_reply_fails_and_says_how_to_get_it(self):
        status, out = self.check(reply=False)
        self.assertEqual(status, 1, out)
        self.assertIn('holds no CMake codemodel', out)
        self.assertIn('bash scripts/build.sh', out)

    def test_unreadable_reply_fails_with_its_reason(self):
        with tempfile.TemporaryDirectory() as root:
            tree = Tree(os.path.realpath(root))
            target = os.path.join(tree.root, 'build', '.cmake', 'api', 'v1', 'reply',
                                  'target-Net.json')
            with open(target, 'w', encoding='utf-8') as f:
                f.write('{"name": "Net", "sources": [')
            status, out = tree.run()
        self.assertEqual(status, 1, out)
        self.assertIn('the codemodel cannot be read (JSONDecodeError', out)
        self.assertNotIn('Traceback', out)


if __name__ == '__main__':
    unittest.main()
