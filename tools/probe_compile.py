#!/usr/bin/env python3
"""Puts the condition probe into the reading code, for the measuring build.

The measuring build (scripts/cover-build.sh, CMake option VORTANEL_CONDITION_PROBE)
reads each file of the reading folders (src/vedic, src/profession, src/natal,
src/forecast, src/reading, as the build names them) with libclang, the compiler's own reader of C++, and
compiles a copy of it in which

  * each comparison (`<`, `<=`, `>`, `>=`, `==`, `!=`, of numbers or of any type
    with such an operator, the ones C++20 writes from `<=>` and `==` included)
    becomes `a < Mark<N>{} < b`: the same operator twice, so the expression
    keeps its precedence and grouping, and the probe sees both sides
    (src/measure/condition_probe.h);
  * each `if`, `while` and `do ... while` condition becomes
    `branch<N>(static_cast<bool>(...))`; an `if` whose condition declares a
    variable tests it after an init-statement, `if (T x = e; branch<N>(x))`.

The sites are found in the syntax tree, wherever the operator stands on its
line and whatever blanks surround it. A number written as a whole operand of a
comparison (`x > 7`, `-1.5 <= y`) is its bound: the probe also records whether
the bound moved by one unit of its last digit, up or down, would have changed
the outcome. A comparison that is decided while the program is compiled
(static_assert, `if constexpr`, the initialiser of a constexpr variable, a
template argument, an enumerator, a case label) is no site.

Two ways to run it, each given the folders of src/ to measure first
(--folders=vedic,profession,...; CMakeLists.txt names them once):

    probe_compile.py --folders=... --headers OUT SRC [FLAG ...]
        writes the copy of every header of the reading folders under SRC into
        OUT/probe-src/, each site registered once for the whole program (the
        build puts OUT/probe-src before src/ on the include path, so that every
        file includes the copies); a header unchanged since the last run is not
        read again;
    probe_compile.py --folders=... [ccache] c++ ... -c FILE -o OBJECT
        compiles FILE through its copy (OUT/probe-src/...) when it is a .cpp file
        of the reading folders, else as it is.

The copies start with `#line 1 "FILE"`, so that every message and every site
names the file's own lines. Nothing is left out quietly: a comparison the
reading cannot place (one inside a macro, say), a file libclang cannot read
without errors, or a copy the compiler refuses stops the build with the sites
named.
"""
import bisect
import hashlib
import os
import re
import subprocess
import sys

# The folders of src/ measured: the build names them (--folders=a,b,c).
MEASURED = ()
OPS = {"<": "Lt", "<=": "Le", ">": "Gt", ">=": "Ge", "==": "Eq", "!=": "Ne"}
# A bound as the one-step changes move it: digits with an optional fraction.
BOUND = re.compile(r"-?\d+(?:\.\d+)?")
# libclang 14 reads the standard library of GCC 12, whose <source_location>
# needs a builtin that clang 14 lacks: the reading takes this in its place. The
# copies are compiled with the real one.
SOURCE_LOCATION_SHIM = """#pragma once
namespace std {
struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(),
                                             const char* function = __builtin_FUNCTION(),
                                             unsigned line = __builtin_LINE(),
                                             unsigned column = __builtin_COLUMN()) noexcept {
        source_location s;
        s.file_ = file;
        s.function_ = function;
        s.line_ = line;
        s.column_ = column;
        return s;
    }
    constexpr source_location() noexcept = default;
    constexpr unsigned line() const noexcept { return line_; }
    constexpr unsigned column() const noexcept { return column_; }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr const char* function_name() const noexcept { return function_; }

private:
    const char* file_ = "";
    const char* function_ = "";
    unsigned line_ = 0, column_ = 0;
};
}  // namespace std
"""


def kind_of(cursor):
    """The cursor's kind, or None for a kind these bindings do not know."""
    try:
        return cursor.kind
    except ValueError:
        return None


class Unmeasured(Exception):
    """Sites that cannot be measured; the message names each."""


def clang_index():
    try:
        import clang.cindex as ci
    except ImportError:
        # Debian's python3-clang-14 installs for the system's interpreter.
        sys.path.append("/usr/lib/python3/dist-packages")
        try:
            import clang.cindex as ci
        except ImportError:
            sys.exit("probe_compile.py reads the code with libclang: install python3-clang-14 "
                     "(scripts/install-deps.sh does)")
    return ci


