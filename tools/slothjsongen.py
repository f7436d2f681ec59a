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
import json
import os
import re
import sys

SCALARS = {
    'int': 'int',
    'unsigned': 'unsigned',
    'int64': 'std::int64_t',
    'uint64': 'std::uint64_t',
    'double': 'double',
    'bool': 'bool',
    'string': 'std::string',
}

INT_RANGES = {
    'int': (-2 ** 31, 2 ** 31 - 1),
    'unsigned': (0, 2 ** 32 - 1),
    'int64': (-2 ** 63, 2 ** 63 - 1),
    'uint64': (0, 2 ** 64 - 1),
}

OPTIONS = {'equal', 'assign-copies-flags', 'encode-only', 'decode-only', 'no-coders'}

# Identifiers a member cannot take as they are: C++ keywords and alternative
# tokens, and the names of the record's own operations.
RESERVED = set('''
alignas alignof and and_eq asm auto bitand bitor bool break case catch char
char8_t char16_t char32_t class compl concept const consteval constexpr
constinit const_cast continue co_await co_return co_yield decltype default
delete do double dynamic_cast else enum explicit export extern false float for
friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast
requires return short signed sizeof static static_assert static_cast struct
switch template this thread_local throw true try typedef typeid typename union
unsigned using virtual void volatile wchar_t while xor xor_eq
decode encode write
'''.split())

# Macros that the headers beneath every generated file (the C and C++
# standard library, RapidJSON, the export header) may define: a member of such
# a name would be expanded by the preprocessor and the record would not
# compile, so it is renamed as a keyword is.
MACROS = set('''
errno assert offsetof setjmp va_arg va_copy va_end va_start NULL EOF BUFSIZ
FILENAME_MAX FOPEN_MAX L_tmpnam TMP_MAX SEEK_SET SEEK_CUR SEEK_END stdin stdout
stderr EXIT_SUCCESS EXIT_FAILURE RAND_MAX MB_CUR_MAX MB_LEN_MAX CHAR_BIT
CHAR_MIN CHAR_MAX SCHAR_MIN SCHAR_MAX UCHAR_MAX SHRT_MIN SHRT_MAX USHRT_MAX
INT_MIN INT_MAX UINT_MAX LONG_MIN LONG_MAX ULONG_MAX LLONG_MIN LLONG_MAX
ULLONG_MAX SIZE_MAX PTRDIFF_MIN PTRDIFF_MAX SIG_ATOMIC_MIN SIG_ATOMIC_MAX
WCHAR_MIN WCHAR_MAX WINT_MIN WINT_MAX WEOF HUGE_VAL HUGE_VALF HUGE_VALL
INFINITY NAN CLOCKS_PER_SEC TIME_UTC
'''.split())
MACRO_PATTERN = re.compile(
    r'(U?INT(8|16|32|64|MAX|PTR|_LEAST(8|16|32|64)|_FAST(8|16|32|64))_(C|MIN|MAX)'
    r'|E[A-Z0-9]+|(RAPIDJSON|SLOTHJSON)_[A-Za-z0-9_]*|_[A-Z_][A-Za-z0-9_]*)\Z')


def needs_rename(name):
    return name in RESERVED or name in MACROS or MACRO_PATTERN.match(name) is not None


IDENT = re.compile(r'[A-Za-z_][A-Za-z0-9_]*\Z')
ORDINARY = {'', '-', '\u2014', '\u2013', '\u2212'}
CHUNK = 12  # types per generated .cpp file


class SchemaError(Exception):
    def __init__(self, path, line, message):
        super().__init__('%s:%d: error: %s' % (path, line, message))


class Kind:
    """category: 'scalar' | 'record' | 'list' | 'map'; name: scalar or type name."""

    def __init__(self, category, name=None, elem=None):
        self.category = category
        self.name = name
        self.elem = elem

    def record_name(self):
        if self.category == 'record':
            return self.name
        if self.category in ('list', 'map') and self.elem.category == 'record':
            return self.elem.name
        return None


class Field:
    def __init__(self, key, kind_text, default_text, path, line):
        self.key = key
        self.kind_text = kind_text
        self.default_text = default_text
        self.path = path
        self.line = line
        self.kind = None
        self.name = None
        self.default = None      # C++ expression or None for the ordinary default
        self.overrides = []      # [(['a', 'b'], expression)]
        self.settings = set()
        self.boost_map = False

    def copy(self):
        f = Field(self.key, self.kind_text, self.default_text, self.path, self.line)
        return f


