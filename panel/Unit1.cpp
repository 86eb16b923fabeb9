// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/Unit1.h"

#include "accessibility/Announcer.h"
#include "accessibility/FocusHint.h"
#include "accessibility/SpokenNames.h"
#include "desktop/WindowPlacement.h"
#include "history/HistoryKeys.h"
#include "history/PanelHistory.h"
#include "panel/BinaryNumber.h"
#include "panel/BitFlipClick.h"
#include "panel/BitUnderCaret.h"
#include "panel/InsertKey.h"
#include "panel/NibbleGroups.h"
#include "panel/OverwriteTyping.h"
#include "panel/PanelText.h"
#include "panel/PanelZoom.h"
#include "panel/RegisterHint.h"
#include "panel/RegisterWords.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QToolTip>

#include <algorithm>
#include <array>

TForm1 *Form1 = nullptr;

namespace {

struct RegisterField
{
    TEdit *Ui::Form1::*edit;
    TLabel *Ui::Form1::*label;
    int width; // binary digits
};

// In reset order.
constexpr std::array registerFields{
    RegisterField{&Ui::Form1::nmeADDR, &Ui::Form1::Address_Lines, 16},
    RegisterField{&Ui::Form1::nmePC, &Ui::Form1::Program_Counter, 16},
    RegisterField{&Ui::Form1::nmeDATA, &Ui::Form1::Data_Lines, 8},
    RegisterField{&Ui::Form1::nmeACC, &Ui::Form1::Accumulator, 8},
    RegisterField{&Ui::Form1::nmeBreg, &Ui::Form1::B_Register, 8},
    RegisterField{&Ui::Form1::nmeCreg, &Ui::Form1::C_Register, 8},
    RegisterField{&Ui::Form1::nmeDreg, &Ui::Form1::D_Register, 8},
    RegisterField{&Ui::Form1::nmeEreg, &Ui::Form1::E_Register, 8},
    RegisterField{&Ui::Form1::nmeHreg, &Ui::Form1::H_Register, 8},
    RegisterField{&Ui::Form1::nmeLreg, &Ui::Form1::L_Register, 8},
    RegisterField{&Ui::Form1::nmeBCreg, &Ui::Form1::BC_Register, 16},
    RegisterField{&Ui::Form1::nmeDEreg, &Ui::Form1::DE_Register, 16},
    RegisterField{&Ui::Form1::nmeHLreg, &Ui::Form1::HL_Register, 16},
};

// Which register the Modify button loads from the data lines.
struct ModifyTarget
{
    TRadioButton *Ui::Form1::*choice;
    TEdit *Ui::Form1::*edit;
};

constexpr std::array modifyTargets{
    ModifyTarget{&Ui::Form1::btnModB, &Ui::Form1::nmeBreg},
    ModifyTarget{&Ui::Form1::btnModC, &Ui::Form1::nmeCreg},
    ModifyTarget{&Ui::Form1::btnModD, &Ui::Form1::nmeDreg},
    ModifyTarget{&Ui::Form1::btnModE, &Ui::Form1::nmeEreg},
    ModifyTarget{&Ui::Form1::btnModH, &Ui::Form1::nmeHreg},
    ModifyTarget{&Ui::Form1::btnModL, &Ui::Form1::nmeLreg},
};

} // namespace

TForm1::TForm1(QWidget *parent)
    : TForm(parent)
{
    setupUi(this);
    nameControlsForSpeech(this);
    QList<TEdit *> fields;
    for (const auto &field : registerFields)
        fields << this->*field.edit;
    typing = new OverwriteTyping(fields, this);
    for (const auto &field : registerFields) {
        const QString note = field.edit == &Ui::Form1::nmePC
            ? tr("A click into it copies it to the address lines.")
            : QString();
        new RegisterHint(this->*field.edit, (this->*field.label)->text(), field.width, note, typing);
        new BitUnderCaret(
            this->*field.edit, field.width, [this](const QString &words) { announce(words); },
            [this] { return restoringTexts; });
        new NibbleGroups(this->*field.edit);
    }
    panelHistory = new PanelHistory(fields, this);
    QHash<TEdit *, int> widths;
    for (const auto &field : registerFields)
        widths.insert(this->*field.edit, field.width);
    new BitFlipClick(widths, [this](TEdit *field, qsizetype digit) { flipBit(field, digit); }, this);
    addActions();
}

