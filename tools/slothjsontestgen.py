#!/usr/bin/env python3
"""Test support for generated record types (tools/slothjsongen.py).

Writes test-only C++ for every type of a set of schema files:

  randomize(T&, Random&, depth)   fills every member with a random value
                                  (lists and maps with 0..3 entries, nesting
                                  bounded by depth)
  refWrite(const T&, Writer&)     an independent JSON writer of the record,
                                  straight from the schema, used as the
                                  oracle for the generated encoder and to
                                  build input text for decode-only types
  kRoundTripTables[]              one entry per type with the round trip
                                  its coders allow, in a table per part

and a header that includes every type and declares the two functions.
The output is compiled into the round-trip test only; nothing here ends up
in the message library. The schemas are read with the generator's own
parser, so both always agree on keys, members and kinds.

    slothjsontestgen.py --support-header messages/tests/RtcRoundTrip.h \
        --all-header <dir>/RtcAllTypes.h --out <dir>/RtcRoundTripCases.cpp \
        --parts 4 [--setting NAME ...] [--stamp FILE] schema ...
"""

import argparse
import os
import sys

# Writer call of each scalar kind.
SCALARS = {'int': 'Int', 'unsigned': 'Uint', 'int64': 'Int64', 'uint64': 'Uint64', 'double': 'Double',
           'bool': 'Bool', 'string': 'String'}


class Field:
    def __init__(self, key, member, kind):
        self.key = key          # JSON key, exactly as written
        self.member = member    # C++ member name
        self.kind = kind        # 'int' ... | ('list', kind) | ('map', kind) | ('record', name)


class Type:
    def __init__(self, name, fields, encodes, decodes, equality):
        self.name = name
        self.fields = fields
        self.encodes = encodes
        self.decodes = decodes
        self.equality = equality


def cstr(s):
    out = []
    for ch in s.encode('utf-8'):
        c = chr(ch)
        if c in '\\"':
            out.append('\\' + c)
        elif 32 <= ch < 127:
            out.append(c)
        else:
            out.append('\\x%02x""' % ch)
    return '"' + ''.join(out) + '"'


def rand_expr(kind, target, depth_expr):
    """Statements that fill `target` with a random value of `kind`."""
    if isinstance(kind, str):
        return ['%s = rnd.next_%s();' % (target, kind)]
    tag = kind[0]
    if tag == 'record':
        return ['randomize(%s, rnd, %s);' % (target, depth_expr)]
    inner = kind[1]
    if tag == 'list':
        lines = ['for (int n = rnd.count(%s); n > 0; --n) {' % depth_expr,
                 '    %s.emplace_back();' % target]
        lines += ['    ' + s for s in rand_expr(inner, target + '.back()', depth_expr + ' - 1')]
        lines.append('}')
        return lines
    if tag == 'map':
        lines = ['for (int n = rnd.count(%s); n > 0; --n) {' % depth_expr,
                 '    auto &entry = %s[rnd.next_key()];' % target]
        lines += ['    ' + s for s in rand_expr(inner, 'entry', depth_expr + ' - 1')]
        lines.append('}')
        return lines
    raise ValueError(kind)


def write_expr(kind, value, level=0):
    """Statements that write `value` of `kind` to the writer `w`."""
    if isinstance(kind, str):
        if kind == 'string':
            return ['w.String(%s.c_str());' % value]
        if kind == 'float':
            return ['writeFloat(w, %s);' % value]
        return ['w.%s(%s);' % (SCALARS[kind], value)]
    tag = kind[0]
    if tag == 'record':
        return ['refWrite(%s, w);' % value]
    inner = kind[1]
    v = 'e%d' % level
    if tag == 'list':
        lines = ['w.StartArray();', 'for (const auto &%s : %s) {' % (v, value)]
        lines += ['    ' + s for s in write_expr(inner, v, level + 1)]
        lines += ['}', 'w.EndArray();']
        return lines
    if tag == 'map':
        # Keys in ascending byte order, whatever the container keeps.
        lines = ['w.StartObject();',
                 '{',
                 '    std::vector<const std::string *> keys;',
                 '    for (const auto &kv : %s)' % value,
                 '        keys.push_back(&kv.first);',
                 '    std::sort(keys.begin(), keys.end(),',
                 '              [](const std::string *a, const std::string *b) { return *a < *b; });',
                 '    for (const std::string *k : keys) {',
                 '        w.Key(k->data(), rapidjson::SizeType(k->size()));',
                 '        const auto &%s = %s.at(*k);' % (v, value)]
        lines += ['        ' + s for s in write_expr(inner, v, level + 1)]
        lines += ['    }', '}', 'w.EndObject();']
        return lines
    raise ValueError(kind)


