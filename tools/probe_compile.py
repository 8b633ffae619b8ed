#!/usr/bin/env python3
"""Compiles a source file of the reading code with the condition probe in it.

The measuring build (scripts/cover-build.sh, CMake option VORTANEL_CONDITION_PROBE)
runs every compile of the core library through this script:

    probe_compile.py [ccache] c++ ... -c FILE -o OBJECT

For a .cpp file under src/vedic, src/profession, src/natal, src/forecast or
src/reading it writes a copy beside the build (probe-src/...) in which

  * each comparison operator that stands between blanks, as the code writes
    them (`a < b`), becomes `a < ProbeMark_<N>{} < b`: the same operator twice,
    so the expression keeps its precedence and grouping, and the probe sees both
    sides (src/report/condition_probe.h);
  * each `if (...)` and `while (...)` condition becomes
    `ProbeBranch_<N>(static_cast<bool>(...))`;

and compiles the copy in place of the file, with `#line` so that every message
and every site names the file's own lines. The comparisons are the ones the
one-step changes of a comparison or of a bound act on: lines of the
preprocessor, comments, and lines holding `template`, `<<` or `>>` are left
alone; so is everything inside a string. A number written beside the operator
as a whole operand is the comparison's bound; the probe then also records
whether the bound moved by one unit of its last digit, up or down, would have
changed the outcome.

A site the compiler refuses (a comparison whose rewriting does not compile,
say of a type with an operator template of its own) is left as it was, and
named in probe-skipped.txt in the build folder. Any other file is compiled as
it is.
"""
import os
import re
import subprocess
import sys

PROBED = ("vedic", "profession", "natal", "forecast", "reading")
OPERATOR = re.compile(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)")
NUMBER = r"-?\d+(?:\.\d+)?"
SKIP_LINE = re.compile(r"^\s*(#|//|\*|/\*)")
BRANCH = re.compile(r"\b(if|while)\s*\(")
DECLARATION = re.compile(r"^\s*(?:const\s+)?(?:auto|[A-Za-z_][\w:]*(?:<[^()]*>)?)\s*[&*]*\s*[&*]?\s+[A-Za-z_]\w*\s*(?:=(?!=)|\{)")
OPS = {"<": "Lt", "<=": "Le", ">": "Gt", ">=": "Ge", "==": "Eq", "!=": "Ne"}


def code_mask(text):
    """True for each character of code: not in a comment, a string or character
    literal, or a preprocessor line."""
    mask = [True] * len(text)
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            i += 1
            continue
        if line_start and c == "#":
            # A directive, with its continued lines.
            j = i
            while j < n and not (text[j] == "\n" and text[j - 1] != "\\"):
                j += 1
            for k in range(i, j):
                mask[k] = False
            i = j
            continue
        line_start = c == "\n"
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                mask[k] = False
            i = j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for k in range(i, j):
                mask[k] = False
            i = j
            continue
        m = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', text[i:i + 40])
        if m and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            for k in range(i, j):
                mask[k] = False
            i = j
            continue
        if c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            for k in range(i, j):
                mask[k] = False
            i = j
            continue
        i += 1
    return mask


def nudged(number, step):
    """The number moved by `step` units of its last digit, written as the
    one-step change writes it."""
    if "." in number:
        decimals = len(number.split(".")[1])
        return f"{float(number) + step * 10 ** -decimals:.{decimals}f}"
    return str(int(number) + step)


def next_code(text, mask, i):
    """The code that follows position i, blanks and comments skipped."""
    while i < len(text) and (not mask[i] or text[i].isspace()):
        i += 1
    return text[i:i + 2]


def previous_code(text, mask, i):
    """The code before position i (exclusive), blanks and comments skipped."""
    while i > 0 and (not mask[i - 1] or text[i - 1].isspace()):
        i -= 1
    return text[max(0, i - 6):i]


def whole_after(text, mask, end):
    after = next_code(text, mask, end)
    return after[:1] in (")", ";", "?", ":", ",", "}", "]", "") or after in ("&&", "||")


def whole_before(text, mask, start):
    before = previous_code(text, mask, start)
    if before.endswith(("&&", "||", "return")):
        return True
    last = before[-1:]
    if last in ("(", ",", "?", ":", "{", "[", "!", ""):
        return True
    return last == "=" and before[-2:-1] not in ("=", "<", ">", "!")