class Type:
    def __init__(self, name, path, line, imported):
        self.name = name
        self.path = path
        self.line = line
        self.imported = imported
        self.fields = []
        self.options = set()
        self.option_lines = {}
        self.equal = None
        self.alias_of = None
        self.scc = None
        self.recursive = False

    def has_decode(self):
        return not ({'encode-only', 'no-coders'} & self.options)

    def has_encode(self):
        return not ({'decode-only', 'no-coders'} & self.options)


def unquote_name(cell):
    cell = cell.strip()
    if len(cell) >= 2 and cell[0] == '`' and cell[-1] == '`':
        cell = cell[1:-1]
    if cell.startswith('slothjson::'):
        cell = cell[len('slothjson::'):]
    return cell


def parse_key(cell, path, line):
    text = cell.strip()
    if len(text) >= 2 and text[0] == text[-1] and text[0] in '`':
        key = text[1:-1]
    elif len(text) >= 2 and text[0] == '"' and text[-1] == '"':
        try:
            key = json.loads(text)
        except ValueError:
            raise SchemaError(path, line, 'malformed quoted key %s' % text)
    else:
        key = text
    if not key:
        raise SchemaError(path, line, 'empty key')
    if '\0' in key or '\n' in key:
        raise SchemaError(path, line, 'key holds a control character')
    return key


def split_row(text, path, line):
    text = text.strip()
    if not text.endswith('|') or len(text) < 2:
        raise SchemaError(path, line, 'malformed table row (it must start and end with "|")')
    return [c.strip() for c in text[1:-1].split('|')]


def is_separator(cells):
    return all(re.fullmatch(r':?-{3,}:?', c) for c in cells)