// Keys of the whole window, wherever the focus is.
void TForm1::addActions()
{
    const auto withKeys = [](QKeySequence::StandardKey standard, const QList<QKeySequence> &more) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
        for (const QKeySequence &key : more) {
            if (!keys.contains(key))
                keys << key;
        }
        return keys;
    };
    const QList<QKeySequence> redoKeys = withKeys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                                       QKeySequence(Qt::CTRL | Qt::Key_Y)});
    const struct
    {
        QList<QKeySequence> keys;
        void (TForm1::*slot)();
    } windowKeys[] = {
        {QKeySequence::keyBindings(QKeySequence::Undo), &TForm1::undoStep},
        {redoKeys, &TForm1::redoStep},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, &TForm1::copyReport},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)}, &TForm1::readReport},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}, &TForm1::pastePanel},
        // Ctrl+= is Ctrl+Plus without the Shift that most layouts need for the plus.
        {withKeys(QKeySequence::ZoomIn, {QKeySequence(Qt::CTRL | Qt::Key_Equal)}), &TForm1::zoomIn},
        {QKeySequence::keyBindings(QKeySequence::ZoomOut), &TForm1::zoomOut},
        {{QKeySequence(Qt::CTRL | Qt::Key_0)}, &TForm1::zoomReset},
    };
    QList<QAction *> made;
    for (const auto &[keys, slot] : windowKeys) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        made << action;
    }
    // Always on: with nothing to undo, the keys say so.
    QList<TEdit *> fields;
    for (const auto &field : registerFields)
        fields << this->*field.edit;
    new HistoryKeys(fields, panelHistory->stack(), made[0], made[1], this);
    new InsertKey(this, [this] { switchTyping(); });

    auto *hint = new FocusHint(this);
    auto *showHint = new QAction(this);
    showHint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    // Said as well as shown, on one line: Orca speaks a tooltip that appears at F1 alone. A
    // field's hint is said without its rows of bit numbers, which are for the eye.
    connect(showHint, &QAction::triggered, this, [this, hint] {
        if (hint->show()) {
            const auto *fieldHint = focusWidget()->findChild<RegisterHint *>(QString(), Qt::FindDirectChildrenOnly);
            announce(fieldHint ? fieldHint->spokenHint() : QToolTip::text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
        } else if (focusWidget()) {
            announce(tr("%1 has no hint").arg(focusWidget()->accessibleName()));
        }
    });
    addAction(showHint);

    zoom = new PanelZoom(this);
    // A zoom while the window is still being fitted to its place would be undone by the fit.
    connect(zoom, &PanelZoom::sizingWindow, placement(), &WindowPlacement::standAsItIs);
    connect(zoom, &PanelZoom::zoomed, this, [this, hint](int percent, PanelZoom::Room lacking, int refused) {
        hint->follow();
        QString words = tr("zoom %L1 %").arg(percent);
        if (lacking == PanelZoom::Room::OnScreen)
            words = tr("%1, the screen has no room for %L2 %").arg(words).arg(refused);
        else if (lacking == PanelZoom::Room::InWindow)
            words = tr("%1, the window has no room for %L2 %").arg(words).arg(refused);
        announce(words);
    });
}

void TForm1::switchTyping()
{
    typing->toggle();
    announce(typing->isOn() ? tr("overwrite") : tr("insert"));
}

void TForm1::zoomIn()
{
    zoom->zoomIn();
}

void TForm1::zoomOut()
{
    zoom->zoomOut();
}

void TForm1::zoomReset()
{
    zoom->reset();
}

// A click into the program counter mostly places its caret: where it copies nothing new, it
// says nothing either.
void TForm1::Apply_PC_to_AddressClick(TObject *Sender)
{
    copyToAddress(Apply_PC_to_Address, nmePC, Sender != nmePC);
}

// The button names the pair, so the pair is what goes to the address lines.
void TForm1::Apply_BC_to_AddressClick(TObject *)
{
    copyToAddress(Apply_BC_to_Address, nmeBCreg);
}

void TForm1::RESETClick(TObject *)
{
    QList<PanelHistory::NewText> zeros;
    for (const auto &field : registerFields)
        zeros.append({this->*field.edit, QString(field.width, QLatin1Char('0'))});
    command(RESET->accessibleName(), zeros, QT_TR_N_NOOP("%n registers reset"), tr("all registers already reset"));
}

