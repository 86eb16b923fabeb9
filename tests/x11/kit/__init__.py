# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests of the real program share, one module a helper:

- kit.check: check(condition, message), which prints "ok: " or "FAILED: " and the message and
  fails with it, and wait_for(predicate, timeout, what) for what arrives later.
- kit.session: an X server of the test's own (start_xvfb), process groups (spawn_group) and
  their end (stop_all), mounts a test's services left (mounts_under, unmount_under).
"""
