// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TApplication.h"
#include "panel/Unit1.h"

int main(int argc, char *argv[])
{
    TApplication Application(argc, argv, {QStringLiteral(APP_ID), QStringLiteral(":/icons")});
    Application.CreateForm(Form1);
    return Application.Run();
}
