// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KnownQtWarnings.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

struct KnownWarning
{
    const char *category;
    std::array<const char *, 2> words; // every one of them in the message; the second may be null
};

constexpr KnownWarning knownWarnings[] = {
    // AT-SPI 2.5x clients ask every application for GetApplicationBusAddress, which Qt 6.11's
    // bridge lacks; the caller gets its error reply all the same.
    {"qt.accessibility.atspi", {"AtSpiAdaptor::applicationInterface does not implement", nullptr}},
    // GNOME Shell 48 tells Qt 6.8's text input, as the window closes, that the focus left a
    // surface the program has already destroyed, which reaches Qt as a null one.
    {"qt.qpa.wayland.textinput", {"zwp_text_input_v3_leave", "Got leave event for surface 0x0 "}},
    // Qt watches a bus name by asking for its owner and for its owner's changes: where the name
    // gets its first owner in between (the accessibility bus, started on demand as the program
    // starts), the change arrives after the answer that already named the new owner.
    {"qt.dbus.integration", {"had owner '' but we thought it was", nullptr}},
};

bool isKnown(const QMessageLogContext &context, const QString &text)
{
    if (!context.category)
        return false;
    return std::any_of(std::begin(knownWarnings), std::end(knownWarnings), [&](const KnownWarning &known) {
        return std::strcmp(context.category, known.category) == 0
            && std::all_of(known.words.begin(), known.words.end(), [&](const char *words) {
                   return !words || text.contains(QLatin1String(words));
               });
    });
}

QtMessageHandler nextHandler = nullptr;

void filterMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!isKnown(context, text) && nextHandler)
        nextHandler(type, context, text);
}

} // namespace

// Installed once: a second handler in the chain would pass each message to itself.
void dropKnownQtWarnings()
{
    static const bool installed = [] {
        nextHandler = qInstallMessageHandler(filterMessage);
        return true;
    }();
    Q_UNUSED(installed);
}