class Schema:
    def __init__(self):
        self.types = {}        # name -> Type
        self.order = []        # defined (not imported) types in file order
        self.aliases = []      # (Type, target name)
        self.files = {}        # path -> [Type]

    # ---------------------------------------------------------------- parsing

    def new_type(self, name, path, line, imported):
        if not IDENT.match(name):
            raise SchemaError(path, line, 'type name "%s" is not a C++ identifier' % name)
        if name in RESERVED:
            raise SchemaError(path, line, 'type name "%s" is a C++ keyword' % name)
        if name in self.types:
            other = self.types[name]
            raise SchemaError(path, line, 'type %s defined twice (first at %s:%d)'
                              % (name, other.path, other.line))
        t = Type(name, path, line, imported)
        self.types[name] = t
        if not imported:
            self.order.append(t)
            self.files.setdefault(path, []).append(t)
        return t

    def parse_file(self, path, imported):
        try:
            with open(path, encoding='utf-8') as f:
                lines = f.read().split('\n')
        except (OSError, UnicodeDecodeError) as e:
            raise SchemaError(path, 1, 'cannot read schema: %s' % e)
        if not imported:
            self.files.setdefault(path, [])
        current = None       # Type receiving rows
        multi = None         # inside a "| Type | Key | Kind | Default |" table
        multi_last = None
        for number, raw in enumerate(lines, 1):
            text = raw.rstrip('\r')
            stripped = text.strip()
            if not stripped.startswith('|'):
                multi = None
            if not stripped or stripped.startswith('#'):
                continue
            if stripped.startswith('|'):
                cells = split_row(stripped, path, number)
                if is_separator(cells):
                    continue
                head = [c.strip('`').lower() for c in cells]
                if len(head) >= 3 and head[0] in ('key', 'member') and head[1] == 'kind':
                    continue
                if len(head) >= 4 and head[0] == 'type' and head[1] in ('key', 'member') \
                        and head[2] == 'kind':
                    multi = True
                    multi_last = None
                    current = None
                    continue
                if multi:
                    if len(cells) not in (4, 5):
                        raise SchemaError(path, number, 'a row of a table of several types '
                                          'needs 4 or 5 cells (type, key, kind, default, note)')
                    tname = unquote_name(cells[0])
                    if multi_last is None or multi_last.name != tname:
                        multi_last = self.new_type(tname, path, number, imported)
                    self.add_field(multi_last, cells[1:], path, number)
                    continue
                if current is None:
                    raise SchemaError(path, number, 'table row outside a type block '
                                      '(add a "type <Name>" line above it)')
                if current.alias_of is not None:
                    raise SchemaError(path, number, 'an alias takes no rows of its own')
                if len(cells) not in (3, 4):
                    raise SchemaError(path, number, 'a member row needs 3 or 4 cells '
                                      '(key, kind, default, note)')
                self.add_field(current, cells, path, number)
                continue
            words = stripped.split()
            if words[0] == 'type':
                if len(words) != 2:
                    raise SchemaError(path, number, 'malformed type line (expected "type <Name>")')
                current = self.new_type(unquote_name(words[1]), path, number, imported)
                continue
            if words[0] == 'alias':
                m = re.fullmatch(r'alias\s+(\S+)\s*=\s*(\S+)', stripped)
                if not m:
                    raise SchemaError(path, number,
                                      'malformed alias line (expected "alias <Name> = <Type>")')
                current = self.new_type(unquote_name(m.group(1)), path, number, imported)
                current.alias_of = unquote_name(m.group(2))
                self.aliases.append(current)
                continue
            if words[0] == 'option':
                if current is None or current.alias_of is not None:
                    raise SchemaError(path, number, 'option line outside a type block')
                if len(words) < 2 or words[1] not in OPTIONS:
                    raise SchemaError(path, number, 'unknown option "%s" (known: %s)'
                                      % (' '.join(words[1:]), ', '.join(sorted(OPTIONS))))
                opt = words[1]
                if opt in current.options:
                    raise SchemaError(path, number, 'option %s given twice' % opt)
                if opt == 'equal':
                    if len(words) < 3:
                        raise SchemaError(path, number, 'option equal needs member names')
                    current.equal = [unquote_name(w) for w in words[2:]]
                elif len(words) != 2:
                    raise SchemaError(path, number, 'option %s takes no arguments' % opt)
                current.options.add(opt)
                current.option_lines[opt] = number
                continue
            raise SchemaError(path, number, 'malformed line: %s' % stripped[:60])

    def add_field(self, t, cells, path, line):
        key = parse_key(cells[0], path, line)
        for f in t.fields:
            if f.key == key:
                raise SchemaError(path, line, 'key "%s" defined twice in %s (first at line %d)'
                                  % (key, t.name, f.line))
        t.fields.append(Field(key, cells[1], cells[2], path, line))

    # -------------------------------------------------------------- resolving

    def resolve(self, settings):
        self.resolve_aliases()
        for t in self.types.values():
            for f in t.fields:
                f.kind = self.parse_kind(f)
        for t in self.types.values():
            self.name_members(t)
        for t in self.types.values():
            for f in t.fields:
                self.parse_default(t, f, settings)
            self.check_options(t)
        self.find_cycles()
        for t in self.order:
            self.check_coders(t)

    def resolve_aliases(self):
        for t in self.aliases:
            seen = [t.name]
            target = t
            while target.alias_of is not None:
                name = target.alias_of
                if name not in self.types:
                    raise SchemaError(t.path, t.line, 'alias of unknown type %s' % name)
                if name in seen:
                    raise SchemaError(t.path, t.line, 'alias cycle through %s' % name)
                seen.append(name)
                target = self.types[name]
            t.fields = [f.copy() for f in target.fields]
            t.options = set(target.options)
            t.option_lines = dict(target.option_lines)
            t.equal = list(target.equal) if target.equal else None

    def parse_kind(self, f):
        text = re.sub(r'\s+', ' ', f.kind_text.replace('`', '').strip())
        text = text.replace('slothjson::', '')
        m = re.fullmatch(r'list of (.+)', text)
        if m:
            return Kind('list', elem=self.parse_elem(m.group(1), f))
        m = re.fullmatch(r'map of string to (.+)', text)
        if m:
            return Kind('map', elem=self.parse_elem(m.group(1), f))
        return self.parse_elem(text, f, top=True)

    def parse_elem(self, text, f, top=False):
        if text in SCALARS:
            return Kind('scalar', text)
        if IDENT.match(text) and text not in RESERVED:
            if text in self.types:
                return Kind('record', text)
            if text[0].isupper() or text.endswith('_t'):
                raise SchemaError(f.path, f.line, 'unknown nested type %s' % text)
        raise SchemaError(f.path, f.line, 'unknown kind "%s"%s' % (
            f.kind_text.strip(), '' if top else ' (list and map elements are a scalar kind '
                                                 'or a type)'))

    def name_members(self, t):
        used = {}
        for f in t.fields:
            base = f.key.rstrip(' ')
            if not IDENT.match(base):
                raise SchemaError(f.path, f.line, 'key "%s" does not give a C++ member name' % f.key)
            f.name = base + '_' if needs_rename(base) else base
            if f.name == t.name:
                raise SchemaError(f.path, f.line, 'member %s has the name of its type' % f.name)
        for f in t.fields:
            for ident in (f.name, 'skip_' + f.name, 'has_' + f.name):
                if ident in used:
                    raise SchemaError(f.path, f.line, 'key "%s" gives the C++ name %s, which the '
                                      'key "%s" gives already' % (f.key, ident, used[ident].key))
                used[ident] = f

    def member(self, t, name):
        for f in t.fields:
            if f.name == name or f.key == name or f.key.rstrip(' ') == name:
                return f
        return None

    def check_options(self, t):
        if t.equal is not None:
            for name in t.equal:
                if self.member(t, name) is None:
                    raise SchemaError(t.path, t.option_lines.get('equal', t.line),
                                      'option equal names %s, which is no member of %s'
                                      % (name, t.name))
        coders = {'encode-only', 'decode-only', 'no-coders'} & t.options
        if len(coders) > 1:
            raise SchemaError(t.path, t.line, 'options %s exclude each other'
                              % ' and '.join(sorted(coders)))

    # Defaults ----------------------------------------------------------------

    def parse_default(self, t, f, settings):
        raw = f.default_text.strip()
        text = raw.replace('`', '') if f.kind.category == 'record' else raw
        k = f.kind
        if k.category == 'scalar':
            if text in ORDINARY or (text == 'empty' and k.name == 'string'):
                return
            f.default = self.scalar_literal(k.name, text, f, settings, f.settings)
            return
        if k.category in ('list', 'map'):
            if text in ORDINARY or text == 'empty':
                return
            raise SchemaError(f.path, f.line, 'the default of a list or map member is "empty", '
                              'not "%s"' % raw)
        # record
        low = text.lower()
        if text in ORDINARY or low in ('empty', 'default', 'its defaults') \
                or low.startswith('its defaults (') and low.endswith(')') \
                or (text.startswith('(') and text.endswith(')')):
            return
        m = re.fullmatch(r'default (\S+)', text)
        if m:
            if m.group(1).replace('slothjson::', '') != k.name:
                raise SchemaError(f.path, f.line, 'default names %s, but the member is a %s'
                                  % (m.group(1), k.name))
            return
        if text.startswith('{') and text.endswith('}'):
            self.parse_overrides(f, raw.strip()[1:-1], settings)
            return
        raise SchemaError(f.path, f.line, 'unrecognised default "%s" for a nested record: write '
                          '"its defaults", a note in parentheses or an override '
                          '"{member = value, ...}"' % raw)

    def parse_overrides(self, f, body, settings):
        items = split_overrides(body, f)
        if not items:
            raise SchemaError(f.path, f.line, 'empty override {}')
        for item in items:
            m = re.fullmatch(r'\s*([A-Za-z_][A-Za-z0-9_.]*)\s*=\s*(.+?)\s*', item, re.S)
            if not m:
                raise SchemaError(f.path, f.line, 'malformed override "%s" (expected '
                                  'member = value)' % item.strip())
            path = m.group(1).split('.')
            t = self.types[f.kind.name]
            names = []
            target = None
            for i, part in enumerate(path):
                target = self.member(t, part)
                if target is None:
                    raise SchemaError(f.path, f.line, 'override names %s, which is no member '
                                      'of %s' % (part, t.name))
                names.append(target.name)
                if i + 1 < len(path):
                    if target.kind.category != 'record':
                        raise SchemaError(f.path, f.line, 'override path %s goes through %s, '
                                          'which is not a nested record' % (m.group(1), part))
                    t = self.types[target.kind.name]
            if target.kind.category != 'scalar':
                raise SchemaError(f.path, f.line, 'override %s must name a scalar member'
                                  % m.group(1))
            expr = self.scalar_literal(target.kind.name, m.group(2), f, settings, f.settings)
            f.overrides.append((names, expr))

    def scalar_literal(self, kind, text, f, settings, used_settings):
        text = text.strip().replace('\u2212', '-')
        if kind == 'string':
            m = re.fullmatch(r'setting\s+([A-Za-z_][A-Za-z0-9_]*)', text)
            if m:
                name = m.group(1)
                if name not in settings:
                    raise SchemaError(f.path, f.line, 'unknown setting %s (declare it in the '
                                      'SETTINGS of quenlor_message_types)' % name)
                used_settings.add(name)
                return 'SLOTHJSON_SETTING_' + name
            if text == 'empty':
                return '""'
            if not (len(text) >= 2 and text[0] == '"' and text[-1] == '"'):
                raise SchemaError(f.path, f.line, 'a string default is "empty", a quoted text '
                                  'or "setting NAME", not %s' % text)
            try:
                value = json.loads(text)
            except ValueError:
                raise SchemaError(f.path, f.line, 'malformed string default %s' % text)
            if not isinstance(value, str):
                raise SchemaError(f.path, f.line, 'malformed string default %s' % text)
            if '\0' in value:
                raise SchemaError(f.path, f.line, 'a string default cannot hold a NUL')
            try:
                data = value.encode('utf-8')
            except UnicodeEncodeError:
                raise SchemaError(f.path, f.line, 'string default is not valid Unicode')
            return cxx_string(data)
        if kind == 'bool':
            if text in ('true', 'false'):
                return text
            raise SchemaError(f.path, f.line, 'a bool default is true or false, not %s' % text)
        if kind == 'double':
            if not re.fullmatch(r'[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?', text):
                raise SchemaError(f.path, f.line, 'malformed double default %s' % text)
            value = float(text)
            if value != value or value in (float('inf'), float('-inf')):
                raise SchemaError(f.path, f.line, 'double default %s is not finite' % text)
            r = repr(value)
            if not re.search(r'[.e]', r):
                r += '.0'
            return r
        if not re.fullmatch(r'[-+]?\d+', text):
            raise SchemaError(f.path, f.line, 'malformed %s default %s' % (kind, text))
        value = int(text)
        lo, hi = INT_RANGES[kind]
        if value < lo or value > hi:
            raise SchemaError(f.path, f.line, 'default %s is out of the range of %s'
                              % (text, kind))
        if kind == 'int':
            return '(-2147483647 - 1)' if value == lo else str(value)
        if kind == 'unsigned':
            return '%du' % value
        if kind == 'int64':
            return '(-INT64_C(9223372036854775807) - 1)' if value == lo else 'INT64_C(%d)' % value
        return 'UINT64_C(%d)' % value

    # Cycles and coders ---------------------------------------------------------

    def edges(self, t):
        out = []
        for f in t.fields:
            name = f.kind.record_name()
            if name:
                out.append((name, f))
        return out

    def find_cycles(self):
        index = {}
        low = {}
        stack = []
        on_stack = set()
        counter = [0]
        sccs = []

        def visit(root):
            # Iterative Tarjan: schemas may hold long chains of nested types.
            work = [(root, iter(self.edges(self.types[root])))]
            index[root] = low[root] = counter[0]
            counter[0] += 1
            stack.append(root)
            on_stack.add(root)
            while work:
                node, it = work[-1]
                advanced = False
                for dest, _f in it:
                    if dest not in index:
                        index[dest] = low[dest] = counter[0]
                        counter[0] += 1
                        stack.append(dest)
                        on_stack.add(dest)
                        work.append((dest, iter(self.edges(self.types[dest]))))
                        advanced = True
                        break
                    if dest in on_stack:
                        low[node] = min(low[node], index[dest])
                if advanced:
                    continue
                work.pop()
                if work:
                    parent = work[-1][0]
                    low[parent] = min(low[parent], low[node])
                if low[node] == index[node]:
                    comp = []
                    while True:
                        n = stack.pop()
                        on_stack.discard(n)
                        comp.append(n)
                        if n == node:
                            break
                    sccs.append(comp)

        for name in self.types:
            if name not in index:
                visit(name)
        for comp in sccs:
            members = set(comp)
            # Definition order inside a group: by-value members first.
            for name in comp:
                self.types[name].scc = members
            recursive = len(comp) > 1 or any(
                dest == comp[0] for dest, _ in self.edges(self.types[comp[0]]))
            for name in comp:
                t = self.types[name]
                t.recursive = recursive
                for f in t.fields:
                    dest = f.kind.record_name()
                    if dest in members and f.kind.category == 'record':
                        if dest == t.name:
                            raise SchemaError(f.path, f.line, 'type %s holds itself by value '
                                              '(use a list or a map)' % t.name)
                    if dest in members and f.kind.category == 'map':
                        f.boost_map = True
        for t in self.types.values():
            if t.recursive and len(t.scc) > 1:
                self.scc_order(t.scc)

    def scc_order(self, members):
        """Order of definition inside a group of mutually nesting types."""
        order = []
        state = {}
        for start in sorted(members, key=lambda n: (self.types[n].path, self.types[n].line)):
            self.scc_visit(start, members, order, state)
        for n in members:
            self.types[n].group_order = order
        return order

    def scc_visit(self, name, members, order, state):
        if state.get(name) == 2:
            return
        t = self.types[name]
        if state.get(name) == 1:
            raise SchemaError(t.path, t.line, 'types around %s hold each other by value '
                              '(use a list or a map)' % name)
        state[name] = 1
        for f in t.fields:
            if f.kind.category == 'record' and f.kind.name in members:
                self.scc_visit(f.kind.name, members, order, state)
        state[name] = 2
        order.append(name)

    def check_coders(self, t):
        for f in t.fields:
            dest = f.kind.record_name()
            if not dest:
                continue
            d = self.types[dest]
            if t.has_decode() and not d.has_decode():
                raise SchemaError(f.path, f.line, '%s decodes member %s, but %s has no decoder'
                                  % (t.name, f.name, dest))
            if t.has_encode() and not d.has_encode():
                raise SchemaError(f.path, f.line, '%s encodes member %s, but %s has no encoder'
                                  % (t.name, f.name, dest))


