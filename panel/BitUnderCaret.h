// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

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
    // `quiet` tells, as the caret moves, that the program moved it (an undo puts it back).
    using Quiet = std::function<bool()>;
    BitUnderCaret(TEdit *field, int width, Say say, Quiet quiet);

    static QString words(int bit);
    // Orca says the character at the caret once it has asked for it, which takes a moment
    // after the move: the bit comes that much later, for the caret's last place only.
    static constexpr int delayMs = 150;
    // A bit is still to be said.
    bool isPending() const { return pause.isActive(); }

private:
    void caretMoved(int now);
    void sayBit();

    TEdit *field;
    int width;
    Say say;
    Quiet quiet;
    int caretAfterEdit = -1;
    QTimer pause;
};
