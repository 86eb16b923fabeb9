// SPDX-License-Identifier: GPL-3.0-or-later
// Presses and releases keys in a KWin session through its fake input protocol, as a remote
// keyboard would: each argument is a Linux key code, pressed when written +CODE and released
// when written -CODE. KWin takes it only with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

// Sends the key events named on the command line to the compositor, in the order given. The
// registry listener fills the one shared pointer, fake_input, so main must add the listener and
// wait for a round trip before testing it. It then authenticates, sends each key and disconnects.
// The exit code is 1 without a display or protocol, 2 for a malformed argument.
static struct org_kde_kwin_fake_input *fake_input;

static void announced(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                      uint32_t version)
{
    (void)data;
    // The keyboard_key request exists from version 4 of the protocol on, so an older global is
    // passed over and fake_input stays null.
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void withdrawn(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {announced, withdrawn};

int main(int argc, char **argv)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "fake_keys: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    // Blocks until the compositor has answered, by which time announced() has run for each global
    // it offers.
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr, "fake_keys: the compositor offers no org_kde_kwin_fake_input 4\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "i8080-registers tests", "typing into the window under test");
    for (int i = 1; i < argc; ++i) {
        const char sign = argv[i][0];
        char *end = NULL;
        const long code = strtol(argv[i] + 1, &end, 10);
        // A bare "+" parses as 0 and "+-5" as -5, so the test for a positive code rejects both.
        // Arguments are checked as they are reached: keys before a malformed one have already been
        // sent.
        if ((sign != '+' && sign != '-') || *end != '\0' || code <= 0) {
            fprintf(stderr, "fake_keys: %s is neither +CODE nor -CODE\n", argv[i]);
            return 2;
        }
        org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)code,
                                             sign == '+' ? WL_KEYBOARD_KEY_STATE_PRESSED
                                                         : WL_KEYBOARD_KEY_STATE_RELEASED);
        // Each key reaches the compositor before the next argument is read, and the last one
        // before the disconnect.
        wl_display_roundtrip(display);
    }
    org_kde_kwin_fake_input_destroy(fake_input);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