void TForm1::CLEARClick(TObject *)
{
    QList<PanelHistory::NewText> empty;
    for (const auto &field : registerFields)
        empty.append({this->*field.edit, QString()});
    command(CLEAR->accessibleName(), empty, QT_TR_N_NOOP("%n registers cleared"), tr("all registers already empty"));
}

void TForm1::Apply_DE_to_AddressClick(TObject *)
{
    copyToAddress(Apply_DE_to_Address, nmeDEreg);
}

void TForm1::Apply_HL_to_AddressClick(TObject *)
{
    copyToAddress(Apply_HL_to_Address, nmeHLreg);
}

void TForm1::ModifyClick(TObject *)
{
    for (const auto &target : modifyTargets) {
        if ((this->*target.choice)->isChecked()) {
            TEdit *modified = this->*target.edit;
            command(Modify->accessibleName(), {{modified, nmeDATA->text()}}, nullptr,
                    alreadyWords(modified, nmeDATA->text()));
            return;
        }
    }
    QApplication::beep();
    announce(tr("no register chosen to modify"));
}

void TForm1::copyToAddress(QAbstractButton *button, TEdit *source, bool sayUnchanged)
{
    command(button->accessibleName(), {{nmeADDR, source->text()}}, nullptr,
            sayUnchanged ? alreadyWords(nmeADDR, source->text()) : QString());
}

void TForm1::command(const QString &name, const QList<PanelHistory::NewText> &texts, const char *many,
                     const QString &none)
{
    const QList<FieldChange> changes = panelHistory->record(name, texts);
    if (changes.isEmpty()) {
        if (!none.isEmpty())
            announce(none);
    } else {
        announceStep(QString(), StepReport{name, changes}, many);
    }
}

QString TForm1::alreadyWords(const TEdit *field, const QString &text) const
{
    return tr("%1 already %2").arg(field->accessibleName(), spokenText(text));
}

// "B Register 00001111 to 00010000, …" for one field; for several, `many` with their number,
// "all" before it where every field changed; after an undo or redo, what was undone or redone.
void TForm1::announceStep(const QString &done, const StepReport &step, const char *many)
{
    const auto count = step.changes.size();
    QString words;
    if (count == 1)
        words = changeWords(step.changes.front());
    else
        words = tr(many ? many : QT_TR_N_NOOP("%n registers changed"), nullptr, int(count));
    if (done.isEmpty() && count == qsizetype(registerFields.size()))
        words = tr("all %1").arg(words);
    if (!done.isEmpty())
        words = done.arg(step.name) + QStringLiteral(", ") + words;
    announce(words);
}

QString TForm1::changeWords(const FieldChange &change) const
{
    return ::changeWords(change.field->accessibleName(), change.before, change.after, widthOf(change.field));
}

int TForm1::widthOf(const TEdit *field) const
{
    const auto row = std::find_if(registerFields.begin(), registerFields.end(),
                                  [&](const RegisterField &candidate) { return this->*candidate.edit == field; });
    Q_ASSERT(row != registerFields.end());
    return row->width;
}

void TForm1::undoStep()
{
    QScopedValueRollback restoring(restoringTexts, true);
    if (const auto undone = panelHistory->undo())
        announceStep(tr("undid %1"), *undone, QT_TR_N_NOOP("%n registers back"));
    else
        announce(tr("nothing to undo"));
}

void TForm1::redoStep()
{
    QScopedValueRollback restoring(restoringTexts, true);
    if (const auto redone = panelHistory->redo())
        announceStep(tr("redid %1"), *redone, nullptr);
    else
        announce(tr("nothing to redo"));
}

QString TForm1::panelText() const
{
    QString text;
    for (const auto &field : registerFields) {
        const TEdit *edit = this->*field.edit;
        text += panelTextLine(edit->accessibleName(), edit->text(), readings(edit->text(), field.width, false))
            + QLatin1Char('\n');
    }
    return text;
}

QString TForm1::spokenPanel() const
{
    QStringList lines;
    for (const auto &field : registerFields) {
        const TEdit *edit = this->*field.edit;
        lines << stateLine(edit->accessibleName(), edit->text(), field.width, true);
    }
    return lines.join(QStringLiteral("; "));
}

void TForm1::copyReport()
{
    QGuiApplication::clipboard()->setText(panelText());
    announce(tr("all %n registers copied", nullptr, int(registerFields.size())));
}

