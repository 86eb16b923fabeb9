// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class TEdit;

// The text with the digit at `index` turned over (0 to 1, 1 to 0), where the text is binary
// digits of exactly the field's width; nothing for any other text or place.
std::optional<QString> flippedDigit(const QString &text, int width, qsizetype index);

// Ctrl+click on a digit of a field holding binary digits of its width turns that bit over:
// the owner's `flip` makes it a step and says it. Ctrl+click anywhere else in a field (past
// the digits, on a text that is no such number) changes nothing and beeps. Either way the
// click stays a click: it places the caret, and the field's OnClick follows as after any
// click. A double click is two clicks, and flips twice.
class BitFlipClick : public QObject
{
    Q_OBJECT

public:
    using Flip = std::function<void(TEdit *field, qsizetype digit)>;
    BitFlipClick(const QHash<TEdit *, int> &widths, Flip flip, QObject *parent);

    // The character whose box holds `x` (widget coordinates) once a press there has placed
    // the caret: the one left of the caret where `x` is left of it, else the one right of it.
    static qsizetype characterAtCaret(const TEdit *field, int x);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<TEdit *, int> widths;
    Flip flip;
    bool pressing = false;
};
