// SPDX-License-Identifier: GPL-3.0-or-later
// Each command of the panel against its floor: the same number of bare QLineEdit::setText
// calls with the same texts, on the start texts and on 1 KiB, 64 KiB and 1 MiB texts.
#include "app/Bootstrap.h"
#include "panel/Unit1.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The thirteen fields, in reset order, with their widths.
const auto &fields = registerFieldWidths;

// 0 stands for the start texts: each field's zeros.
QString textFor(qsizetype field, qsizetype size)
{
    return size == 0 ? QString(fields[field].second, QLatin1Char('0')) : QString(size, QLatin1Char('1'));
}

struct Command
{
    const char *name;
    void (TForm1::*handler)(TObject *);
    const char *source;      // the field copied from, or nullptr
    const char *destination; // the field written, or nullptr
    bool writesAll;          // RESET and CLEAR write every field
    const char *checked;     // a radio button the command needs checked, or nullptr
};

constexpr std::array<Command, 8> commands{{
    {"Apply_PC", &TForm1::Apply_PC_to_AddressClick, "nmePC", "nmeADDR", false, nullptr},
    {"Apply_BC", &TForm1::Apply_BC_to_AddressClick, "nmeBCreg", "nmeADDR", false, nullptr},
    {"Apply_DE", &TForm1::Apply_DE_to_AddressClick, "nmeDEreg", "nmeADDR", false, nullptr},
    {"Apply_HL", &TForm1::Apply_HL_to_AddressClick, "nmeHLreg", "nmeADDR", false, nullptr},
    {"Modify", &TForm1::ModifyClick, "nmeDATA", "nmeBreg", false, "btnModB"},
    {"RESET", &TForm1::RESETClick, nullptr, nullptr, true, nullptr},
    {"CLEAR", &TForm1::CLEARClick, nullptr, nullptr, true, nullptr},
    {"Increment_B", &TForm1::btnIncBClick, nullptr, "nmeBreg", false, nullptr},
}};

int indexOf(const char *name)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (name && fields[i].first == QLatin1String(name))
            return int(i);
    }
    return -1;
}

// Qt skips a setText of the text a line edit already holds: so before each copy, untimed,
// the field written is emptied, and the copy writes its whole text every time.
void prepare(benchmark::State &state, const Command &command, const std::vector<QLineEdit *> &edits)
{
    if (!command.source)
        return;
    state.PauseTiming();
    edits[indexOf(command.destination)]->setText(QString());
    state.ResumeTiming();
}

void fill(const std::vector<QLineEdit *> &edits, qsizetype size)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (auto *edit = qobject_cast<TEdit *>(edits[i]))
            edit->setText(textFor(i, size));
        else
            edits[i]->setText(textFor(i, size));
    }
}

void runProgram(benchmark::State &state, const Command &command)
{
    const qsizetype size = state.range(0);
    TForm1 form;
    std::vector<QLineEdit *> edits;
    for (const auto &field : fields)
        edits.push_back(form.findChild<TEdit *>(field.first));
    if (command.checked)
        form.findChild<TRadioButton *>(command.checked)->setChecked(true);
    fill(edits, size);
    for (auto _ : state) {
        if (command.writesAll) {
            state.PauseTiming();
            fill(edits, size);
            state.ResumeTiming();
        }
        prepare(state, command, edits);
        (form.*command.handler)(nullptr);
    }
}

// The floor: bare line edits in a window with the panel's font, without QLineEdit's 32767
// limit (which would cut the larger texts), given exactly the texts the command writes.
void runFloor(benchmark::State &state, const Command &command)
{
    const qsizetype size = state.range(0);
    TForm1 panel;
    QWidget window;
    window.setFont(panel.font());
    std::vector<QLineEdit *> edits;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        auto *edit = new QLineEdit(&window);
        edit->setMaxLength(std::numeric_limits<int>::max());
        edits.push_back(edit);
    }
    fill(edits, size);
    const QString sourceText = command.source ? textFor(indexOf(command.source), size) : QString();
    const int destination = indexOf(command.destination);
    const bool resets = command.handler == &TForm1::RESETClick;
    const bool steps = command.handler == &TForm1::btnIncBClick;
    const bool stepsSomething = steps && size == 0;
    int stepped = 0;
    for (auto _ : state) {
        if (command.writesAll) {
            state.PauseTiming();
            fill(edits, size);
            state.ResumeTiming();
            for (qsizetype i = 0; i < fields.size(); ++i)
                edits[i]->setText(resets ? textFor(i, 0) : QString());
        } else if (stepsSomething) {
            edits[destination]->setText(QString::number(++stepped & 0xff, 2).rightJustified(8, QLatin1Char('0')));
        } else if (!steps) {
            prepare(state, command, edits);
            edits[destination]->setText(sourceText);
        }
    }
}

int iterationsFor(qsizetype size, bool writesAll)
{
    if (!writesAll)
        return 0; // let the library choose
    return size >= (1 << 20) ? 3 : size >= (1 << 16) ? 20 : 200;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bootstrap(application);
    for (const auto &command : commands) {
        for (const qsizetype size : {qsizetype(0), qsizetype(1) << 10, qsizetype(1) << 16, qsizetype(1) << 20}) {
            for (const bool floor : {false, true}) {
                const std::string name = std::string(command.name) + (floor ? "/floor" : "/program");
                auto *benchmark = benchmark::RegisterBenchmark(name.c_str(), [&command, floor](benchmark::State &state) {
                    floor ? runFloor(state, command) : runProgram(state, command);
                });
                benchmark->Arg(size)->Unit(benchmark::kMicrosecond);
                if (const int iterations = iterationsFor(size, command.writesAll))
                    benchmark->Iterations(iterations);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
