// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ClassicMetricsStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int indicatorSize = 13;
constexpr int labelSpacing = 4;
constexpr int editBorder = 1;
// Of the text's colour over the window's: 5:1 against the window in either scheme.
constexpr qreal outlineShare = 0.6;

qreal scaleOf(const QWidget *widget)
{
    const QVariant scale = widget ? widget->window()->property(ClassicMetricsStyle::scaleProperty) : QVariant();
    return scale.isValid() ? scale.toReal() : 1.0;
}

int scaled(int pixels, const QWidget *widget)
{
    return int(std::lround(pixels * scaleOf(widget)));
}

QColor indicatorOutline(const QPalette &palette)
{
    const QColor text = palette.color(QPalette::WindowText);
    const QColor window = palette.color(QPalette::Window);
    return QColor::fromRgbF(text.redF() * outlineShare + window.redF() * (1 - outlineShare),
                            text.greenF() * outlineShare + window.greenF() * (1 - outlineShare),
                            text.blueF() * outlineShare + window.blueF() * (1 - outlineShare));
}

} // namespace

ClassicMetricsStyle::ClassicMetricsStyle(QObject *application)
{
    setParent(application);
}

QStyle *ClassicMetricsStyle::instance()
{
    return qApp->findChild<ClassicMetricsStyle *>(QString(), Qt::FindDirectChildrenOnly);
}

int ClassicMetricsStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                     const QWidget *widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return scaled(indicatorSize, widget);
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return scaled(labelSpacing, widget);
    // QLineEdit asks at every paint, with its own option (and no widget).
    case PM_TextCursorWidth:
        if (option && option->styleObject && option->styleObject->property(blockCaretProperty).toBool())
            return option->fontMetrics.horizontalAdvance(QLatin1Char('0'));
        return QProxyStyle::pixelMetric(metric, option, widget);
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void ClassicMetricsStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                        QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)
        return;
    painter->save();
    const qreal width = std::max(1, scaled(1, widget));
    painter->setPen(QPen(indicatorOutline(option->palette), width));
    painter->setBrush(Qt::NoBrush);
    if (element == PE_IndicatorCheckBox) {
        painter->drawRect(QRectF(option->rect).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    } else {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawEllipse(QRectF(option->rect).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
    painter->restore();
}

QRect ClassicMetricsStyle::subElementRect(SubElement element, const QStyleOption *option,
                                          const QWidget *widget) const
{
    if (element == SE_LineEditContents) {
        const int border = scaled(editBorder, widget);
        return option->rect.adjusted(border, border, -border, -border);
    }
    // The whole control takes the click, so that is where a screen reader finds it too.
    if (element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect)
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}
