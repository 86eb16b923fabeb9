// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TRadioGroup.h"

TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
}
