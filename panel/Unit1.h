// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/TForm.h"
#include "controls/TObject.h"
#include "history/PanelHistory.h"
#include "panel/PanelText.h"
#include "ui_Unit1.h"


class Announcer;
class OverwriteTyping;
class PanelZoom;

// The register panel: the address and data lines, the program counter, the accumulator,
// registers B to L and the pairs BC, DE and HL, each a field of binary digits.
class TForm1 : public TForm, private Ui::Form1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    PanelHistory *history() const { return panelHistory; }
    PanelZoom *panelZoom() const { return zoom; }
    // The whole panel as text, a line a field in panel order (PanelText.h): its name, its
    // text quoted and, for binary digits, their value.
    QString panelText() const;
    // The same in words for a screen reader, long texts shortened, an empty one "empty".
    QString spokenPanel() const;

public slots:
    void Apply_PC_to_AddressClick(TObject *Sender);
    void Apply_BC_to_AddressClick(TObject *Sender);
    void RESETClick(TObject *Sender);
    void CLEARClick(TObject *Sender);

    void Apply_DE_to_AddressClick(TObject *Sender);
    void Apply_HL_to_AddressClick(TObject *Sender);
    void ModifyClick(TObject *Sender);

    void btnIncBClick(TObject *Sender);
    void btnIncCClick(TObject *Sender);
    void btnIncDClick(TObject *Sender);
    void btnIncEClick(TObject *Sender);
    void btnIncHClick(TObject *Sender);
    void btnIncLClick(TObject *Sender);
    void btnIncBCClick(TObject *Sender);
    void btnIncDEClick(TObject *Sender);
    void btnIncHLClick(TObject *Sender);
    void btnDecBClick(TObject *Sender);
    void btnDecCClick(TObject *Sender);
    void btnDecDClick(TObject *Sender);
    void btnDecEClick(TObject *Sender);
    void btnDecHClick(TObject *Sender);
    void btnDecLClick(TObject *Sender);
    void btnDecBCClick(TObject *Sender);
    void btnDecDEClick(TObject *Sender);
    void btnDecHLClick(TObject *Sender);

    void undoStep();
    void redoStep();
    void copyReport();
    void readReport();
    void pastePanel();
    void zoomIn();
    void zoomOut();
    void zoomReset();
    // Insert: typing into the fields overwrites, or inserts again.
    void switchTyping();

private:
    void addActions();
    void step(TEdit *field, int delta);
    // Ctrl+click on a digit: that bit turned over, as one step, the caret left at the click.
    void flipBit(TEdit *field, qsizetype digit);
    void copyToAddress(QAbstractButton *button, TEdit *source, bool sayUnchanged = true);
    // Gives fields new texts as one step of the history and tells a screen reader what changed:
    // `many` where it changed several fields (untranslated, with %n for their number), `none`
    // (if any) where it changed nothing.
    void command(const QString &name, const QList<PanelHistory::NewText> &texts, const char *many,
                 const QString &none);
    QString alreadyWords(const TEdit *field, const QString &text) const;
    void announceStep(const QString &done, const StepReport &step, const char *many);
    QString changeWords(const FieldChange &change) const;
    int widthOf(const TEdit *field) const;
    // Tells a screen reader what a command did, without moving the focus.
    void announce(const QString &message);
    // Says and shows, beside the focus, why a command did nothing, with a beep.
    void refuse(const QString &why);

    Announcer *announcer = nullptr;
    PanelHistory *panelHistory = nullptr;
    PanelZoom *zoom = nullptr;
    OverwriteTyping *typing = nullptr;
    // The fields by the names a pasted panel's text may give them, made again where they change.
    FieldNames pasteNames;
    // While the history puts texts and carets back, the caret's moves are no news.
    bool restoringTexts = false;
};

extern TForm1 *Form1;