def reading_flags(command):
    """The flags of a compile command that the reading needs: include paths,
    definitions and the language standard (the measuring copies left out)."""
    out, i = [], 0
    while i < len(command):
        arg = command[i]
        joined = arg in ("-I", "-isystem", "-iquote", "-D", "-U", "-include")
        value = command[i + 1] if joined and i + 1 < len(command) else None
        if arg.startswith(("-I", "-isystem", "-iquote", "-D", "-U", "-std=", "-include")):
            pair = [arg] + ([value] if joined else [])
            if not any("probe-src" in p for p in pair):
                out += pair
        i += 2 if joined else 1
    return out


def shim_folder(out):
    folder = os.path.join(out, "probe-shim")
    path = os.path.join(folder, "source_location")
    os.makedirs(folder, exist_ok=True)
    write_if_changed(path, SOURCE_LOCATION_SHIM)
    return folder


def parse(ci, path, flags, shim):
    """The file's syntax tree. libclang 14 does not take every construct GCC
    compiles (a floating-point template argument, say): where it stops at an
    error the tree may lack what the error spoils, which the check of every
    operator and `if` of the file's own text then finds (Reader.check)."""
    index = ci.Index.create()
    args = ["-x", "c++", "-std=c++20"] + flags + ["-isystem", shim, "-Wno-pragma-once-outside-header"]
    return index.parse(path, args=args, options=ci.TranslationUnit.PARSE_DETAILED_PROCESSING_RECORD)


def reading_errors(ci, tu):
    return [f"{d.location.file}:{d.location.line}:{d.location.column}: {d.spelling}"
            for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]


def skipped_ranges(ci, tu, path):
    """The byte ranges of the file that the preprocessor leaves out (#if 0, an
    #ifdef not taken)."""
    import ctypes

    class RangeList(ctypes.Structure):
        _fields_ = [("count", ctypes.c_uint), ("ranges", ctypes.POINTER(ci.SourceRange))]

    lib = ci.conf.lib
    lib.clang_getAllSkippedRanges.restype = ctypes.POINTER(RangeList)
    lib.clang_getAllSkippedRanges.argtypes = [ci.TranslationUnit]
    lib.clang_disposeSourceRangeList.argtypes = [ctypes.POINTER(RangeList)]
    ranges = lib.clang_getAllSkippedRanges(tu)
    out = []
    for k in range(ranges.contents.count):
        r = ranges.contents.ranges[k]
        if r.start.file and r.start.file.name == path:
            out.append((r.start.offset, r.end.offset))
    lib.clang_disposeSourceRangeList(ranges)
    return out


class Site:
    def __init__(self, at, line, column, op):
        self.at, self.line, self.column, self.op = at, line, column, op  # at: byte offset of the operator or `if`
        self.literal, self.literal_left, self.bound_line = None, False, 0
        self.edits = []  # (byte offset, inserted text with {mark} / {branch} for the site's names)


