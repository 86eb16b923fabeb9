// SPDX-License-Identifier: GPL-3.0-or-later
// The bits' own costs: a keystroke into a register, with its repaint, in the panel against
// the same panel with the bit under the caret and the nibbles' gaps taken off its fields; and
// Ctrl+Shift+V of a whole panel's text (thirteen fields) against thirteen bare
// QLineEdit::setText calls with the same texts. Prints JSON.
//
// "--count PART" does one part's measured work alone, once, for an instruction count under
// callgrind, which the machine's noise does not touch: the measured steps are the functions
// named measured…, so `valgrind --tool=callgrind --toggle-collect='*measuredKeystroke*'`
// counts them and leaves out the untimed steps between.

#include "panel/BitUnderCaret.h"
#include "panel/NibbleGroups.h"
#include "panel/Unit1.h"

#include "bench/benchsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int keystrokes = 200;
constexpr int rounds = 5;
constexpr int pastes = 200;

// The panel as it was before: no bit said under the caret, no gaps drawn.
void takeBitsOff(TForm1 *form)
{
    for (TEdit *field : form->findChildren<TEdit *>()) {
        qDeleteAll(field->findChildren<BitUnderCaret *>(QString(), Qt::FindDirectChildrenOnly));
        qDeleteAll(field->findChildren<NibbleGroups *>(QString(), Qt::FindDirectChildrenOnly));
        field->setTextFormats(TEdit::FormatLayer::NibbleGaps, {});
    }
}

// The timed steps, never inlined, so that callgrind can count them alone.
[[gnu::noinline]] void measuredKeystroke(TEdit *field, Qt::Key key, const QString &digit)
{
    press(field, key, digit);
    field->repaint();
}

[[gnu::noinline]] void measuredPaste(TForm1 *form)
{
    form->pastePanel();
}

[[gnu::noinline]] void measuredBareSetTexts(const std::vector<QLineEdit *> &bare, const QStringList &texts)
{
    for (std::size_t field = 0; field < bare.size(); ++field)
        bare[field]->setText(texts[qsizetype(field)]);
}

// Milliseconds from a typed digit to the register repainted, median of many. Inserting, a
// digit typed before the last one and taken back: every keystroke changes the length, and so
// the gaps. Overwriting, the last digit but one typed over with 1 and 0 in turn, the caret put
// back between (untimed): the length stays.
double keystrokeMs(TForm1 *form, bool overwriting)
{
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        std::fprintf(stderr, "the panel did not become active\n");
    TEdit *field = form->findChild<TEdit *>("nmeBreg");
    field->setFocus(Qt::MouseFocusReason);
    field->setCursorPosition(int(field->text().size()) - 1);
    std::vector<double> times;
    for (int i = 0; i < keystrokes; ++i) {
        const QString digit = overwriting && i % 2 ? QStringLiteral("0") : QStringLiteral("1");
        QElapsedTimer timer;
        timer.start();
        measuredKeystroke(field, digit == QLatin1String("1") ? Qt::Key_1 : Qt::Key_0, digit);
        times.push_back(timer.nsecsElapsed() / 1e6);
        press(field, overwriting ? Qt::Key_Left : Qt::Key_Backspace, QString());
        field->repaint();
    }
    return median(times);
}

struct PasteTimes
{
    double paste, floor;
};

// Two panels' texts in turn, so that every paste changes all thirteen fields.
PasteTimes pasteMs(bool withBits)
{
    auto form = shownWindow<TForm1>();
    if (!withBits)
        takeBitsOff(form.get());
    const QList<TEdit *> fields = form->findChildren<TEdit *>();
    for (TEdit *field : fields)
        field->setText(QString(field->text().size(), QLatin1Char('1')));
    const QString ones = form->panelText();
    QStringList onesTexts, zerosTexts;
    for (TEdit *field : fields)
        onesTexts << field->text();
    form->RESETClick(nullptr);
    const QString zeros = form->panelText();
    for (TEdit *field : fields)
        zerosTexts << field->text();

    QWidget window;
    window.setFont(form->font());
    std::vector<QLineEdit *> bare;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        auto *edit = new QLineEdit(&window);
        edit->setMaxLength(std::numeric_limits<int>::max());
        bare.push_back(edit);
    }
    window.show();

    std::vector<double> pasted, floors;
    for (int i = 0; i < pastes; ++i) {
        QGuiApplication::clipboard()->setText(i % 2 ? zeros : ones);
        QElapsedTimer timer;
        timer.start();
        measuredPaste(form.get());
        pasted.push_back(timer.nsecsElapsed() / 1e3);

        const QStringList &texts = i % 2 ? zerosTexts : onesTexts;
        timer.start();
        measuredBareSetTexts(bare, texts);
        floors.push_back(timer.nsecsElapsed() / 1e3);
    }
    if (form->findChild<TEdit *>("nmeBreg")->text() != "00000000")
        std::fprintf(stderr, "the pastes did not reach the panel\n");
    return {median(pasted), median(floors)};
}

struct KeystrokeTimes
{
    double with, without;
};

// In turn, so that both see the same machine.
KeystrokeTimes keystrokeTimes(bool overwriting)
{
    auto with = shownWindow<TForm1>();
    auto without = shownWindow<TForm1>();
    takeBitsOff(without.get());
    if (overwriting) {
        with->switchTyping();
        without->switchTyping();
    }
    std::vector<double> withMs, withoutMs;
    for (int round = 0; round < 2 * rounds; ++round) {
        // Which goes first changes every round.
        if (round % 2) {
            withoutMs.push_back(keystrokeMs(without.get(), overwriting));
            withMs.push_back(keystrokeMs(with.get(), overwriting));
        } else {
            withMs.push_back(keystrokeMs(with.get(), overwriting));
            withoutMs.push_back(keystrokeMs(without.get(), overwriting));
        }
    }
    return {median(withMs), median(withoutMs)};
}

} // namespace

// One part's measured work, once: "insert-with", "insert-without", "overwrite-with",
// "overwrite-without", "paste-with", "paste-without" (the pastes with the bare setText calls).
bool countOnly(const char *part)
{
    const QByteArray name(part);
    const bool overwriting = name.startsWith("overwrite-");
    if (overwriting || name.startsWith("insert-")) {
        auto form = shownWindow<TForm1>();
        if (name.endsWith("-without"))
            takeBitsOff(form.get());
        if (overwriting)
            form->switchTyping();
        keystrokeMs(form.get(), overwriting);
        return true;
    }
    if (name == "paste-with" || name == "paste-without") {
        pasteMs(name == "paste-with");
        return true;
    }
    std::fprintf(stderr, "no part named %s\n", part);
    return false;
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--count") == 0)
        return countOnly(argv[2]) ? 0 : 1;
    const KeystrokeTimes inserting = keystrokeTimes(false);
    const KeystrokeTimes overwriting = keystrokeTimes(true);
    const PasteTimes paste = pasteMs(true);
    const PasteTimes pasteWithoutBits = pasteMs(false);
    std::printf("{\"keystroke_with_bits_ms\": %.4f, \"keystroke_without_bits_ms\": %.4f, "
                "\"overwrite_with_bits_ms\": %.4f, \"overwrite_without_bits_ms\": %.4f, "
                "\"panel_paste_us\": %.2f, \"thirteen_settext_us\": %.2f, \"panel_paste_without_bits_us\": %.2f}\n",
                inserting.with, inserting.without, overwriting.with, overwriting.without, paste.paste, paste.floor,
                pasteWithoutBits.paste);
    return 0;
}
