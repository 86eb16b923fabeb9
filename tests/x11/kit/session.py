# SPDX-License-Identifier: GPL-3.0-or-later
"""An X server of the test's own (Xvfb on the first free display), the processes a test
starts and their end, what its services left mounted, and the program's desktop entry in a
session of the test's own."""

import os
import re
import shutil
import signal
import subprocess
import tempfile

from .check import wait_for
from .window import manager_running


def start_xvfb(screen="1280x1024x24"):
    """Without -noreset the server resets whenever its last client leaves, and a client that
    connects in that moment is turned away: a program started just after a helper closed its
    connection would find no display."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as reader:
        number = reader.readline().strip()
    if not number:
        raise SystemExit("Xvfb did not start")
    return server, ":" + number


def start_accessible_display(prefix):
    """Xvfb for this process and its children, a runtime folder of their own (mode 700, as a
    session's) and the environment in which a program is read over AT-SPI: the server, the
    folder, which the caller removes, and the environment."""
    server, name = start_xvfb()
    os.environ["DISPLAY"] = name
    runtime = tempfile.mkdtemp(prefix=prefix)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_RUNTIME_DIR=runtime)
    env.pop("QT_QPA_PLATFORM", None)
    return server, runtime, env


def start_openbox(env, conn):
    """openbox on the display the environment names, once it says it runs."""
    manager = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for(lambda: manager_running(conn), 10, "the window manager did not start")
    except AssertionError:
        stop_all([manager])
        raise
    return manager


def spawn_group(command, **options):
    """Starts the command as the leader of a process group of its own, so that stop_all ends
    whatever it starts too (a session bus and the services the bus starts)."""
    return subprocess.Popen(command, start_new_session=True, **options)


# The desktop entry the package installs, in the source tree beside the tests.
DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data",
                             "io.github.i8080registers.I8080Registers.desktop")


def install_desktop_entry(data_home, program):
    """The program's desktop entry in a session's data folder ($XDG_DATA_HOME/applications), as
    the package installs it in /usr/share/applications, its Exec naming the program under test
    (the installed program is on every user's PATH): the desktop portal takes a program's
    registration only for an entry it finds, and GLib finds none whose program is missing."""
    folder = os.path.join(data_home, "applications")
    os.makedirs(folder, exist_ok=True)
    with open(DESKTOP_ENTRY, encoding="utf-8") as entry:
        text = re.sub(r"^Exec=.*$", "Exec=" + os.path.abspath(program), entry.read(), flags=re.MULTILINE)
    with open(os.path.join(folder, os.path.basename(DESKTOP_ENTRY)), "w", encoding="utf-8") as installed:
        installed.write(text)


def start_session_bus(env, socket, *options):
    """dbus-daemon, in a process group of its own with the services it starts, once it
    listens at the socket; the options say which bus (its configuration, its address)."""
    bus = spawn_group(["dbus-daemon", "--nofork", *options], env=env,
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for(lambda: os.path.exists(socket), 10, "the session bus did not start")
    except AssertionError:
        stop_all([bus])
        raise
    return bus


def _leads_group(process):
    try:
        return os.getpgid(process.pid) == process.pid
    except ProcessLookupError:
        return False


def _signal(process, number, group):
    try:
        if group:
            os.killpg(process.pid, number)
        else:
            process.send_signal(number)
    except ProcessLookupError:
        pass


def stop_all(processes):
    """Ends the processes, the last started first, each with its process group where it
    leads one: politely, then by force after 5 s."""
    for process in reversed(processes):
        group = process.poll() is None and _leads_group(process)
        _signal(process, signal.SIGTERM, group)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            _signal(process, signal.SIGKILL, group)
            process.wait()
        if group:
            # What the leader started may outlive it in the group.
            _signal(process, signal.SIGKILL, group)


def _mount_points():
    with open("/proc/self/mountinfo", encoding="utf-8") as mounts:
        # The fifth field, with spaces and the like written as octal escapes.
        return [re.sub(r"\\([0-7]{3})", lambda m: chr(int(m.group(1), 8)), line.split()[4])
                for line in mounts]


def mounts_under(folder):
    """The mount points inside the folder, or the folder itself where it is one."""
    folder = os.path.realpath(folder)
    return [point for point in _mount_points() if point == folder or point.startswith(folder + "/")]


def unmount_under(folder):
    """Unmounts what the test's services left mounted inside its folder: the document portal,
    which the settings portal starts, mounts a FUSE file system at $XDG_RUNTIME_DIR/doc that
    outlives it when it is ended. Call it once those services are stopped."""
    left = mounts_under(folder)
    tool = shutil.which("fusermount3") or shutil.which("fusermount")
    for point in sorted(left, key=len, reverse=True):
        if tool:
            subprocess.run([tool, "-u", "-z", point], check=False, stderr=subprocess.DEVNULL)
        if point in _mount_points():
            subprocess.run(["umount", "-l", point], check=False, stderr=subprocess.DEVNULL)
    still = mounts_under(folder)
    if still:
        raise AssertionError(f"still mounted after the test: {still}")
    return left
