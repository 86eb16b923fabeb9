#pragma once

#include "TForm.h"
#include "TObject.h"
#include "ui_Unit1.h"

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
};

extern TForm1 *Form1;
