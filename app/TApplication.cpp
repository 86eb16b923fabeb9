// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TApplication.h"

#include "app/Bootstrap.h"
#include "app/BrokenDisplay.h"
#include "app/FatalExit.h"
#include "app/KnownQtWarnings.h"
#include "app/SessionBus.h"
#include "app/TerminationSignal.h"
#include "appearance/DesktopColorScheme.h"
#include "desktop/ApplicationIcon.h"
#include "desktop/PlatformChoice.h"
#include "translations/ProgramLanguage.h"

#include <QByteArray>
#include <QList>
#include <QWidget>

#include <mutex>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt may log from any thread while the platform comes up.
std::mutex heldMessagesLock;
QList<HeldMessage> heldMessages;
// Loaded before the platform comes up, for the line said where it cannot.
const ProgramLanguage *startupLanguage = nullptr;
constexpr const char *noDisplayWords = QT_TRANSLATE_NOOP("TApplication", "no display could be opened (%1)");

// While the platform comes up its messages are held back: on success they are passed on as
// they came, and on failure one line replaces Qt's advice and its abort.
void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard lock(heldMessagesLock);
    if (type != QtFatalMsg) {
        heldMessages.append({type, QByteArray(context.category), text});
        return;
    }
    QString reason = text.section(QLatin1Char('.'), 0, 0);
    for (const auto &held : heldMessages) {
        if (held.category.startsWith("qt.qpa")) {
            reason = held.text.trimmed();
            break;
        }
    }
    exitWithOneLine(startupLanguage->translate("TApplication", noDisplayWords).arg(reason));
}

} // namespace

TApplication::TApplication(int &argc, char **argv, const Identity &identity)
{
    // Before Qt takes its own options out of them.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    SessionBus::forbidAutolaunch();
    startupLanguage = &language;
    PlatformChoice::apply();
    QGuiApplication::setDesktopFileName(identity.desktopId);
    const QtMessageHandler previous = qInstallMessageHandler(holdStartupMessage);
    application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    language.install();
    QList<HeldMessage> held;
    {
        const std::lock_guard lock(heldMessagesLock);
        held.swap(heldMessages);
    }
    for (const auto &message : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous(message.type, context, message.text);
    }
    endInOneLineWhenTheDisplayBreaks();
    closeWindowsOnTerminationSignal();
    bootstrap(*application);
    dropKnownQtWarnings();
    colorScheme = new DesktopColorScheme(arguments, application.get());
    icon = new ApplicationIcon(identity.desktopId, identity.builtInIcons, application.get());
}

TApplication::~TApplication() = default;

int TApplication::Run()
{
    colorScheme->awaitFirstAnswer();
    if (!forms.empty()) {
        forms.front()->show();
        icon->completeAfterFirstFrame(forms.front()->windowHandle());
    }
    return application->exec();
}