class Reader:
    """The sites of one file, from its syntax tree."""

    def __init__(self, ci, tu, path):
        self.ci, self.tu, self.path = ci, tu, path
        with open(path, "rb") as f:
            self.data = f.read()
        self.line_starts = [0] + [i + 1 for i, b in enumerate(self.data) if b == 0x0A]
        extent = tu.get_extent(path, (0, len(self.data)))
        skipped = skipped_ranges(ci, tu, path)
        tokens = [t for t in tu.get_tokens(extent=extent)
                  if t.location.file and t.location.file.name == path and t.kind != ci.TokenKind.COMMENT
                  and not any(a <= t.extent.start.offset < b for a, b in skipped)]
        # The preprocessor's lines apart: they hold no comparison the program makes.
        directive_lines = set()
        for t in tokens:
            if t.spelling == "#" and t.location.line not in directive_lines and self.starts_line(t):
                line = t.location.line
                while True:
                    directive_lines.add(line)
                    if not self.raw_line(line).rstrip().endswith(b"\\"):
                        break
                    line += 1
        self.tokens = [t for t in tokens if t.location.line not in directive_lines]
        self.directives = [t for t in tokens if t.location.line in directive_lines]
        self.starts = [t.extent.start.offset for t in self.tokens]
        self.token_at = {at: k for k, at in enumerate(self.starts)}
        self.sites = {}  # operator offset -> Site
        self.compile_time = set()  # operator offsets of comparisons decided when compiling
        self.placed = set()  # keywords that belong to a site: a do statement's `while`, `if constexpr`
        self.problems = []

    # --- positions ----------------------------------------------------------------
    def raw_line(self, line):
        start = self.line_starts[line - 1]
        end = self.line_starts[line] - 1 if line < len(self.line_starts) else len(self.data)
        return self.data[start:end]

    def starts_line(self, token):
        start = self.line_starts[token.location.line - 1]
        return not self.data[start:token.extent.start.offset].strip()

    def blank_around(self, token):
        """Whether the operator stands between blanks or at a line's edge, as
        the layout writes every binary operator (never a template's brackets)."""
        before = self.data[token.extent.start.offset - 1:token.extent.start.offset]
        after = self.data[token.extent.end.offset:token.extent.end.offset + 1]
        return before in (b" ", b"\t", b"\n", b"") and after in (b" ", b"\t", b"\n", b"\r", b"")

    def in_file(self, cursor):
        f = cursor.extent.start.file
        return f is not None and f.name == self.path

    def place(self, offset):
        line = self.line_of(offset)
        column = len(self.data[self.line_starts[line - 1]:offset].decode("utf-8", "replace")) + 1
        return line, column

    def line_of(self, offset):
        return bisect.bisect_right(self.line_starts, offset)

    def tokens_between(self, start, end):
        """The tokens that lie in [start, end) (byte offsets)."""
        k = bisect.bisect_left(self.starts, start)
        out = []
        while k < len(self.tokens) and self.tokens[k].extent.end.offset <= end:
            out.append(self.tokens[k])
            k += 1
        return out

    def text_of(self, cursor):
        return "".join(t.spelling for t in self.tokens_between(cursor.extent.start.offset, cursor.extent.end.offset))

    # --- the walk -------------------------------------------------------------------
    def read(self):
        self.walk(self.tu.cursor, [])
        self.check()
        if self.problems:
            errors = reading_errors(self.ci, self.tu)
            if errors:
                self.problems.append("where libclang could not read the code:\n  " + "\n  ".join(errors[:10]))
            raise Unmeasured("\n".join(self.problems))
        return [s for at, s in sorted(self.sites.items()) if at not in self.compile_time]

    def walk(self, cursor, ancestors):
        ck = self.ci.CursorKind
        for child in cursor.get_children():
            if not self.in_file(child):
                continue
            kind = kind_of(child)
            if kind == ck.BINARY_OPERATOR:
                self.binary(child, ancestors)
            elif kind == ck.CALL_EXPR:
                self.operator_call(child, ancestors)
            elif kind in (ck.IF_STMT, ck.WHILE_STMT, ck.DO_STMT):
                self.branch(child, ancestors)
            self.walk(child, ancestors + [child])

    def expression_children(self, cursor):
        return [c for c in cursor.get_children() if kind_of(c) is not None and kind_of(c).is_expression()]

    def binary(self, cursor, ancestors):
        children = self.expression_children(cursor)
        if len(children) != 2:
            return
        lhs, rhs = children
        between = self.tokens_between(lhs.extent.end.offset, rhs.extent.start.offset)
        if len(between) != 1 or between[0].spelling not in OPS:
            return
        self.comparison(between[0], lhs, rhs, ancestors + [cursor])

    def operator_call(self, cursor, ancestors):
        """An overloaded comparison: the call's callee stands on the operator."""
        children = list(cursor.get_children())
        for k in range(1, len(children) - 1):
            callee = children[k]
            token = self.single_token(callee)
            if token is None or token.spelling not in OPS:
                continue
            if not callee.spelling.startswith("operator") and kind_of(callee) != self.ci.CursorKind.DECL_REF_EXPR:
                continue
            lhs, rhs = children[k - 1], children[k + 1]
            # `a < b` that C++20 writes as `(a <=> b) < 0`: the operands are the
            # inner call's, on the same operator.
            inner = [c for c in lhs.get_children()] if kind_of(lhs) == self.ci.CursorKind.CALL_EXPR else []
            if lhs.spelling == "operator<=>" and len(inner) == 3:
                lhs, rhs = inner[0], inner[2]
            self.comparison(token, lhs, rhs, ancestors + [cursor])
            return

    def single_token(self, cursor):
        start, end = cursor.extent.start.offset, cursor.extent.end.offset
        k = self.token_at.get(start)
        if k is None or self.tokens[k].extent.end.offset != end:
            return None
        return self.tokens[k]

    def comparison(self, token, lhs, rhs, ancestors):
        at = token.extent.start.offset
        if at in self.sites:
            return
        line, column = self.place(at)
        site = Site(at, line, column, token.spelling)
        if self.decided_when_compiling(ancestors, at):
            self.compile_time.add(at)
        for operand, left in ((rhs, False), (lhs, True)):
            text = self.text_of(operand)
            if BOUND.fullmatch(text):
                site.literal, site.literal_left = text, left
                bound_line = self.line_of(operand.extent.start.offset)
                site.bound_line = bound_line if bound_line != line else 0
                break
        site.edits.append((token.extent.end.offset, " {mark}{} " + token.spelling))
        self.sites[at] = site

    def decided_when_compiling(self, ancestors, at):
        ck = self.ci.CursorKind
        for a in reversed(ancestors):
            kind = kind_of(a)
            if kind in (ck.LAMBDA_EXPR, ck.FUNCTION_DECL, ck.CXX_METHOD, ck.FUNCTION_TEMPLATE, ck.CONSTRUCTOR,
                        ck.DESTRUCTOR, ck.CONVERSION_FUNCTION):
                return False  # a body runs when it is called
            if kind in (ck.STATIC_ASSERT, ck.ENUM_CONSTANT_DECL, ck.TEMPLATE_NON_TYPE_PARAMETER, ck.CASE_STMT):
                if kind != ck.CASE_STMT or at < self.case_label_end(a):
                    return True
            if kind == ck.VAR_DECL and "constexpr" in self.leading_words(a):
                return True
            if kind == ck.IF_STMT:
                parens = self.condition_parens(a)
                if parens and parens[2] and parens[0] < at < parens[1]:
                    return True
        return False

    def case_label_end(self, case):
        for t in self.tokens_between(case.extent.start.offset, case.extent.end.offset):
            if t.spelling == ":":
                return t.extent.start.offset
        return case.extent.end.offset

    def leading_words(self, decl):
        """The words of a declaration before its name."""
        name = decl.location.offset
        return {t.spelling for t in self.tokens_between(decl.extent.start.offset, name)}

    def condition_parens(self, statement):
        """(open, close, constexpr, tokens) of the parentheses after the
        statement's `if` or `while` (a do statement's last `while`), the tokens
        those from the opening parenthesis to the closing one."""
        tokens = self.tokens_between(statement.extent.start.offset, statement.extent.end.offset)
        if not tokens:
            return None
        if statement.kind == self.ci.CursorKind.DO_STMT:
            depth, start = 0, None
            for k in range(len(tokens) - 1, -1, -1):
                if tokens[k].spelling == "while" and depth == 0:
                    start = k
                    break
                depth += {")": 1, "(": -1, "}": 1, "{": -1}.get(tokens[k].spelling, 0)
            if start is None:
                return None
            tokens = tokens[start:]
        k = 1
        is_constexpr = len(tokens) > 1 and tokens[1].spelling == "constexpr"
        k += 1 if is_constexpr else 0
        if k >= len(tokens) or tokens[k].spelling != "(":
            return None
        depth = 0
        for j in range(k, len(tokens)):
            s = tokens[j].spelling
            depth += 1 if s == "(" else -1 if s == ")" else 0
            if depth == 0:
                return tokens[k].extent.start.offset, tokens[j].extent.start.offset, is_constexpr, tokens[k:j + 1]
        return None

    def branch(self, cursor, ancestors):
        first_token = self.token_at.get(cursor.extent.start.offset)
        if first_token is None or self.tokens[first_token].spelling not in ("if", "while", "do"):
            return  # code the compiler writes itself (a defaulted operator's)
        parens = self.condition_parens(cursor)
        if parens is None:
            self.problems.append(f"{self.path}:{self.place(cursor.extent.start.offset)[0]}: "
                                 f"a {cursor.kind.name.lower()} whose condition the reading cannot find")
            return
        open_at, close_at, is_constexpr, tokens = parens
        if cursor.kind == self.ci.CursorKind.DO_STMT:
            self.placed.add(self.tokens[self.token_at[open_at] - 1].extent.start.offset)  # its `while`
        if is_constexpr:
            self.placed.add(cursor.extent.start.offset)
            return
        # The condition follows the last `;` of the parentheses (an init-statement before it).
        first, depth, braces = 1, 0, 0
        for j, t in enumerate(tokens):
            s = t.spelling
            depth += 1 if s == "(" else -1 if s == ")" else 0
            braces += 1 if s in ("{", "[") else -1 if s in ("}", "]") else 0
            if s == ";" and depth == 1 and braces == 0:
                first = j + 1
        condition = tokens[first:-1]
        if not condition:
            return
        start, end = condition[0].extent.start.offset, condition[-1].extent.end.offset
        at = cursor.extent.start.offset
        line, column = self.place(at)
        site = Site(at, line, column, "if")
        declared = [c for c in cursor.get_children()
                    if kind_of(c) == self.ci.CursorKind.VAR_DECL and start <= c.extent.start.offset < end]
        if declared:
            if cursor.kind != self.ci.CursorKind.IF_STMT or first != 1:
                self.problems.append(f"{self.path}:{line}:{column}: a condition that declares "
                                     f"{declared[0].spelling} cannot be measured here: declare it before")
                return
            site.edits.append((end, "; {branch}(static_cast<bool>(" + declared[0].spelling + "))"))
        else:
            site.edits.append((start, "{branch}(static_cast<bool>("))
            site.edits.append((end, "))"))
        self.sites[at] = site

    def check(self):
        """Every comparison operator and every `if`, `while` and `do` of the
        file's code is a site, or decided when compiling, or no comparison at
        all: what the walk did not place stops the build. The tree places what
        a macro's arguments hold at the macro: those sites are placed here by
        their tokens; a macro whose own body compares or branches cannot be
        measured."""
        ck = self.ci.CursorKind
        macros = self.macro_arguments()
        for k, t in enumerate(self.tokens):
            at = t.extent.start.offset
            if at in self.sites or at in self.compile_time or at in self.placed:
                continue
            in_macro = any(a <= at < b for a, b in macros)
            if t.kind == self.ci.TokenKind.KEYWORD and t.spelling in ("if", "while"):
                if not (in_macro and self.token_branch(k)):
                    self.problem(at, f"an `{t.spelling}` the reading cannot measure")
                continue
            if t.kind == self.ci.TokenKind.KEYWORD and t.spelling == "do":
                self.problem(at, "a `do` the reading cannot measure")
                continue
            if t.spelling not in OPS:
                continue
            if in_macro and self.blank_around(t):
                self.argument_comparison(t)
                continue
            cursor = self.ci.Cursor.from_location(self.tu, t.location)
            kind, name = kind_of(cursor), cursor.spelling or ""
            if kind is not None and kind.is_declaration() and name.startswith("operator"):
                continue  # an operator's own name
            called = kind in (ck.DECL_REF_EXPR, ck.OVERLOADED_DECL_REF) and name == "operator" + t.spelling
            if kind == ck.BINARY_OPERATOR or called or self.blank_around(t):
                self.problem(at, f"a comparison `{t.spelling}` the reading cannot measure "
                                 f"({kind.name.lower() if kind else 'unknown'})")
        for t in self.directives:
            binary = t.spelling in OPS and self.blank_around(t)
            if (binary or t.spelling in ("if", "while")) and self.defines(t):
                self.problem(t.extent.start.offset, f"a macro with `{t.spelling}` in it, which the "
                             "measure cannot reach: write a function")

    def macro_arguments(self):
        """The byte ranges of the file's macro uses."""
        out = []
        for c in self.tu.cursor.get_children():
            if kind_of(c) == self.ci.CursorKind.MACRO_INSTANTIATION and self.in_file(c):
                out.append((c.extent.start.offset, c.extent.end.offset))
        return out

    def token_branch(self, k):
        """An `if` or `while` in a macro's argument, placed by its tokens."""
        tokens = self.tokens[k:]
        if len(tokens) < 3 or tokens[1].spelling != "(":
            return False
        depth = 0
        for j, t in enumerate(tokens[1:], 1):
            depth += 1 if t.spelling == "(" else -1 if t.spelling == ")" else 0
            if t.spelling == ";" and depth == 1:
                return False
            if depth == 0:
                break
        else:
            return False
        if j < 3:
            return False
        at = tokens[0].extent.start.offset
        line, column = self.place(at)
        site = Site(at, line, column, "if")
        site.edits = [(tokens[2].extent.start.offset, "{branch}(static_cast<bool>("),
                      (tokens[j - 1].extent.end.offset, "))")]
        self.sites[at] = site
        return True

    def argument_comparison(self, token):
        at = token.extent.start.offset
        line, column = self.place(at)
        site = Site(at, line, column, token.spelling)
        k = self.token_at[at]
        ends = (")", ";", ",", "?", ":", "}", "]", "&&", "||")
        after = self.tokens[k + 1:k + 4]
        number = "".join(x.spelling for x in after[:2]) if after[:1] and after[0].spelling == "-" else \
            (after[0].spelling if after else "")
        used = 2 if after[:1] and after[0].spelling == "-" else 1
        if BOUND.fullmatch(number) and (len(after) <= used or after[used].spelling in ends):
            site.literal = number
        site.edits.append((token.extent.end.offset, " {mark}{} " + token.spelling))
        self.sites[at] = site

    def defines(self, token):
        """Whether the token stands in the body of a #define."""
        line = token.location.line
        while line > 1 and self.raw_line(line - 1).rstrip().endswith(b"\\"):
            line -= 1
        return self.raw_line(line).lstrip().startswith(b"#") and b"define" in self.raw_line(line).split(b"(")[0]

    def problem(self, at, what):
        line, column = self.place(at)
        self.problems.append(f"{self.path}:{line}:{column}: {what}")


