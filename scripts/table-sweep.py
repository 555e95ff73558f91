#!/usr/bin/env python3
"""Takes the rows of rule tables out one at a time and tells which of them no
test holds.

    scripts/table-sweep.py BUILD_DIR FILE:TABLE [FILE:TABLE ...] [--filter GTEST_FILTER]

For each row of each named table (a constant array in FILE: one row a line,
or one word of a list of words) the script writes the source without the row,
builds ordovell_tests in BUILD_DIR, runs it (with the filter, when given) and
puts the source back. It prints each row with "held" when a test failed
without it and "NOT HELD" when every test passed, and ends with the rows no
test holds. A row whose removal does not build counts as held by the build.
"""
import argparse
import pathlib
import re
import subprocess
import sys


def table_span(text, table):
    """The span of the table's initialiser, from after "{" to its "}"."""
    match = re.search(r"\b" + re.escape(table) + r"\s*\[[^\]]*\]\s*=\s*\{", text)
    if not match:
        raise SystemExit(f"no table {table}")
    start = match.end()
    return start, closing(text, start) - 1


def closing(text, i):
    """The index after the "}" that closes the brace opened before index i."""
    depth = 1
    while depth:
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
        elif text[i] == '"':
            i = text.index('"', i + 1)
        i += 1
    return i


def rows_of(body):
    """The rows of a table's body as (start, end) spans: a braced row with the
    comma after it, or a quoted word with its comma."""
    rows = []
    i = 0
    while i < len(body):
        ch = body[i]
        if ch == "/" and body[i:i + 2] == "//":
            i = body.index("\n", i)
            continue
        if ch == "{":
            end = closing(body, i + 1)
            while end < len(body) and body[end] in " ,":
                end += 1
            rows.append((i, end))
            i = end
            continue
        if ch == "L" and body[i:i + 2] == 'L"':
            j = body.index('"', i + 2) + 1
            end = j
            while end < len(body) and body[end] in " ,":
                end += 1
            rows.append((i, end))
            i = end
            continue
        i += 1
    return rows


def run(cmd, cwd):
    return subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("tables", nargs="+")
    parser.add_argument("--filter", default="*")
    args = parser.parse_args()
    root = pathlib.Path(__file__).resolve().parent.parent
    build = pathlib.Path(args.build).resolve()
    survivors = []
    for spec in args.tables:
        name, table = spec.split(":")
        path = root / name
        original = path.read_text()
        start, end = table_span(original, table)
        body = original[start:end]
        rows = rows_of(body)
        try:
            for a, b in rows:
                row = " ".join(body[a:b].split())
                path.write_text(original[:start] + body[:a] + body[b:] + original[end:])
                built = run(["cmake", "--build", str(build), "-j3", "--target", "ordovell_tests"], root)
                if built.returncode != 0:
                    print(f"{table}: {row}: held (does not build)", flush=True)
                    continue
                tested = run([str(build / "ordovell_tests"), f"--gtest_filter={args.filter}", "--gtest_brief=1"], root)
                held = tested.returncode != 0
                failed = sorted(set(re.findall(r"\[  FAILED  \] (\S+)", tested.stdout)))
                print(f"{table}: {row}: {'held by ' + ', '.join(failed[:3]) if held else 'NOT HELD'}", flush=True)
                if not held:
                    survivors.append(f"{table}: {row}")
        finally:
            path.write_text(original)
    run(["cmake", "--build", str(build), "-j3", "--target", "ordovell_tests"], root)
    print("\nrows no test holds:" if survivors else "\nevery row is held")
    for row in survivors:
        print("  " + row)
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
