#!/usr/bin/env python3
"""Generates the C++ record types of namespace slothjson from schema files.

Schema format (tools/README.md has the full description and more examples):

    # comment
    type RMessageHeader_t
    option equal id sign            # optional: equality over these members only
    | key | kind | default | meaning |
    |---|---|---|---|
    | id | `uint64` | 0 | |
    | sign | `string` | "rinvalidsign" | |
    | `confid ` | string | empty | key with a trailing blank, member `confid` |
    | traces | list of `string` | empty | |
    | child | map of string to `RNode_t` | empty | |
    | rect | `RRect_t` | {size.w = 26} | nested record, one member overridden |
    | appid | string | setting QUENLOR_APP_ID | default from a build setting |

    alias RSameSchema_t = RMessageHeader_t

Options: equal <members...>, assign-copies-flags, encode-only, decode-only,
no-coders.

Output: <out>/<prefix>/<Type>.h per type and <out>/src/<schema>[_N].cpp per
schema file (a few types per file so the library builds in parallel). Files
are only rewritten when their text changes, so the build system recompiles
only what a schema change touched.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from slothjsonemit import Writer, write_if_changed  # noqa: E402
from slothjsonschema import Schema, SchemaError  # noqa: E402,F401


def main(argv):
    p = argparse.ArgumentParser(description='Generate slothjson record types from schema files.')
    p.add_argument('schemas', nargs='+', help='schema files to generate')
    p.add_argument('--import', dest='imports', action='append', default=[],
                   help='schema file of a library that this one links (types known, not generated)')
    p.add_argument('--out', help='output folder (headers under <out>/<prefix>, sources under <out>/src)')
    p.add_argument('--base', help='folder the schema paths are shown relative to')
    p.add_argument('--include-prefix', default='messages')
    p.add_argument('--import-prefix', default='messages',
                   help='include prefix of the headers of imported types')
    p.add_argument('--inline-namespace',
                   help='put the generated types into this inline namespace of slothjson')
    p.add_argument('--export-macro', default='SLOTHJSON_EXPORT')
    p.add_argument('--export-header', default='slothjson_export.h')
    p.add_argument('--setting', dest='settings', action='append', default=[],
                   help='name of a build setting that "setting NAME" defaults may use')
    p.add_argument('--settings-header', help='header that defines SLOTHJSON_SETTING_<NAME>')
    p.add_argument('--stamp', help='file touched after a successful run')
    p.add_argument('--list', action='store_true', help='print the files that would be written')
    p.add_argument('--check', action='store_true', help='only parse and check the schemas')
    p.add_argument('--each', action='store_true',
                   help='with --check: check every schema file on its own, reporting all')
    args = p.parse_args(argv)

    if args.check and args.each:
        failed = False
        for path in args.schemas:
            schema = Schema()
            try:
                for imported in args.imports:
                    schema.parse_file(imported, imported=True)
                schema.parse_file(path, imported=False)
                schema.resolve(set(args.settings))
            except SchemaError as e:
                print(str(e), file=sys.stderr)
                failed = True
        return 1 if failed else 0

    schema = Schema()
    try:
        for path in args.imports:
            schema.parse_file(path, imported=True)
        for path in args.schemas:
            schema.parse_file(path, imported=False)
        schema.resolve(set(args.settings))
    except SchemaError as e:
        print(str(e), file=sys.stderr)
        if args.list:
            # Configuring goes on with what could be read; the build then stops
            # at the generator with the same message.
            print(str(e).split(': error: ')[0] + ': the build will fail here', file=sys.stderr)
            for path in args.schemas:
                schema.files.setdefault(path, [])
            for f in Writer(schema, args).outputs():
                print(f)
            return 0
        return 1

    w = Writer(schema, args)
    if args.list:
        for f in w.outputs():
            print(f)
        return 0
    if args.check:
        return 0
    if not args.out:
        print('slothjsongen: --out is required', file=sys.stderr)
        return 2
    for t in schema.order:
        write_if_changed(os.path.join(args.out, w.header_path(t.name)), w.header(t))
    for t in schema.usings:
        write_if_changed(os.path.join(args.out, w.header_path(t.name)), w.using_header(t))
    for path in schema.files:
        for name, text in w.sources(path):
            write_if_changed(os.path.join(args.out, name), text)
    if args.stamp:
        with open(args.stamp, 'w') as f:
            f.write('')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
