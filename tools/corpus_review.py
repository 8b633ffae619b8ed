#!/usr/bin/env python3
"""Says in words what a rewrite of the corpus's reference moved.

    tools/corpus_review.py [--base REV] [--jobs N]

After a change meant to move what births get, and `build/tests_corpus --rewrite`:
  1. compares the reference as it stands (tests/corpus/reference.txt.xz) with
     the one at REV (HEAD unless named: the reference before an uncommitted
     change; name the branch's base, say main, for a committed one) and finds
     the births whose lines moved, and the births a pick anew added or left out;
  2. takes the lines those births had from the old reference where it keeps
     them whole, and else from the code at REV: its sources unpacked from git
     into build-review/source and its corpus program built in
     build-review/build (the first build takes as long as a build; later ones
     rebuild what changed), printing their lines whole (tests_corpus --births);
  3. runs build/tests_corpus --review on those lines: for each birth as it is
     typed into the program, the rule rows gained and lost of each line of
     rules, and the chart, the ranking and the messages before and now.
"""
import argparse
import filecmp
import io
import lzma
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from corpus_pick import fnv  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REFERENCE = "tests/corpus/reference.txt.xz"
REVIEW = os.path.join(ROOT, "build-review")


def is_hash(value):
    return len(value) == 9 and value.startswith("#") and all(c in "0123456789abcdef" for c in value[1:])


def same(a, b):
    """Whether two kept lines say the same: a hash stands for the whole line."""
    if a == b:
        return True
    if is_hash(a) and not is_hash(b):
        return a == "#" + fnv(b)[:8]
    if is_hash(b) and not is_hash(a):
        return b == "#" + fnv(a)[:8]
    return False


def parse(text):
    """key ("185 natal") -> the kept line."""
    out = {}
    for line in text.splitlines():
        if not line or line.startswith("#"):
            continue
        key, _, value = line.partition(":")
        out[key] = value[1:] if value.startswith(" ") else value
    return out


def birth_of(key):
    return int(key.split(" ")[0])


def compare(before, now):
    """(moved, added, left out): the births whose lines differ, and those only
    one reference has."""
    births_before = {birth_of(k) for k in before}
    births_now = {birth_of(k) for k in now}
    moved = set()
    for key in set(before) | set(now):
        birth = birth_of(key)
        if birth in births_before and birth in births_now and not same(before.get(key, ""), now.get(key, "")):
            moved.add(birth)
    return sorted(moved), sorted(births_now - births_before), sorted(births_before - births_now)


def whole_before(before, births):
    """The births among these whose every line the old reference keeps whole."""
    return [b for b in births if not any(is_hash(v) for k, v in before.items() if birth_of(k) == b)]


def git(*args, binary=False):
    return subprocess.run(["git", "-C", ROOT] + list(args), check=True, capture_output=True,
                          text=not binary).stdout


def unpack(rev, target):
    """The sources at rev in target, a file rewritten only where it differs, so
    that the build there rebuilds only what changed."""
    with tempfile.TemporaryDirectory() as folder:
        with tarfile.open(fileobj=io.BytesIO(git("archive", rev, binary=True))) as archive:
            archive.extractall(folder, **({"filter": "data"} if hasattr(tarfile, "data_filter") else {}))
        for root, dirs, files in os.walk(target):
            for name in files:
                path = os.path.join(root, name)
                if not os.path.exists(os.path.join(folder, os.path.relpath(path, target))):
                    os.remove(path)
        for root, dirs, files in os.walk(folder):
            for name in files:
                path = os.path.join(root, name)
                kept = os.path.join(target, os.path.relpath(path, folder))
                if not os.path.exists(kept) or not filecmp.cmp(path, kept, shallow=False):
                    os.makedirs(os.path.dirname(kept), exist_ok=True)
                    shutil.copy2(path, kept)


def build(folder, jobs, source=None):
    """The corpus program in folder, configured from source first if given."""
    if source:
        subprocess.run(["cmake", "-S", source, "-B", folder, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                        "-DVORTANEL_BENCH=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", folder, "--target", "tests_corpus", "-j", str(jobs)], check=True,
                   stdout=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--base", default="HEAD", help="the revision whose reference the change is held against")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()

    try:
        old_text = lzma.decompress(git("show", f"{args.base}:{REFERENCE}", binary=True)).decode("utf-8")
    except subprocess.CalledProcessError:
        sys.exit(f"{args.base} has no {REFERENCE} to hold the reference against")
    with open(os.path.join(ROOT, REFERENCE), "rb") as f:
        new_text = lzma.decompress(f.read()).decode("utf-8")
    before, now = parse(old_text), parse(new_text)
    moved, added, left_out = compare(before, now)
    if added or left_out:
        print(f"a pick anew: {len(added)} births added {added}, {len(left_out)} left out {left_out}\n")
    if not moved:
        print(f"no birth the two corpora share moved against {args.base}")
        return 0
    print(f"{len(moved)} births moved against {args.base}: {moved}\n", flush=True)

    whole = whole_before(before, moved)
    lines = "".join(f"{k}: {v}\n" if v else f"{k}:\n" for k, v in before.items() if birth_of(k) in whole)
    hashed = [b for b in moved if b not in whole]
    if hashed:
        print(f"{len(hashed)} of them kept as hashes: building the code at {args.base} in build-review/", flush=True)
        unpack(args.base, os.path.join(REVIEW, "source"))
        build(os.path.join(REVIEW, "build"), args.jobs, source=os.path.join(REVIEW, "source"))
        lines += subprocess.run([os.path.join(REVIEW, "build", "tests_corpus"), "--births"] + [str(b) for b in hashed],
                                check=True, capture_output=True, text=True).stdout
    build(os.path.join(ROOT, "build"), args.jobs)
    with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as f:
        f.write(lines)
        before_file = f.name
    try:
        review = subprocess.run([os.path.join(ROOT, "build", "tests_corpus"), "--review", before_file],
                                check=True, capture_output=True, text=True).stdout
    finally:
        os.remove(before_file)
    print(review or "the lines of those births are the same once computed: the references differ only in form")
    return 0


if __name__ == "__main__":
    sys.exit(main())