void TForm1::readReport()
{
    announce(spokenPanel());
}

// A field answers to its spoken name, its caption in the layout and its control's name.
void TForm1::pastePanel()
{
    QList<NamedField> named;
    for (const auto &field : registerFields) {
        const TEdit *edit = this->*field.edit;
        named.append({{edit->accessibleName(), (this->*field.label)->text(), edit->objectName()}, edit->userLimit()});
    }
    if (named != pasteNames.fields())
        pasteNames = FieldNames(named);
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    const PanelTextReading read = clip && clip->hasText()
        ? readPanelText(clip->text(), pasteNames, history()->byteLimit())
        : PanelTextReading{{}, tr("the clipboard holds no text")};
    if (!read.refusal.isEmpty()) {
        refuse(read.refusal);
        return;
    }
    QList<PanelHistory::NewText> texts;
    for (const auto &[index, text] : read.texts)
        texts.append({this->*registerFields[std::size_t(index)].edit, text});
    command(tr("paste of the panel"), texts, QT_TR_N_NOOP("%n registers pasted"),
            tr("nothing pasted: the registers already hold these texts"));
}

// Made at the first announcement, so that a screen reader meets no stray child before.
void TForm1::announce(const QString &message)
{
    if (!announcer) {
        announcer = new Announcer(this);
        announcer->show();
    }
    announcer->announce(message);
}

void TForm1::refuse(const QString &why)
{
    QApplication::beep();
    const QWidget *beside = focusWidget() ? focusWidget() : this;
    QToolTip::showText(beside->mapToGlobal(QPoint(0, beside->height())), why);
    announce(why);
}

void TForm1::step(TEdit *field, int delta)
{
    const int width = widthOf(field);
    const auto stepped = stepBinary(field->text(), width, delta);
    if (!stepped) {
        QApplication::beep();
        announce(tr("%1 left as it is: not a binary number of %2 digits").arg(field->accessibleName()).arg(width));
        return;
    }
    command(delta > 0 ? tr("Increment") : tr("Decrement"), {{field, *stepped}}, nullptr, QString());
}

void TForm1::flipBit(TEdit *field, qsizetype digit)
{
    const int width = widthOf(field);
    const auto flipped = flippedDigit(field->text(), width, digit);
    if (!flipped)
        return;
    const int bit = int(width - 1 - digit);
    {
        // The caret goes back where the click put it, unheard: the flip says the bit.
        QScopedValueRollback restoring(restoringTexts, true);
        const int caret = field->cursorPosition();
        panelHistory->record(tr("flip of bit %1").arg(bit), {{field, *flipped}});
        field->setCursorPosition(caret);
    }
    announce(flipWords(field->accessibleName(), bit, *flipped, width));
}

void TForm1::btnIncBClick(TObject *) { step(nmeBreg, +1); }
void TForm1::btnIncCClick(TObject *) { step(nmeCreg, +1); }
void TForm1::btnIncDClick(TObject *) { step(nmeDreg, +1); }
void TForm1::btnIncEClick(TObject *) { step(nmeEreg, +1); }
void TForm1::btnIncHClick(TObject *) { step(nmeHreg, +1); }
void TForm1::btnIncLClick(TObject *) { step(nmeLreg, +1); }
void TForm1::btnIncBCClick(TObject *) { step(nmeBCreg, +1); }
void TForm1::btnIncDEClick(TObject *) { step(nmeDEreg, +1); }
void TForm1::btnIncHLClick(TObject *) { step(nmeHLreg, +1); }
void TForm1::btnDecBClick(TObject *) { step(nmeBreg, -1); }
void TForm1::btnDecCClick(TObject *) { step(nmeCreg, -1); }
void TForm1::btnDecDClick(TObject *) { step(nmeDreg, -1); }
void TForm1::btnDecEClick(TObject *) { step(nmeEreg, -1); }
void TForm1::btnDecHClick(TObject *) { step(nmeHreg, -1); }
void TForm1::btnDecLClick(TObject *) { step(nmeLreg, -1); }
void TForm1::btnDecBCClick(TObject *) { step(nmeBCreg, -1); }
void TForm1::btnDecDEClick(TObject *) { step(nmeDEreg, -1); }
void TForm1::btnDecHLClick(TObject *) { step(nmeHLreg, -1); }
