// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's history: a keystroke in a field with the history against the same panel with
// the history cut off; undo and redo of RESET over thirteen 1 MiB texts against a plain RESET
// and against the floor of writing those texts into bare line edits; the heap after 1000
// steps over the start texts. Prints JSON.

#include "app/Bootstrap.h"
#include "history/PanelHistory.h"
#include "panel/Unit1.h"

#include "bench/benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int keystrokes = 200;
constexpr int rounds = 5;
constexpr qsizetype mebibyte = qsizetype(1) << 20;

QList<TEdit *> fieldsOf(TForm1 *form)
{
    QList<TEdit *> fields;
    for (const char *name : {"nmeADDR", "nmePC", "nmeDATA", "nmeACC", "nmeBreg", "nmeCreg", "nmeDreg",
                             "nmeEreg", "nmeHreg", "nmeLreg", "nmeBCreg", "nmeDEreg", "nmeHLreg"})
        fields << form->findChild<TEdit *>(name);
    return fields;
}

// Milliseconds from a typed character to the field repainted, median of many.
double keystrokeMs(TForm1 *form)
{
    // Each panel active in its turn, its field focused with its caret drawn.
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        std::fprintf(stderr, "the panel did not become active\n");
    TEdit *field = form->findChild<TEdit *>("nmeBreg");
    field->setFocus(Qt::MouseFocusReason);
    field->end(false);
    std::vector<double> times;
    for (int i = 0; i < keystrokes; ++i) {
        QElapsedTimer timer;
        timer.start();
        press(field, Qt::Key_1, QStringLiteral("1"));
        field->repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
        press(field, Qt::Key_Backspace, QString());
        field->repaint();
    }
    return median(times);
}

double msOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

void fillHuge(const QList<TEdit *> &fields)
{
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(QString(mebibyte, QLatin1Char(i % 2 ? '1' : '0')));
}

struct HugeReset
{
    double reset, undo, redo, floor;
};

HugeReset hugeReset()
{
    auto form = shownWindow<TForm1>();
    const QList<TEdit *> fields = fieldsOf(form.get());
    HugeReset times{};
    std::vector<double> resets, undos, redos, floors;
    for (int round = 0; round < rounds; ++round) {
        fillHuge(fields);
        resets.push_back(msOf([&] { form->RESETClick(nullptr); }));
        undos.push_back(msOf([&] { form->undoStep(); }));
        redos.push_back(msOf([&] { form->redoStep(); }));
        form->history()->stack()->clear();

        QWidget window;
        window.setFont(form->font());
        std::vector<QLineEdit *> bare;
        for (int i = 0; i < fields.size(); ++i) {
            auto *edit = new QLineEdit(&window);
            edit->setMaxLength(std::numeric_limits<int>::max());
            bare.push_back(edit);
        }
        floors.push_back(msOf([&] {
            for (int i = 0; i < fields.size(); ++i)
                bare[i]->setText(QString(mebibyte, QLatin1Char(i % 2 ? '1' : '0')));
        }));
    }
    times.reset = median(resets);
    times.undo = median(undos);
    times.redo = median(redos);
    times.floor = median(floors);
    return times;
}

// Bytes of heap the panel holds more after 1000 steps (typing, increments and RESET in turn)
// than before them, and what the history counts it holds.
std::pair<qsizetype, qsizetype> heapAfterThousandSteps()
{
    auto form = shownWindow<TForm1>();
    TEdit *field = form->findChild<TEdit *>("nmeCreg");
    QApplication::processEvents();
    malloc_trim(0);
    const auto before = mallinfo2().uordblks;
    for (int step = 0; step < 1000; ++step) {
        switch (step % 3) {
        case 0:
            field->setFocus(Qt::MouseFocusReason);
            field->end(false);
            press(field, Qt::Key_1, QStringLiteral("1"));
            break;
        case 1:
            form->btnIncBClick(nullptr);
            break;
        default:
            form->RESETClick(nullptr);
        }
    }
    QApplication::processEvents();
    malloc_trim(0);
    const auto after = mallinfo2().uordblks;
    if (form->history()->stack()->count() != 1000)
        std::fprintf(stderr, "%d steps, not 1000\n", form->history()->stack()->count());
    return {qsizetype(after) - qsizetype(before), form->history()->heldBytes()};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    bootstrap(application);
    // "--keystrokes with" or "--keystrokes without": the keystrokes alone, for an instruction
    // count under callgrind, which the machine's noise does not touch.
    if (argc == 3 && qstrcmp(argv[1], "--keystrokes") == 0) {
        auto form = shownWindow<TForm1>();
        if (qstrcmp(argv[2], "without") == 0) {
            for (TEdit *field : fieldsOf(form.get()))
                QObject::disconnect(field, nullptr, form->history(), nullptr);
        }
        keystrokeMs(form.get());
        return 0;
    }

    // In turn, so that both see the same machine; the history cut off from the fields is the
    // panel without it.
    auto with = shownWindow<TForm1>();
    auto without = shownWindow<TForm1>();
    for (TEdit *field : fieldsOf(without.get()))
        QObject::disconnect(field, nullptr, without->history(), nullptr);
    std::vector<double> withMs, withoutMs;
    for (int round = 0; round < 2 * rounds; ++round) {
        // Which goes first changes every round.
        if (round % 2) {
            withoutMs.push_back(keystrokeMs(without.get()));
            withMs.push_back(keystrokeMs(with.get()));
        } else {
            withMs.push_back(keystrokeMs(with.get()));
            withoutMs.push_back(keystrokeMs(without.get()));
        }
    }
    with.reset();
    without.reset();

    const HugeReset huge = hugeReset();
    const auto [heap, held] = heapAfterThousandSteps();
    std::printf("{\"keystroke_with_ms\": %.4f, \"keystroke_without_ms\": %.4f, "
                "\"huge_reset_ms\": %.1f, \"huge_undo_ms\": %.1f, \"huge_redo_ms\": %.1f, \"huge_floor_ms\": %.1f, "
                "\"heap_after_1000_steps\": %lld, \"held_after_1000_steps\": %lld}\n",
                median(withMs), median(withoutMs), huge.reset, huge.undo, huge.redo, huge.floor,
                static_cast<long long>(heap), static_cast<long long>(held));
    return 0;
}
