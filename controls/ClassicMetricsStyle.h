// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The platform style with the small indicators and thin margins the layout was drawn for,
// so that captions and sixteen-digit texts fit the controls' stored sizes. The indicators'
// outlines are drawn in a colour that stands out from the window in light and dark palettes
// alike (Fusion's is the window's colour a little darker, barely seen on a dark one). Its
// sizes grow with the window's `scaleProperty`, where a zoom sets one.
class ClassicMetricsStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Made once for the application (app/Bootstrap.h), which owns it.
    explicit ClassicMetricsStyle(QObject *application);
    // The one the application owns, shared by the controls.
    static QStyle *instance();
    static constexpr const char *scaleProperty = "controlScale";
    // A field with this property true draws its caret as a block a digit wide.
    static constexpr const char *blockCaretProperty = "blockCaret";

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override;
};
