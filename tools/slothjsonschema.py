"""Reads and checks the schema files of the message-type generator.

Schema.parse_file() reads one file (tools/README.md describes the format),
Schema.resolve() checks kinds, defaults, options, nesting and coders and
leaves every Type with its Fields named and typed for the emitter
(slothjsonemit.py). The round-trip test writer (slothjsontestgen.py) reads
schemas through this module too, so both always agree.
"""

import json
import re


SCALARS = {
    'int': 'int',
    'unsigned': 'unsigned',
    'int64': 'std::int64_t',
    'uint64': 'std::uint64_t',
    'double': 'double',
    'float': 'float',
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
        self.using_of = None     # another name of that type (a C++ using)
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
        self.usings = []       # defined (not imported) other names of a type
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
            if words[0] == 'using':
                m = re.fullmatch(r'using\s+(\S+)\s*=\s*(\S+)', stripped)
                if not m:
                    raise SchemaError(path, number,
                                      'malformed using line (expected "using <Name> = <Type>")')
                t = self.new_type(unquote_name(m.group(1)), path, number, True)
                t.imported = imported
                t.using_of = unquote_name(m.group(2))
                if not imported:
                    self.usings.append(t)
                current = None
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
        self.resolve_usings()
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

    def resolve_usings(self):
        for t in self.types.values():
            if t.using_of is None:
                continue
            seen = [t.name]
            target = t
            while target.using_of is not None:
                name = target.using_of
                if name not in self.types:
                    raise SchemaError(t.path, t.line, 'using of unknown type %s' % name)
                if name in seen:
                    raise SchemaError(t.path, t.line, 'using cycle through %s' % name)
                seen.append(name)
                target = self.types[name]
            t.target = target.name

    def real_name(self, name):
        """The type that a name stands for, looking through using lines."""
        t = self.types.get(name)
        return t.target if t is not None and t.using_of is not None else name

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
                target = self.types[self.real_name(name)]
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
                return Kind('record', self.real_name(text))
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
        if kind == 'float':
            if not re.fullmatch(r'[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?', text):
                raise SchemaError(f.path, f.line, 'malformed float default %s' % text)
            # The decoder's rule: what rounds to a finite float is in range.
            if abs(float(text)) >= 2.0 ** 128 - 2.0 ** 103:
                raise SchemaError(f.path, f.line, 'float default %s is out of the float range'
                                  % text)
            r = repr(float(text))
            if not re.search(r'[.e]', r):
                r += '.0'
            return r + 'f'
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
