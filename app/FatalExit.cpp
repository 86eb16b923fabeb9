// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FatalExit.h"

#include <cstdio>
#include <cstdlib>

void exitWithOneLine(const QString &reason)
{
    std::fprintf(stderr, "i8080-registers: %s\n", qPrintable(reason));
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}
