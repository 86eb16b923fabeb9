// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/DesktopColorScheme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QStyleHints>
#include <QThread>
#include <QToolTip>

#include <optional>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// A late answer still counts; this only ends a question nobody will answer.
constexpr int portalTimeoutMs = 5000;

// The portal's numbers: 0 no preference, 1 prefer dark, 2 prefer light.
ColorScheme fromPortal(QVariant value)
{
    // Read wraps the value in one variant more than ReadOne does.
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool isNumber = false;
    const uint number = value.toUInt(&isNumber);
    if (!isNumber)
        return ColorScheme::NoPreference;
    switch (number) {
    case 1:
        return ColorScheme::Dark;
    case 2:
        return ColorScheme::Light;
    default:
        return ColorScheme::NoPreference;
    }
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
std::optional<ColorScheme> reportedByQt()
{
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark:
        return ColorScheme::Dark;
    case Qt::ColorScheme::Light:
        return ColorScheme::Light;
    default:
        return std::nullopt;
    }
}
#endif

} // namespace

DesktopColorScheme::DesktopColorScheme(const QStringList &arguments, QObject *parent)
    : QObject(parent)
{
    if (userChoosesLook(arguments)) {
        state = State::Aside;
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (const auto scheme = reportedByQt()) {
        apply(*scheme);
        connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this, [this] {
            apply(reportedByQt().value_or(ColorScheme::NoPreference));
        });
        return;
    }
#endif
    askPortal();
}

bool DesktopColorScheme::userChoosesLook(const QStringList &arguments)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME") || !qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
        return true;
    for (const QString &argument : arguments.mid(1)) {
        for (const auto option : {QLatin1String("-style"), QLatin1String("--style"),
                                  QLatin1String("-stylesheet"), QLatin1String("--stylesheet")}) {
            if (argument == option || argument.startsWith(option + QLatin1Char('=')))
                return true;
        }
    }
    return false;
}

void DesktopColorScheme::askPortal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        apply(ColorScheme::NoPreference);
        return;
    }
    // By the portal's name, so that only the portal's own signal counts.
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(portalSettingChanged(QDBusMessage)));
    QDBusMessage question = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                           QStringLiteral("Read"));
    question << appearanceGroup << colorSchemeKey;
    sinceQuestion.start();
    firstAnswer = new QDBusPendingCallWatcher(bus.asyncCall(question, portalTimeoutMs), this);
    connect(firstAnswer, &QDBusPendingCallWatcher::finished, this, &DesktopColorScheme::portalAnswered);
}

void DesktopColorScheme::awaitFirstAnswer()
{
    if (state != State::Asking)
        return;
    // Qt delivers the reply through the event loop only once the application's own loop runs,
    // so the call itself is looked at: the bus thread marks it finished when the reply comes.
    while (firstAnswer && !firstAnswer->isFinished() && sinceQuestion.elapsed() < firstAnswerBoundMs)
        QThread::msleep(1);
    if (firstAnswer && firstAnswer->isFinished()) {
        firstAnswer->disconnect(this);
        portalAnswered(firstAnswer);
    }
    if (state == State::Asking)
        apply(ColorScheme::NoPreference);
}

void DesktopColorScheme::portalAnswered(QDBusPendingCallWatcher *answer)
{
    answer->deleteLater();
    firstAnswer = nullptr;
    if (state == State::Aside)
        return;
    const QDBusMessage reply = answer->reply();
    const bool answered = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
    apply(answered ? fromPortal(reply.arguments().constFirst()) : ColorScheme::NoPreference);
}

void DesktopColorScheme::portalSettingChanged(const QDBusMessage &change)
{
    const QVariantList arguments = change.arguments();
    if (state == State::Aside || arguments.size() != 3)
        return;
    if (arguments[0].toString() == appearanceGroup && arguments[1].toString() == colorSchemeKey)
        apply(fromPortal(arguments[2]));
}

void DesktopColorScheme::apply(ColorScheme scheme)
{
    const bool first = state == State::Asking;
    state = State::Following;
    if (!first && scheme == current)
        return;
    current = scheme;
    // A style sheet of the user's draws its own colours.
    if (!qApp->styleSheet().isEmpty())
        return;
    const QPalette palette = schemePalette(scheme);
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
    emit schemeChanged(scheme);
}
