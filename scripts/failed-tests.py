#!/usr/bin/env python3
"""Names the tests a ctest run failed, each with the first lines that say why.

    failed-tests.py BUILD_DIR PHASE

Reads BUILD_DIR/Testing/Temporary/LastTestsFailed.log and LastTest.log (both
written by the ctest run just ended, so this runs right after it) and writes
"PHASE: NAME: reason" lines to BUILD_DIR/Testing/failed-PHASE.txt, which the
test script prints at the end of a run: a long log's verdict should not have
to be searched for, and a log cut to its last lines still says what failed.
"""
import pathlib
import re
import sys

# Lines that tell why a test failed, in the order they are looked for.
REASONS = [
    re.compile(r"Failure$|: Failure|FAILED|error:|ERROR:|Sanitizer|runtime error|Expected|Which is|Value of"),
    re.compile(r"Timeout|Exception|Segmentation|Abort|Killed"),
]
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


def reason(output):
    lines = [line.strip() for line in output.splitlines() if line.strip()]
    for pattern in REASONS:
        hits = [line for line in lines if pattern.search(line)]
        if hits:
            return " | ".join(line[:200] for line in hits[:MAX_REASON_LINES])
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
    lines = [f"{phase}: {name}: {reason(outputs.get(name, ''))}" for name in names[:MAX_TESTS]]
    if len(names) > MAX_TESTS:
        lines.append(f"{phase}: and {len(names) - MAX_TESTS} more")
    target.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
