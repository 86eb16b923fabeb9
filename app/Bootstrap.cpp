// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Bootstrap.h"

#include "accessibility/AccessibleFactory.h"
#include "controls/ClassicMetricsStyle.h"
#include "desktop/CaretBlink.h"

#include <QApplication>

// Registers the interface factory, then makes the style and the caret policy, passing the
// application to each.
void bootstrap(QApplication &application)
{
    installAccessibleInterfaces();
    new ClassicMetricsStyle(&application);
    new CaretBlink(&application);
}
