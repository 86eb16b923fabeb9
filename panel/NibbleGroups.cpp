// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/NibbleGroups.h"

#include "controls/TEdit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// QLineEdit keeps this much of its contents free on either side of the text (Qt 6.4 to 6.8).
constexpr int lineEditHorizontalMargin = 2;

bool onlyBinaryDigits(const QString &text)
{
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('1'); });
}

} // namespace

NibbleGroups::NibbleGroups(TEdit *field)
    : QObject(field), field(field), widths(field->font())
{
    // Overwriting deletes and then types: the gaps move once, not to the text between and back.
    connect(field, &TEdit::textSettled, this, &NibbleGroups::regroup);
    field->installEventFilter(this);
    regroup();
}

int NibbleGroups::widestGap(const QFont &font)
{
    return std::max(1, qRound(QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) / 3.0));
}

NibbleGroups::DigitWidths::DigitWidths(const QFont &font)
    : widestGap(NibbleGroups::widestGap(font))
{
    QFont unkerned = font;
    unkerned.setKerning(false);
    const QFontMetricsF metrics(unkerned);
    zero = metrics.horizontalAdvance(QStringLiteral("0"));
    one = metrics.horizontalAdvance(QStringLiteral("1"));
}

int NibbleGroups::gapWidth(const QString &text, const DigitWidths &widths, qreal room)
{
    const qsizetype groups = (text.size() - 1) / 4;
    if (groups == 0 || text.size() > maxGroupedDigits || !onlyBinaryDigits(text))
        return 0;
    const qsizetype ones = text.count(QLatin1Char('1'));
    const qreal digits = (text.size() - ones) * widths.zero + ones * widths.one;
    // QLineEdit scrolls a text whose width, rounded, and a pixel for the caret exceed its room.
    int gap = widths.widestGap;
    while (gap > 0 && qRound(digits + groups * gap) + 1 > room)
        --gap;
    return gap;
}

// The digits are laid out unkerned, as a row of equal digits should be: a font's pairs such
// as "11" would otherwise close up within a group and be lost across a gap.
QList<QTextLayout::FormatRange> NibbleGroups::gaps(const QString &text, const DigitWidths &widths, qreal room)
{
    const int gap = gapWidth(text, widths, room);
    if (gap == 0)
        return {};
    QTextCharFormat even;
    even.setFontKerning(false);
    QTextCharFormat spaced = even;
    spaced.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    spaced.setFontLetterSpacing(gap);
    QList<QTextLayout::FormatRange> formats{{0, int(text.size()), even}};
    for (qsizetype fromRight = 4; fromRight < text.size(); fromRight += 4)
        formats.append({int(text.size() - fromRight - 1), 1, spaced});
    return formats;
}

qreal NibbleGroups::textRoom(const TEdit *field)
{
    QStyleOptionFrame frame;
    frame.initFrom(field);
    frame.rect = field->rect();
    frame.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field) : 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &frame, field);
    const QMargins margins = field->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * lineEditHorizontalMargin;
}

bool NibbleGroups::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == field && event->type() == QEvent::FontChange)
        widths = DigitWidths(field->font());
    if (watched == field && (event->type() == QEvent::FontChange || event->type() == QEvent::Resize))
        regroup();
    return QObject::eventFilter(watched, event);
}

// The gaps stand where they stood for a text of the same length with the same gap: a new
// text of digits of the same length moves nothing.
void NibbleGroups::regroup()
{
    const QString text = field->text();
    const qreal room = textRoom(field);
    const int gap = gapWidth(text, widths, room);
    const Grouping now{gap > 0 ? text.size() : 0, gap};
    if (now == shown)
        return;
    shown = now;
    field->setTextFormats(TEdit::FormatLayer::NibbleGaps, gaps(text, widths, room));
}
