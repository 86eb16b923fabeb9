# SPDX-License-Identifier: GPL-3.0-or-later
"""What a test asserts, said as it goes: every check prints what it found, so that a passing
run shows what was seen as well as a failing one."""

import time


def check(condition, message):
    """Prints the message after "ok: " or "FAILED: " and fails with it where the condition is
    false: the message says what holds, with what was seen."""
    print(("ok: " if condition else "FAILED: ") + message)
    if not condition:
        raise AssertionError(message)


def wait_for(predicate, timeout, what):
    """The predicate's first true value within the timeout, or an AssertionError saying what."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(what)