def matching_paren(text, mask, open_at):
    depth = 0
    for j in range(open_at, len(text)):
        if not mask[j]:
            continue
        if text[j] == "(":
            depth += 1
        elif text[j] == ")":
            depth -= 1
            if depth == 0:
                return j
    return -1


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def find_sites(text):
    """The sites of a file: (line, column, op, literal, literal_left, up, down,
    edits), each edit a (position, inserted text) pair with {N} for the site's
    number."""
    mask = code_mask(text)
    lines = text.split("\n")
    starts, at = [], 0
    for line in lines:
        starts.append(at)
        at += len(line) + 1
    sites = []
    for index, line in enumerate(lines):
        base = starts[index]
        if SKIP_LINE.match(line) or "#include" in line:
            continue
        if "template" in line or "<<" in line or ">>" in line:
            continue
        for m in OPERATOR.finditer(line):
            p = base + m.start(1)
            if not mask[p] or re.search(r"\boperator\s*$", line[:m.start(1)]):
                continue
            op = m.group(1)
            literal, left = None, False
            after = re.match(r"\s+(" + NUMBER + r")(?![\w.])", line[m.end(1):])
            before = re.search(r"(?<![\w.])(" + NUMBER + r")\s+$", line[:m.start(1)])
            if after:
                start = base + m.end(1) + after.start(1)
                if mask[start] and whole_after(text, mask, base + m.end(1) + after.end(1)):
                    literal = after.group(1)
            if literal is None and before:
                start = base + before.start(1)
                if mask[start] and whole_before(text, mask, start):
                    literal, left = before.group(1), True
            edit = (base + m.end(1), f" ProbeMark_<{{N}}>{{{{}}}} {op}")
            sites.append((index + 1, m.start(1) + 1, OPS[op], literal, left, [edit]))
    for m in BRANCH.finditer(text):
        p = m.start()
        if not mask[p] or (p > 0 and (text[p - 1].isalnum() or text[p - 1] == "_")):
            continue
        open_at = m.end() - 1
        close = matching_paren(text, mask, open_at)
        if close < 0:
            continue
        start = open_at + 1
        depth = 0
        for j in range(open_at + 1, close):
            if not mask[j]:
                continue
            if text[j] in "([{":
                depth += 1
            elif text[j] in ")]}":
                depth -= 1
            elif text[j] == ";" and depth == 0:
                start = j + 1
        condition = text[start:close]
        if re.match(r"\s*constexpr\b", text[open_at + 1:close]) or DECLARATION.match(condition):
            continue
        if not condition.strip():
            continue
        line = text.count("\n", 0, p) + 1
        column = p - (text.rfind("\n", 0, p) + 1) + 1
        edits = [(start, "ProbeBranch_<{N}>(static_cast<bool>("), (close, "))")]
        sites.append((line, column, "Branch", None, False, edits))
    return sites


def rewrite(path, text, sites, dropped_lines):
    kept = [s for s in sites if s[0] not in dropped_lines]
    lines = text.split("\n")
    entries, edits = [], []
    for n, (line, column, op, literal, left, site_edits) in enumerate(kept):
        source_line = lines[line - 1].strip()
        if literal is not None:
            up, down = nudged(literal, 1), nudged(literal, -1)
            entries.append(f"    {{{c_string(path)}, {line}, {column}, ::probe::Op::{op}, {c_string(source_line)}, "
                           f"{c_string(literal)}, {'true' if left else 'false'}, {float(up)!r}, {float(down)!r}, -1}},")
        else:
            entries.append(f"    {{{c_string(path)}, {line}, {column}, ::probe::Op::{op}, {c_string(source_line)}, "
                           f"nullptr, false, 0, 0, -1}},")
        for position, inserted in site_edits:
            edits.append((position, inserted.replace("{N}", str(n)).replace("{{}}", "{}")))
    out = text
    for position, inserted in sorted(edits, key=lambda e: e[0], reverse=True):
        out = out[:position] + inserted + out[position:]
    prelude = ["#include \"report/condition_probe.h\"", "namespace {", "struct ProbeTu_ {",
               "    static ::probe::Site sites[];", "};"]
    if entries:
        prelude += ["::probe::Site ProbeTu_::sites[] = {"] + entries + ["};",
                    f"const ::probe::Registrar probe_registrar_{{ProbeTu_::sites, {len(entries)}}};"]
    prelude += ["template <int N>", "using ProbeMark_ = ::probe::Mark<ProbeTu_, N>;", "template <int N>",
                "constexpr bool ProbeBranch_(bool c) { return ::probe::branch<ProbeTu_, N>(c); }", "}  // namespace",
                f"#line 1 {c_string(path)}"]
    return "\n".join(prelude) + "\n" + out, len(kept)


def probed_source(args):
    if "-c" not in args:
        return None
    i = args.index("-c")
    if i + 1 >= len(args):
        return None
    source = args[i + 1]
    parts = os.path.normpath(source).split(os.sep)
    if not source.endswith(".cpp") or "src" not in parts:
        return None
    k = len(parts) - 1 - parts[::-1].index("src")
    return i + 1 if k + 1 < len(parts) - 1 and parts[k + 1] in PROBED else None


def main():
    command = sys.argv[1:]
    prefix = []
    if command and os.path.basename(command[0]) == "ccache":
        prefix, command = command[:1], command[1:]
    at = probed_source(command)
    if at is None:
        sys.exit(subprocess.call(prefix + command))
    path = os.path.abspath(command[at])
    with open(path, encoding="utf-8") as f:
        text = f.read()
    sites = find_sites(text)
    parts = path.split(os.sep)
    source_root = os.sep.join(parts[:len(parts) - 1 - parts[::-1].index("src")])
    copy = os.path.join(os.getcwd(), "probe-src", os.path.relpath(path, source_root))
    os.makedirs(os.path.dirname(copy), exist_ok=True)
    dropped = set()
    for _ in range(8):
        rewritten, count = rewrite(path, text, sites, dropped)
        with open(copy, "w", encoding="utf-8") as f:
            f.write(rewritten)
        run = subprocess.run(prefix + command[:at] + [copy] + command[at + 1:] + ["-iquote", os.path.dirname(path)],
                             capture_output=True, text=True)
        if run.returncode == 0:
            if dropped:
                with open("probe-skipped.txt", "a", encoding="utf-8") as log:
                    for line in sorted(dropped):
                        log.write(f"{path}:{line}\n")
            sys.stderr.write(run.stderr)
            sys.exit(0)
        failing = {int(m.group(1)) for m in re.finditer(re.escape(path) + r":(\d+):", run.stderr)}
        failing -= dropped
        if not failing:
            break
        dropped |= failing
    sys.stderr.write(run.stderr)
    with open("probe-skipped.txt", "a", encoding="utf-8") as log:
        log.write(f"{path}: the whole file\n")
    sys.exit(subprocess.call(prefix + command))


if __name__ == "__main__":
    main()
