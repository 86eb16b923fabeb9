// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QList>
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