def find_sites(path, flags, out):
    """The sites of the file at path, read with these compile flags."""
    ci = clang_index()
    tu = parse(ci, path, flags, shim_folder(out))
    return Reader(ci, tu, path).read()


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def namespace_of(path, header):
    """The namespace of a file's sites: a header's is named by its path, so that
    every file that includes it shares one; a source file's is its own."""
    if not header:
        return "vortanel_probe_file"
    return "vortanel_probe_" + hashlib.sha1(path.encode("utf-8")).hexdigest()[:16]


def rewrite(path, sites, header):
    """The copy of the file with the probe in it."""
    with open(path, "rb") as f:
        data = f.read()
    lines = data.decode("utf-8").split("\n")
    ns = namespace_of(path, header)
    entries, edits = [], []
    for n, site in enumerate(sites):
        source_line = lines[site.line - 1].strip()
        literal = c_string(site.literal) if site.literal is not None else "nullptr"
        op = OPS.get(site.op, "Branch")
        entries.append(f"    {{{c_string(path)}, {site.line}, {site.column}, ::probe::Op::{op}, {c_string(source_line)}, "
                       f"{literal}, {'true' if site.literal_left else 'false'}, {site.bound_line}}},")
        for at, text in site.edits:
            edits.append((at, text.replace("{mark}", f"::{ns}::Mark<{n}>")
                          .replace("{branch}", f"::{ns}::branch<{n}>").encode("utf-8")))
    out = data
    for at, text in sorted(edits, key=lambda e: e[0], reverse=True):
        out = out[:at] + text + out[at:]
    count = max(len(entries), 1)
    table = entries or ["    {nullptr, 0, 0, ::probe::Op::Branch, nullptr, nullptr, false, 0},"]
    if header:
        prelude = ["#pragma once", '#include "measure/condition_probe.h"', f"namespace {ns} {{",
                   "struct Tu {", f"    static inline ::probe::Site sites[{count}] = {{"] + table + ["    };", "};"]
        if entries:
            prelude.append(f"inline const ::probe::Registrar registrar{{Tu::sites, {len(entries)}}};")
    else:
        prelude = ['#include "measure/condition_probe.h"', "namespace {", f"namespace {ns} {{",
                   "struct Tu {", f"    static ::probe::Site sites[{count}];", "};",
                   f"[[maybe_unused]] ::probe::Site Tu::sites[{count}] = {{"] + table + ["};"]
        if entries:
            prelude.append(f"const ::probe::Registrar registrar{{Tu::sites, {len(entries)}}};")
    prelude += ["template <int N>", "using Mark = ::probe::Mark<Tu, N>;", "template <int N>",
                "constexpr bool branch(bool c) { return ::probe::branch<Tu, N>(c); }", f"}}  // namespace {ns}"]
    if not header:
        prelude.append("}  // namespace")
    prelude.append(f"#line 1 {c_string(path)}")
    return "\n".join(prelude) + "\n" + out.decode("utf-8")


