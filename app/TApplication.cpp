// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"
#include "BrokenDisplay.h"
#include "TerminationSignal.h"

#include <QByteArray>
#include <QDirIterator>
#include <QIcon>
#include <QList>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr char programName[] = "i8080-registers";

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage> heldMessages;

// While the platform comes up its messages are held back: on success they are passed on as
// they came, and on failure one line replaces Qt's advice and its abort.
void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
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
    std::fprintf(stderr, "%s: no display could be opened (%s)\n", programName, qPrintable(reason));
    std::fflush(stderr);
    std::exit(EXIT_FAILURE);
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(holdStartupMessage);
    application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const auto &held : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        previous(held.type, context, held.text);
    }
    heldMessages.clear();
    endInOneLineWhenTheDisplayBreaks();
    closeWindowsOnTerminationSignal();
}

TApplication::~TApplication() = default;

void TApplication::SetIdentity(const QString &desktopId, const QString &builtInIcons)
{
    QGuiApplication::setDesktopFileName(desktopId);
    QIcon builtIn;
    QDirIterator images(builtInIcons, QDir::Files, QDirIterator::Subdirectories);
    while (images.hasNext())
        builtIn.addFile(images.next());
    // Before the window exists, so that it is made with its icon: set later, the icon could
    // meet an X server already gone, and Qt would say so on a second line.
    QApplication::setWindowIcon(QIcon::fromTheme(desktopId, builtIn));
}

int TApplication::Run()
{
    if (!forms.empty())
        forms.front()->show();
    return application->exec();
}
