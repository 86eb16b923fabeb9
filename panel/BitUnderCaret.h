// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class TEdit;

// Tells a screen reader the bit the caret moved onto in a field of binary digits of its
// width: "bit 5", after what the screen reader says of the character itself. An edit moves
// the caret too (typing, deleting, an undo), and that says nothing: what was typed is heard.
class BitUnderCaret : public QObject
{
    Q_OBJECT

public:
    using Say = std::function<void(const QString &)>;
    BitUnderCaret(TEdit *field, int width, Say say);

    static QString words(int bit);

private:
    void caretMoved(int now);

    TEdit *field;
    int width;
    Say say;
    int caretAfterEdit = -1;
};