def src_of(path):
    """The innermost folder named src that holds the file, or None."""
    parts = os.path.abspath(path).split(os.sep)
    if "src" not in parts[:-1]:
        return None
    return os.sep.join(parts[:len(parts) - 1 - parts[::-1].index("src")] + ["src"])


def measured(path):
    """Whether a file lies in a reading folder of src/."""
    src = src_of(path)
    if src is None:
        return False
    folders = os.path.relpath(os.path.abspath(path), src).split(os.sep)
    return len(folders) > 1 and folders[0] in MEASURED


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def write_if_changed(path, text):
    if os.path.exists(path) and read_text(path) == text:
        return False
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temporary = f"{path}.{os.getpid()}.tmp"
    with open(temporary, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(temporary, path)
    return True


def header_copy(job):
    """Writes one header's copy; returns (header, problem or None, sites)."""
    header, copy, flags, out, tool_key = job
    with open(header, "rb") as f:
        key = hashlib.sha1(tool_key + f.read()).hexdigest()
    stamp = copy + ".key"
    if os.path.exists(copy) and os.path.exists(stamp) and read_text(stamp) == key:
        return header, None, None
    try:
        sites = find_sites(header, flags, out)
    except Unmeasured as e:
        return header, str(e), None
    write_if_changed(copy, rewrite(header, sites, header=True))
    with open(stamp, "w") as f:
        f.write(key)
    return header, None, len(sites)


def write_headers(out, src, flags, jobs=None):
    """The copies of the reading folders' headers under out/probe-src/."""
    import multiprocessing
    with open(os.path.abspath(__file__), "rb") as f:
        tool_key = f.read()
    work = []
    for folder in MEASURED:
        for root, _, files in os.walk(os.path.join(src, folder)):
            for name in sorted(files):
                if name.endswith(".h"):
                    header = os.path.abspath(os.path.join(root, name))
                    copy = os.path.join(out, "probe-src", os.path.relpath(header, src))
                    work.append((header, copy, ["-I", src] + flags, out, tool_key))
    shim_folder(out)
    jobs = jobs or int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count())
    with multiprocessing.Pool(jobs) as pool:
        results = pool.map(header_copy, sorted(work))
    problems = [p for _, p, _ in results if p]
    if problems:
        sys.exit("\n".join(problems))


