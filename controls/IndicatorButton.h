// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/ClassicMetricsStyle.h"

#include <QWidget>

// A check box or radio button drawn with the layout's small indicator, whose whole
// rectangle takes the click, not only the indicator and its caption.
template<typename Button>
class IndicatorButton : public Button
{
public:
    explicit IndicatorButton(QWidget *parent = nullptr)
        : Button(parent)
    {
        this->setStyle(ClassicMetricsStyle::instance());
    }

protected:
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};