def emit(types, header_includes, out_path, parts=1):
    coded = [t for t in types if t.encodes or t.decodes]
    chunks = [coded[i::parts] for i in range(parts)]
    if any(not c for c in chunks):
        raise SystemExit('slothjsontestgen: more parts than types')
    base, ext = os.path.splitext(out_path)
    files = []
    for i, chunk in enumerate(chunks):
        path = out_path if parts == 1 else '%s_%d%s' % (base, i, ext)
        body = []
        for t in chunk:
            body.append('void randomize(slothjson::%s &v, Random &rnd, int depth)' % t.name)
            body.append('{')
            if not t.fields:
                body.append('    (void)v;')
            body.append('    (void)rnd;')
            body.append('    (void)depth;')
            for f in t.fields:
                body += ['    ' + s for s in rand_expr(f.kind, 'v.' + f.member, 'depth')]
            body.append('}')
            body.append('')
            body.append('void refWrite(const slothjson::%s &v, Writer &w)' % t.name)
            body.append('{')
            if not t.fields:
                body.append('    (void)v;')
            body.append('    w.StartObject();')
            for f in t.fields:
                body.append('    w.Key(%s, %d);' % (cstr(f.key), len(f.key.encode('utf-8'))))
                body += ['    ' + s for s in write_expr(f.kind, 'v.' + f.member)]
            body.append('    w.EndObject();')
            body.append('}')
            body.append('')
        # Each part instantiates the round trips of its own types, so the
        # parts compile in parallel; the first part also lists the parts.
        body.append('extern const RoundTripCase kRoundTripCasesPart%d[];' % i)
        body.append('const RoundTripCase kRoundTripCasesPart%d[] = {' % i)
        for t in chunk:
            mode = 'both' if (t.encodes and t.decodes) else ('encodeOnly' if t.encodes else 'decodeOnly')
            eq = 'true' if t.equality else 'false'
            body.append('    roundTripCase<slothjson::%s, Coders::%s, %s>("%s"),' % (t.name, mode, eq, t.name))
        body.append('};')
        body.append('extern const size_t kRoundTripCasesPart%dCount;' % i)
        body.append('const size_t kRoundTripCasesPart%dCount = sizeof(kRoundTripCasesPart%d) / '
                    'sizeof(kRoundTripCasesPart%d[0]);' % (i, i, i))
        body.append('')
        if i == 0:
            for j in range(1, parts):
                body.append('extern const RoundTripCase kRoundTripCasesPart%d[];' % j)
                body.append('extern const size_t kRoundTripCasesPart%dCount;' % j)
            body.append('const RoundTripTable kRoundTripTables[] = {')
            for j in range(parts):
                body.append('    {kRoundTripCasesPart%d, kRoundTripCasesPart%dCount},' % (j, j))
            body.append('};')
            body.append('const size_t kRoundTripTableCount = %d;' % parts)
        text = ['// Generated for the round-trip test; do not edit.']
        text += ['#include "%s"' % h for h in header_includes]
        text += ['', 'namespace rtctest {', '']
        text += body
        text += ['', '} // namespace rtctest', '']
        new = '\n'.join(text)
        if not os.path.exists(path) or open(path).read() != new:
            with open(path, 'w') as fh:
                fh.write(new)
        files.append(path)
    return files


def load_types(schema_paths, import_paths, settings):
    """Parse the schemas with the generator's own parser."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import slothjsonschema
    schema = slothjsonschema.Schema()
    for p in import_paths:
        schema.parse_file(p, imported=True)
    for p in schema_paths:
        schema.parse_file(p, imported=False)
    schema.resolve(set(settings))

    def conv(k):
        if k.category == 'scalar':
            return k.name
        if k.category == 'record':
            return ('record', k.name)
        return (k.category, conv(k.elem))

    types = []
    for t in schema.order:
        if t.imported:
            continue
        fields = [Field(f.key, f.name, conv(f.kind)) for f in t.fields]
        types.append(Type(t.name, fields, t.has_encode(), t.has_decode(), True))
    return types


def main(argv):
    p = argparse.ArgumentParser(description='Write the round-trip test support of a set of schema files.')
    p.add_argument('schemas', nargs='+')
    p.add_argument('--import', dest='imports', action='append', default=[])
    p.add_argument('--setting', dest='settings', action='append', default=[])
    p.add_argument('--include-prefix', default='messages')
    p.add_argument('--support-header', required=True, help='hand-written header the output includes')
    p.add_argument('--all-header', required=True, help='header to write that includes every type')
    p.add_argument('--out', required=True, help='source file to write (split into --parts files)')
    p.add_argument('--parts', type=int, default=1)
    p.add_argument('--stamp', help='file touched after a successful run')
    args = p.parse_args(argv)
    try:
        types = load_types(args.schemas, args.imports, args.settings)
    except Exception as e:  # a schema error: the generator's own message
        print(str(e), file=sys.stderr)
        return 1
    lines = ['// Generated for the message tests; do not edit.', '#pragma once', '']
    lines += ['#include "%s/%s.h"' % (args.include_prefix, t.name) for t in types]
    lines += ['', '#include <rapidjson/stringbuffer.h>', '#include <rapidjson/writer.h>', '',
              'namespace rtctest {', '', 'class Random;', 'using Writer = rapidjson::Writer<rapidjson::StringBuffer>;', '']
    for t in types:
        if t.encodes or t.decodes:
            lines.append('void randomize(slothjson::%s &v, Random &rnd, int depth);' % t.name)
            lines.append('void refWrite(const slothjson::%s &v, Writer &w);' % t.name)
    lines += ['', '} // namespace rtctest']
    text = '\n'.join(lines) + '\n'
    os.makedirs(os.path.dirname(os.path.abspath(args.all_header)), exist_ok=True)
    if not os.path.exists(args.all_header) or open(args.all_header).read() != text:
        with open(args.all_header, 'w') as fh:
            fh.write(text)
    emit(types, [args.support_header], args.out, args.parts)
    if args.stamp:
        with open(args.stamp, 'w') as fh:
            fh.write('')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
