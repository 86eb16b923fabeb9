// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TForm.h"
#include "TObject.h"
#include "ui_Unit1.h"

class Announcer;

// The register panel: the address and data lines, the program counter, the accumulator,
// registers B to L and the pairs BC, DE and HL, each a field of binary digits.
class TForm1 : public TForm, private Ui::Form1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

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

private:
    void step(TEdit *field, int delta);
    void copyToAddress(TEdit *source);
    // Tells a screen reader what a command did, without moving the focus.
    void announce(const QString &message);
    void announceField(TEdit *field);

    Announcer *announcer = nullptr;
};

extern TForm1 *Form1;
