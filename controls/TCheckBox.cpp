// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCheckBox.h"

TCheckBox::TCheckBox(QWidget *parent)
    : IndicatorButton(parent)
{
}
