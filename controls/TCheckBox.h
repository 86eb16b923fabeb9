// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/IndicatorButton.h"

#include <QCheckBox>

// A two-state box whose whole rectangle takes the click, not only the box
// and caption; at the layout's 17 pixels only the box shows.
class TCheckBox : public IndicatorButton<QCheckBox>
{
    Q_OBJECT

public:
    explicit TCheckBox(QWidget *parent = nullptr);
};
