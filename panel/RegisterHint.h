// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <optional>

class OverwriteTyping;
class TEdit;

// Shows, while the mouse rests on a register field, the field's name and, where its text
// is binary digits (any number of them), its value in hexadecimal and decimal, worked out
// from the text of the moment: "BC_Register: 0x00A5 = 165", and on a line below its further
// readings where the text fits the field: "signed 165, octal 000245, split octal 000 245".
// A number too long for a tooltip shows its first and last digits around an ellipsis. In the
// field with the focus, with its caret on a digit of a text of the field's width, the bit
// numbers stand over the digits in a fixed-width font, the caret's bit marked and named.
class RegisterHint : public QObject
{
    Q_OBJECT

public:
    RegisterHint(TEdit *field, const QString &name, int width, const QString &note = QString(),
                 const OverwriteTyping *typing = nullptr);

    QString text() const;
    // The value as a screen reader says it: "value 165, hexadecimal 00A5"; nothing for a text
    // that is no binary number.
    QString spokenValue() const;
    // The hint as one line to be heard, the bit under the caret as words.
    QString spokenHint() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<QString> hexValue() const;
    QString readingLines() const;
    QString closingLines() const;
    std::optional<int> caretBit() const;
    QString bitRows() const;

    TEdit *field;
    QString name;
    QString note;
    int width;
    const OverwriteTyping *typing;
};
