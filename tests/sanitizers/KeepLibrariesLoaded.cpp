// SPDX-License-Identifier: GPL-3.0-or-later
// Built into the program only with the sanitizers. LeakSanitizer finds what a library still
// points at only while the library is loaded: under Wayland without a GPU, Mesa's EGL loads
// its software driver and unloads it again when it finds no device, and what the driver
// allocated once is then reported as leaked, under frames no module names. Defined in the
// program, this dlclose is the one every library calls, and it leaves them loaded.
extern "C" int dlclose(void *)
{
    return 0;
}
