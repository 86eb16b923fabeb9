// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "accessibility/Announcer.h"
#include "controls/TEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <utility>

#include "app/Bootstrap.h"

// QTEST_MAIN with the application set up as the program's main() sets it up.
#define PROGRAM_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        QApplication application(argc, argv); \
        application.setAttribute(Qt::AA_Use96Dpi, true); \
        bootstrap(application); \
        TestObject test; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&test, argc, argv); \
    }

// The thirteen register fields with their widths, as the panel must show them; written out
// here, apart from the program's own table, so that the tests check that table.
inline const QList<std::pair<QString, int>> registerFieldWidths{
    {"nmeADDR", 16}, {"nmePC", 16}, {"nmeDATA", 8}, {"nmeACC", 8}, {"nmeBreg", 8},
    {"nmeCreg", 8}, {"nmeDreg", 8}, {"nmeEreg", 8}, {"nmeHreg", 8}, {"nmeLreg", 8},
    {"nmeBCreg", 16}, {"nmeDEreg", 16}, {"nmeHLreg", 16},
};

inline QStringList registerFieldNames()
{
    QStringList names;
    for (const auto &[name, width] : registerFieldWidths)
        names << name;
    return names;
}

// Shows the window and waits until it is active, as focus and Tab need.
[[nodiscard]] inline bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The label QToolTip shows, by the name Qt gives it, where one shows.
inline QWidget *shownTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Fails the test at every Qt warning but those that only describe the machine it runs on: the
// offscreen platform's about a popup raising itself or grabbing the keyboard, and the text
// engine's, indented, about a script that no installed font can shape. Called in init().
inline void failOnUnexpectedWarnings()
{
    QTest::failOnWarning(QRegularExpression(
        R"(^(?!This plugin does not support (raise\(\)|grabbing the keyboard)$|.*OpenType support missing))"));
}

inline TEdit *field(const QWidget *form, const QString &name)
{
    return form->findChild<TEdit *>(name);
}

// The middle of the character at `index` as the field draws it, from the caret's places on
// either side of it.
inline QPoint characterMiddle(TEdit *edit, int index)
{
    const int caret = edit->cursorPosition();
    edit->setCursorPosition(index);
    const QRectF before = edit->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    edit->setCursorPosition(index + 1);
    const QRectF after = edit->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    edit->setCursorPosition(caret);
    return QPoint(qRound((before.center().x() + after.center().x()) / 2), edit->height() / 2);
}

// Each register field's text, by the field's name.
using Texts = QHash<QString, QString>;

inline Texts fieldTexts(const QWidget *form)
{
    Texts texts;
    for (const auto &[name, width] : registerFieldWidths) {
        const TEdit *edit = field(form, name);
        texts.insert(name, edit ? edit->text() : QStringLiteral("<missing>"));
    }
    return texts;
}

// Adds to `said` every notification the window makes from now on; false where it has no announcer.
[[nodiscard]] inline bool collectAnnouncements(const QWidget &form, QStringList &said)
{
    auto *announcer = form.findChild<Announcer *>();
    if (!announcer)
        return false;
    QObject::connect(announcer, &Announcer::announced, announcer, [&said](const QString &message) { said << message; });
    said.clear();
    return true;
}

// What the window last told a screen reader, through its announcer.
inline QString announced(const QWidget &form)
{
    auto *announcer = form.findChild<Announcer *>();
    return announcer ? QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name) : QString();
}
