// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/BitUnderCaret.h"

#include "controls/TEdit.h"
#include "panel/BinaryNumber.h"

#include <utility>

BitUnderCaret::BitUnderCaret(TEdit *field, int width, Say say, Quiet quiet)
    : QObject(field), field(field), width(width), say(std::move(say)), quiet(std::move(quiet))
{
    pause.setSingleShot(true);
    pause.setInterval(delayMs);
    connect(&pause, &QTimer::timeout, this, &BitUnderCaret::sayBit);
    // QLineEdit tells of a change of its text before the move of the caret that came with it.
    connect(field, &QLineEdit::textChanged, this, [this] {
        caretAfterEdit = this->field->cursorPosition();
        pause.stop();
    });
    connect(field, &QLineEdit::cursorPositionChanged, this, [this](int, int now) { caretMoved(now); });
}

QString BitUnderCaret::words(int bit)
{
    return tr("bit %1").arg(bit);
}

void BitUnderCaret::caretMoved(int now)
{
    pause.stop();
    if (std::exchange(caretAfterEdit, -1) == now || !field->hasFocus() || quiet())
        return;
    // A paste or a screen reader's insertion steps the caret aside to keep its undo step apart.
    if (const auto route = field->editRoute(); route && route != TEdit::Route::Typing)
        return;
    if (bitAtCaret(field->text(), width, now))
        pause.start();
}

void BitUnderCaret::sayBit()
{
    if (!field->hasFocus())
        return;
    if (const auto bit = bitAtCaret(field->text(), width, field->cursorPosition()))
        say(words(*bit));
}