def split_overrides(body, f):
    items, cur, quoted, escape = [], [], False, False
    for ch in body:
        if quoted:
            cur.append(ch)
            if escape:
                escape = False
            elif ch == '\\':
                escape = True
            elif ch == '"':
                quoted = False
            continue
        if ch == '"':
            quoted = True
            cur.append(ch)
        elif ch == ',':
            items.append(''.join(cur))
            cur = []
        else:
            cur.append(ch)
    if quoted:
        raise SchemaError(f.path, f.line, 'unterminated string in override')
    if ''.join(cur).strip():
        items.append(''.join(cur))
    return [i for i in items if i.strip()]


def cxx_string(data):
    out = ['"']
    for b in data:
        c = chr(b)
        if c == '"' or c == '\\':
            out.append('\\' + c)
        elif 0x20 <= b < 0x7f and c != '?':
            out.append(c)
        else:
            out.append('\\%03o' % b)
    out.append('"')
    return ''.join(out)


# ---------------------------------------------------------------------- output

class Writer:
    def __init__(self, schema, args):
        self.s = schema
        self.prefix = args.include_prefix.strip('/')
        self.import_prefix = args.import_prefix.strip('/')
        self.export = args.export_macro
        self.export_header = args.export_header
        self.settings_header = args.settings_header
        self.base = os.path.abspath(args.base) if args.base else None

    def rel(self, path):
        p = os.path.abspath(path)
        if self.base and (p + os.sep).startswith(self.base + os.sep):
            return os.path.relpath(p, self.base)
        return os.path.basename(p)

    def header_path(self, name):
        t = self.s.types.get(name)
        prefix = self.import_prefix if t is not None and t.imported else self.prefix
        return '%s/%s.h' % (prefix, name) if prefix else '%s.h' % name

    def group_head(self, t):
        """The header that defines t: its own, or the first of its group."""
        if t.recursive and len(t.scc) > 1:
            return t.group_order[0]
        return t.name

    def cxx_type(self, k, owner=None, boost_map=False):
        if k.category == 'scalar':
            return SCALARS[k.name]
        if k.category == 'record':
            return '::slothjson::' + k.name
        inner = self.cxx_type(k.elem)
        if k.category == 'list':
            return 'std::vector<%s>' % inner
        if boost_map:
            return 'boost::container::map<std::string, %s>' % inner
        return 'std::map<std::string, %s>' % inner

    def outputs(self):
        files = []
        for t in self.s.order:
            files.append(self.header_path(t.name))
        for path in self.s.files:
            files.extend(self.cpp_names(path))
        return files

    def cpp_names(self, path):
        types = self.s.files[path]
        stem = os.path.splitext(self.rel(path))[0].replace(os.sep, '/')
        n = max(1, (len(types) + CHUNK - 1) // CHUNK)
        if n == 1:
            return ['src/%s.cpp' % stem]
        return ['src/%s_%d.cpp' % (stem, i + 1) for i in range(n)]

    # Headers -------------------------------------------------------------------

    def header(self, t):
        banner = '// Generated by tools/slothjsongen.py from %s; do not edit.\n' % self.rel(t.path)
        head = self.group_head(t)
        if head != t.name:
            return banner + '#pragma once\n\n#include "%s"\n' % self.header_path(head)
        group = [self.s.types[n] for n in t.group_order] if (t.recursive and len(t.scc) > 1) \
            else [t]
        names = set(g.name for g in group)
        std = set()
        deps = []
        for g in group:
            for f in g.fields:
                self.collect_std(f.kind, f.boost_map, std)
                dest = f.kind.record_name()
                if dest and dest not in names:
                    inc = self.header_path(self.group_head(self.s.types[dest]))
                    if inc not in deps:
                        deps.append(inc)
        out = [banner, '#pragma once\n\n']
        out.append('#include "messages/runtime/SlothjsonBase.h"\n')
        out.append('#include "%s"\n' % self.export_header)
        for inc in deps:
            out.append('#include "%s"\n' % inc)
        out.append('\n')
        for inc in sorted(std):
            out.append('#include <%s>\n' % inc)
        out.append('\nnamespace slothjson {\n\n')
        if len(group) > 1 or t.recursive:
            for g in group:
                out.append('struct %s;\n' % g.name)
            out.append('\n')
        for g in group:
            out.append(self.struct(g))
        out.append('} // namespace slothjson\n')
        return ''.join(out)

    def collect_std(self, k, boost_map, std):
        if k.category == 'scalar':
            std.add('string' if k.name == 'string' else 'cstdint')
        elif k.category == 'list':
            std.add('vector')
            self.collect_std(k.elem, False, std)
        elif k.category == 'map':
            std.add('string')
            std.add('boost/container/map.hpp' if boost_map else 'map')
            self.collect_std(k.elem, False, std)

    def struct(self, t):
        n = t.name
        o = ['struct %s %s\n{\n' % (self.export, n)]
        for f in t.fields:
            o.append('    %s %s;\n' % (self.cxx_type(f.kind, t, f.boost_map), f.name))
        if t.fields:
            o.append('\n')
        for f in t.fields:
            o.append('    bool skip_%s = false;\n' % f.name)
        if t.fields:
            o.append('\n')
        for f in t.fields:
            o.append('    bool has_%s = false;\n' % f.name)
        if t.fields:
            o.append('\n')
        o.append('    %s();\n' % n)
        o.append('    %s(const %s &) = default;\n' % (n, n))
        o.append('    %s(%s &&) = default;\n' % (n, n))
        if 'assign-copies-flags' in t.options:
            o.append('    // Assignment copies the skip and has flags as well.\n')
            o.append('    %s &operator=(const %s &) = default;\n' % (n, n))
            o.append('    %s &operator=(%s &&) = default;\n' % (n, n))
        else:
            o.append('    // Assignment copies the data only; the flags stay as they were.\n')
            o.append('    %s &operator=(const %s &other);\n' % (n, n))
        o.append('    bool operator==(const %s &other) const;\n' % n)
        o.append('    bool operator!=(const %s &other) const { return !(*this == other); }\n' % n)
        if t.has_decode():
            o.append('    bool decode(const ::rapidjson::Value &value);\n')
        if t.has_encode():
            o.append('    bool encode(::slothjson::JsonAllocator &allocator, ::rapidjson::Value &value) const;\n')
            o.append('    bool write(::slothjson::JsonWriter &writer) const;\n')
        o.append('};\n\n')
        if t.has_decode():
            o.append('%s bool decode(const rapidjson::Value &value, %s &record);\n' % (self.export, n))
            o.append('%s bool load_from_string(const std::string &text, %s &record);\n'
                     % (self.export, n))
        if t.has_encode():
            o.append('%s bool encode(const %s &record, JsonAllocator &allocator, '
                     'rapidjson::Value &value);\n' % (self.export, n))
            o.append('%s bool dump_to_string(const %s &record, std::string &text);\n'
                     % (self.export, n))
        o.append('\n')
        return ''.join(o)

    # Sources -------------------------------------------------------------------

    def sources(self, path):
        types = self.s.files[path]
        names = self.cpp_names(path)
        result = []
        for i, name in enumerate(names):
            chunk = types[i * CHUNK:(i + 1) * CHUNK]
            result.append((name, self.source(path, chunk)))
        return result

    def source(self, path, types):
        out = ['// Generated by tools/slothjsongen.py from %s; do not edit.\n' % self.rel(path)]
        for t in types:
            out.append('#include "%s"\n' % self.header_path(t.name))
        out.append('\n#include "messages/runtime/SlothjsonCoders.h"\n')
        if any(f.settings for t in types for f in t.fields) and self.settings_header:
            out.append('#include "%s"\n' % self.settings_header)
        out.append('\n#include <cstring>\n\nnamespace slothjson {\n')
        for t in types:
            out.append(self.definitions(t))
        out.append('\n} // namespace slothjson\n')
        return ''.join(out)

    def definitions(self, t):
        n = t.name
        o = ['\n// %s\n\n' % ('-' * 70)]
        # Constructor.
        inits = []
        for f in t.fields:
            inits.append('%s(%s)' % (f.name, f.default if f.default is not None else ''))
        if inits:
            o.append('%s::%s()\n    : %s\n{\n' % (n, n, '\n    , '.join(inits)))
        else:
            o.append('%s::%s()\n{\n' % (n, n))
        for f in t.fields:
            for names, expr in f.overrides:
                o.append('    this->%s.%s = %s;\n' % (f.name, '.'.join(names), expr))
        o.append('}\n\n')
        # Assignment.
        if 'assign-copies-flags' not in t.options:
            for ref, move in (('const %s &' % n, False),):
                o.append('%s &%s::operator=(%sother)\n{\n' % (n, n, ref))
                if t.fields:
                    o.append('    if (this == &other)\n        return *this;\n')
                for f in t.fields:
                    if move:
                        o.append('    this->%s = std::move(other.%s);\n' % (f.name, f.name))
                    else:
                        o.append('    this->%s = other.%s;\n' % (f.name, f.name))
                if not t.fields:
                    o.append('    (void)other;\n')
                o.append('    return *this;\n}\n\n')
        # Equality.
        compared = [self.s.member(t, m) for m in t.equal] if t.equal else t.fields
        o.append('bool %s::operator==(const %s &other) const\n{\n' % (n, n))
        if compared:
            o.append('    return %s;\n}\n\n' % '\n        && '.join(
                'this->%s == other.%s' % (f.name, f.name) for f in compared))
        else:
            o.append('    (void)other;\n    return true;\n}\n\n')
        if t.has_decode():
            o.append(self.decoder(t))
        if t.has_encode():
            o.append(self.encoder(t))
        return ''.join(o)

    def key_literal(self, f):
        data = f.key.encode('utf-8')
        return cxx_string(data), len(data)

    def decoder(self, t):
        n = t.name
        o = []
        if t.fields:
            by_len = {}
            for i, f in enumerate(t.fields):
                by_len.setdefault(len(f.key.encode('utf-8')), []).append((i, f))
            o.append('namespace {\n\nint fieldOf_%s(const char *name, unsigned length)\n{\n' % n)
            o.append('    switch (length) {\n')
            for length in sorted(by_len):
                o.append('    case %d:\n' % length)
                for i, f in by_len[length]:
                    lit, size = self.key_literal(f)
                    o.append('        if (std::memcmp(name, %s, %d) == 0)\n            return %d;\n'
                             % (lit, size, i))
                o.append('        break;\n')
            o.append('    default:\n        break;\n    }\n    return -1;\n}\n\n'
                     '} // namespace\n\n')
        o.append('bool %s::decode(const ::rapidjson::Value &value)\n{\n' % n)
        first = t.fields[0].name if t.fields else None
        if t.recursive:
            o.append('    detail::RecursionGuard guard;\n    if (!guard.entered()) {\n')
            if first:
                o.append('        this->has_%s = false;\n' % first)
            o.append('        return false;\n    }\n')
        if not t.fields:
            o.append('    return value.IsObject();\n}\n\n')
        else:
            o.append('    const rapidjson::Value *found[%d];\n' % len(t.fields))
            o.append('    if (!detail::collect_members(value, found, %d, fieldOf_%s)) {\n'
                     '        this->has_%s = false;\n        return false;\n    }\n' % (len(t.fields), n, first))
            for i, f in enumerate(t.fields):
                o.append('    if (!detail::decode_member(found[%d], this->%s, this->has_%s))\n'
                         '        return false;\n' % (i, f.name, f.name))
            o.append('    return true;\n}\n\n')
        o.append('bool decode(const rapidjson::Value &value, %s &record)\n{\n'
                 '    return record.decode(value);\n}\n\n' % n)
        o.append('bool load_from_string(const std::string &text, %s &record)\n{\n'
                 '    return detail::load(text, record);\n}\n\n' % n)
        return ''.join(o)

    def encoder(self, t):
        n = t.name
        o = ['bool %s::encode(::slothjson::JsonAllocator &allocator, ::rapidjson::Value &value) const\n'
             '{\n' % n]
        o.append('    ::slothjson::make_object(value);\n')
        if not t.fields:
            o.append('    (void)allocator;\n')
        for f in t.fields:
            lit, size = self.key_literal(f)
            o.append('    if (!this->skip_%s\n        && !detail::encode_member(value, %s, %d, this->%s, allocator))\n'
                     '        return false;\n' % (f.name, lit, size, f.name))
        o.append('    return true;\n}\n\n')
        o.append('bool %s::write(::slothjson::JsonWriter &writer) const\n{\n'
                 '    detail::write_start_object(writer);\n' % n)
        for f in t.fields:
            lit, size = self.key_literal(f)
            o.append('    if (!this->skip_%s && !detail::write_member(writer, %s, %d, this->%s))\n'
                     '        return false;\n' % (f.name, lit, size, f.name))
        o.append('    return detail::write_end_object(writer);\n}\n\n')
        o.append('bool encode(const %s &record, JsonAllocator &allocator, rapidjson::Value &value)\n'
                 '{\n    return record.encode(allocator, value);\n}\n\n' % n)
        o.append('bool dump_to_string(const %s &record, std::string &text)\n{\n'
                 '    return detail::dump(record, text);\n}\n\n' % n)
        return ''.join(o)


def write_if_changed(path, text):
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path) or '.', exist_ok=True)
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(tmp, path)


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
    for path in schema.files:
        for name, text in w.sources(path):
            write_if_changed(os.path.join(args.out, name), text)
    if args.stamp:
        with open(args.stamp, 'w') as f:
            f.write('')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
