// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "Announcer.h"
#include "BinaryNumber.h"
#include "RegisterHint.h"
#include "SpokenNames.h"

#include <QApplication>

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
    for (const auto &field : registerFields) {
        const QString note = field.edit == &Ui::Form1::nmePC
            ? tr("A click into it copies it to the address lines.")
            : QString();
        new RegisterHint(this->*field.edit, (this->*field.label)->text(), field.width, note);
    }
}

void TForm1::Apply_PC_to_AddressClick(TObject *)
{
    copyToAddress(nmePC);
}

// The button names the pair, so the pair is what goes to the address lines.
void TForm1::Apply_BC_to_AddressClick(TObject *)
{
    copyToAddress(nmeBCreg);
}

void TForm1::RESETClick(TObject *)
{
    for (const auto &field : registerFields)
        (this->*field.edit)->setText(QString(field.width, QLatin1Char('0')));
    announce(tr("all registers reset"));
}

void TForm1::CLEARClick(TObject *)
{
    for (const auto &field : registerFields)
        (this->*field.edit)->setText(QString());
    announce(tr("all registers cleared"));
}

void TForm1::Apply_DE_to_AddressClick(TObject *)
{
    copyToAddress(nmeDEreg);
}

void TForm1::Apply_HL_to_AddressClick(TObject *)
{
    copyToAddress(nmeHLreg);
}

void TForm1::ModifyClick(TObject *)
{
    for (const auto &target : modifyTargets) {
        if ((this->*target.choice)->isChecked()) {
            (this->*target.edit)->setText(nmeDATA->text());
            announceField(this->*target.edit);
            return;
        }
    }
    QApplication::beep();
    announce(tr("no register chosen to modify"));
}

void TForm1::copyToAddress(TEdit *source)
{
    nmeADDR->setText(source->text());
    announceField(nmeADDR);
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

void TForm1::announceField(TEdit *field)
{
    announce(field->accessibleName() + QLatin1Char(' ')
             + (field->text().isEmpty() ? tr("empty") : field->text()));
}

void TForm1::step(TEdit *field, int delta)
{
    const auto row = std::find_if(registerFields.begin(), registerFields.end(),
                                  [&](const RegisterField &candidate) { return this->*candidate.edit == field; });
    Q_ASSERT(row != registerFields.end());
    if (const auto stepped = stepBinary(field->text(), row->width, delta)) {
        field->setText(*stepped);
        announceField(field);
    } else {
        QApplication::beep();
        announce(tr("%1 left as it is: not a binary number of %2 digits")
                     .arg(field->accessibleName()).arg(row->width));
    }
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
