// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QTextLayout>

class QFont;
class TEdit;

// A field's binary digits drawn in groups of four from the right, a small gap between the
// groups, where the field has room for the digits and the gaps together: a third of a digit
// wide, or narrower down to a pixel where the field's width leaves less. Only the drawing
// changes: the text keeps no gap, so what is copied, read or said has none, and the caret,
// the selection and the mouse go by the digits as drawn. The gaps follow the text, the font
// and the field's size (the zoom).
class NibbleGroups : public QObject
{
    Q_OBJECT

public:
    explicit NibbleGroups(TEdit *field);

    // A run of more digits than this is no number the panel reads, and is drawn as it is.
    static constexpr int maxGroupedDigits = 64;
    // Whole pixels, so that every digit still starts on a pixel: a third of a digit's width.
    static int widestGap(const QFont &font);

    // A font's measures for the gaps. Unkerned, a row of digits is as wide as its digits' own
    // advances added up, so a text is measured without being laid out.
    struct DigitWidths
    {
        explicit DigitWidths(const QFont &font);
        qreal zero;
        qreal one;
        int widestGap;
    };
    // The digits unkerned, those that end a group (every fourth from the right, the last
    // digit aside) spaced by a gap after them: the widest gap, or as much narrower as `room` leaves, to a pixel;
    // none where the text is not binary digits or has no room for a gap of a pixel.
    static QList<QTextLayout::FormatRange> gaps(const QString &text, const DigitWidths &widths, qreal room);

    // The width a field's text has before it scrolls.
    static qreal textRoom(const TEdit *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The gaps' width in pixels, 0 where there are none.
    static int gapWidth(const QString &text, const DigitWidths &widths, qreal room);
    void regroup();

    // The gaps drawn, by the length of the text they are drawn in and their width.
    struct Grouping
    {
        qsizetype digits = 0;
        int gap = 0;
        friend bool operator==(const Grouping &, const Grouping &) = default;
    };

    TEdit *field;
    DigitWidths widths;
    Grouping shown;
};
