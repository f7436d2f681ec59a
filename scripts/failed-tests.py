#!/usr/bin/env python3
"""Names the tests a ctest run failed, each with the first lines that say why.

    failed-tests.py BUILD_DIR PHASE [CONSOLE_LOG]

Reads BUILD_DIR/Testing/Temporary/LastTestsFailed.log and LastTest.log (both
written by the ctest run just ended, so this runs right after it) and writes
"PHASE: NAME: reason" lines to BUILD_DIR/Testing/failed-PHASE.txt, which the
test script prints at the end of a run (with how ctest saw each end, from
CONSOLE_LOG, ctest's own output, when given): a long log's verdict should not have
to be searched for, and a log cut to its last lines still says what failed.
"""
import pathlib
import re
import sys

# Lines that tell why a test failed, in the order they are looked for: a
# sanitizer's report, then the test framework's own failures, then how the
# process ended. The programs' own log lines ("***ERROR: function: …") say
# what the code logged, seldom why the test failed, so they come last.
REASONS = [
    re.compile(r"==\d+==ERROR|runtime error:|Sanitizer:|WARNING: ThreadSanitizer"),
    re.compile(r"Failure$|: Failure|\[  FAILED  \]"),
    re.compile(r"Timeout|Exception|Segmentation|Abort|Killed|terminate called"),
    re.compile(r"FAILED|error:|ERROR:|Expected|Which is|Value of"),
]
# A framework failure names its place on one line and what failed on the
# next ones ("Value of: …", "Expected: …"): those are kept with it.
FOLLOWING = re.compile(r"^(Value of|Expected|Actual|Which is)")
MAX_TESTS = 12
MAX_REASON_LINES = 3


def sections(log_text):
    """Maps each test's name to its output in LastTest.log."""
    out = {}
    # Each test's section: "N/M Testing: NAME", its output, "Test Passed." or
    # "Test Failed." ctest writes them as the tests end.
    for match in re.finditer(
        r"^\d+/\d+ Testing: (\S+)\n(.*?)^(?:Test Passed\.|Test Failed\.|Test time)", log_text, re.S | re.M
    ):
        out[match.group(1)] = match.group(2)
    return out


def endings(console_text):
    """Maps each failed test's name to how ctest saw it end ("Failed",
    "Timeout", "SEGFAULT", "Subprocess aborted"...), from ctest's own lines."""
    out = {}
    for match in re.finditer(r"Test\s+#\d+: (\S+) \.*\**([A-Za-z][^\n]*?)\s+[\d.]+ sec", console_text):
        status = match.group(2).strip()
        if status != "Passed":
            out[match.group(1)] = status
    return out


def reason(output):
    lines = [line.strip() for line in output.splitlines() if line.strip()]
    for pattern in REASONS:
        picked = []
        for i, line in enumerate(lines):
            if not pattern.search(line):
                continue
            picked.append(line)
            for follow in lines[i + 1 : i + 3]:
                if FOLLOWING.search(follow):
                    picked.append(follow)
            if len(picked) >= MAX_REASON_LINES:
                break
        if picked:
            return " | ".join(line[:200] for line in picked[:MAX_REASON_LINES])
    tail = [line for line in lines if not line.startswith("----")][-MAX_REASON_LINES:]
    return " | ".join(line[:200] for line in tail) or "(no output)"


def main():
    build, phase = pathlib.Path(sys.argv[1]), sys.argv[2]
    temporary = build / "Testing" / "Temporary"
    target = build / "Testing" / f"failed-{phase}.txt"
    failed_log = temporary / "LastTestsFailed.log"
    if not failed_log.exists():
        target.unlink(missing_ok=True)
        return
    names = [line.split(":", 1)[1] for line in failed_log.read_text(errors="replace").splitlines() if ":" in line]
    if not names:
        target.unlink(missing_ok=True)
        return
    log = temporary / "LastTest.log"
    outputs = sections(log.read_text(errors="replace")) if log.exists() else {}
    console = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else None
    ended = endings(console.read_text(errors="replace")) if console and console.exists() else {}
    lines = []
    for name in names[:MAX_TESTS]:
        how = f" [{ended[name]}]" if name in ended else ""
        lines.append(f"{phase}: {name}{how}: {reason(outputs.get(name, ''))}")
    if len(names) > MAX_TESTS:
        lines.append(f"{phase}: and {len(names) - MAX_TESTS} more")
    target.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
