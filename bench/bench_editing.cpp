// SPDX-License-Identifier: GPL-3.0-or-later
// A field being typed into and a field left alone, against a stock QLineEdit holding the
// same text: the time from a keystroke to the field repainted, and the CPU an idle focused
// field costs once the caret has stopped blinking. Prints JSON.

#include "controls/TEdit.h"
#include "app/Bootstrap.h"
#include "desktop/CaretBlink.h"
#include "bench/benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

constexpr int keystrokes = 15;
constexpr int idleSeconds = 3;
constexpr int blinkTimeoutMs = 1000; // the program's is ten seconds; what follows it is the same

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A stock line edit, without its 32767-character cut.
struct StockEdit : QLineEdit
{
    StockEdit() { setMaxLength(std::numeric_limits<int>::max()); }
};

void showFocused(QLineEdit *edit, qsizetype size)
{
    edit->setText(QString(size, QLatin1Char('1')));
    edit->resize(105, 21);
    edit->show();
    edit->activateWindow();
    if (!QTest::qWaitForWindowActive(edit))
        std::fprintf(stderr, "the field's window did not become active\n");
    edit->setFocus(Qt::MouseFocusReason);
    edit->end(false);
    QApplication::processEvents();
}

// Milliseconds from a typed character to the field repainted, median of a few.
template<typename Edit>
double keystrokeMs(qsizetype size)
{
    Edit field;
    auto *edit = &field;
    showFocused(edit, size);
    std::vector<double> times;
    for (int i = 0; i < keystrokes; ++i) {
        QElapsedTimer timer;
        timer.start();
        press(edit, Qt::Key_0, QStringLiteral("0"));
        edit->repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
        press(edit, Qt::Key_Backspace, QString());
        edit->repaint();
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// Per cent of a core used by a focused field left alone for longer than the blink timeout.
template<typename Edit>
double idleCpuPercent(qsizetype size)
{
    Edit field;
    auto *edit = &field;
    showFocused(edit, size);
    QTest::qWait(blinkTimeoutMs + 500);
    if (!edit->hasFocus())
        std::fprintf(stderr, "the field lost the focus\n");
    const double before = cpuSeconds();
    QTest::qWait(idleSeconds * 1000);
    const double used = cpuSeconds() - before;
    return 100.0 * used / idleSeconds;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const qsizetype sizes[] = {16, 1 << 16, 1 << 20};

    // The stock field idles first: the program's caret timeout is the whole application's.
    std::vector<double> stockIdle;
    for (const qsizetype size : sizes)
        stockIdle.push_back(idleCpuPercent<StockEdit>(size));

    bootstrap(application);
    CaretBlink::instance()->setTimeout(blinkTimeoutMs);
    std::printf("{\"rows\": [\n");
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        // Side by side, in turn, so that both see the same machine.
        std::vector<double> ours, theirs;
        for (int round = 0; round < 3; ++round) {
            ours.push_back(keystrokeMs<TEdit>(sizes[i]));
            theirs.push_back(keystrokeMs<StockEdit>(sizes[i]));
        }
        std::sort(ours.begin(), ours.end());
        std::sort(theirs.begin(), theirs.end());
        std::printf("%s {\"size\": %lld, \"program_keystroke_ms\": %.3f, \"stock_keystroke_ms\": %.3f, "
                    "\"program_idle_cpu\": %.2f, \"stock_idle_cpu\": %.2f}",
                    i ? ",\n" : "", static_cast<long long>(sizes[i]), ours[1], theirs[1],
                    idleCpuPercent<TEdit>(sizes[i]), stockIdle[i]);
    }
    std::printf("\n]}\n");
    return 0;
}
