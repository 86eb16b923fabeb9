// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TCheckBox.h"

TCheckBox::TCheckBox(QWidget *parent)
    : IndicatorButton(parent)
{
}
