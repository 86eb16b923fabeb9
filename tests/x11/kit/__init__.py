# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests of the real program share, one module a helper:

- kit.atspi: the accessibility bus of the test's own session (start_bus, bus_address), the
  window as a screen reader finds it (accessible_window), its controls by role
  (children_by_role), a control's text (text_of), its press action (press), every control's
  rectangle (extents). Import pyatspi only after start_bus.
- kit.check: check(condition, message), which prints "ok: " or "FAILED: " and the message and
  fails with it, and wait_for(predicate, timeout, what) for what arrives later.
- kit.frame_reads: FrameReads(display, atom, window=None), the requests that read a window's
  _NET_FRAME_EXTENTS (of any window without one), counted through RECORD inside a with block.
- kit.layout: the one reader of the stored layout (panel/Unit1.ui): controls(layout), each
  control's name, kind (class), place in the client area, caption and the group it stands in;
  control_places(layout) by name; controls_extent(layout), the client size they need.
- kit.picture: a window's pixels as the X server has them (Frame: pixel, mean_luminance,
  text_contrast, save as PNG), and WCAG's luminance and contrast.
- kit.session: an X server of the test's own (start_xvfb), openbox on it (start_openbox), a
  session bus of its own (start_session_bus), process groups (spawn_group) and their end
  (stop_all), mounts a test's services left (mounts_under, unmount_under), the program's
  desktop entry installed in a session's data folder (install_desktop_entry).
- kit.window: the one window finder (find_window, by TITLE, once it is on screen), the stored
  place OUTER, the window's rectangle without and with its frame (client_rectangle,
  outer_rectangle, frame_of, top_level), its close request (close), a hint on screen
  (tooltip_shown, tooltip_rectangle), the root's properties (root_property, manager_running).

A script in tests/x11 imports what it needs by module (`from kit.window import find_window`);
Python finds the package beside the script however it is started. A script elsewhere puts
tests/x11 on sys.path first, as bench/startup.py does.
"""