def compile_probed(prefix, command, at):
    path = os.path.abspath(command[at])
    src = src_of(path)
    out = os.getcwd()
    try:
        sites = find_sites(path, reading_flags(command), out)
    except Unmeasured as e:
        sys.exit(f"{e}\nthe measuring build measures every comparison and branch of {path}")
    copy = os.path.join(out, "probe-src", os.path.relpath(path, src))
    write_if_changed(copy, rewrite(path, sites, header=False))
    run = subprocess.run(prefix + command[:at] + [copy] + command[at + 1:] + ["-iquote", os.path.dirname(path)],
                         capture_output=True, text=True)
    sys.stderr.write(run.stderr)
    if run.returncode != 0:
        failing = sorted({int(m.group(1)) for m in re.finditer(re.escape(path) + r":(\d+):", run.stderr)})
        sys.exit(f"the compiler refuses the measured copy of {path} (lines {failing}): "
                 "the measuring build leaves no site out; see tools/probe_compile.py")
    return 0


def main():
    global MEASURED
    args = sys.argv[1:]
    if not args or not args[0].startswith("--folders="):
        sys.exit("probe_compile.py --folders=FOLDER,... first: the folders of src/ to measure")
    MEASURED = tuple(args[0].split("=", 1)[1].split(","))
    args = args[1:]
    if len(args) >= 3 and args[0] == "--headers":
        write_headers(os.path.abspath(args[1]), os.path.abspath(args[2]), args[3:])
        return 0
    command = args
    prefix = []
    if command and os.path.basename(command[0]) == "ccache":
        prefix, command = command[:1], command[1:]
    at = command.index("-c") + 1 if "-c" in command else None
    if at is None or at >= len(command) or not command[at].endswith(".cpp") or not measured(command[at]):
        return subprocess.call(prefix + command)
    return compile_probed(prefix, command, at)


if __name__ == "__main__":
    sys.exit(main())
