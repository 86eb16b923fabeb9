#include "Unit1.h"

#include <array>

TForm1 *Form1 = nullptr;

namespace {

struct RegisterField
{
    TEdit *Ui::Form1::*edit;
    int width; // binary digits
};

// In reset order.
constexpr std::array registerFields{
    RegisterField{&Ui::Form1::nmeADDR, 16},
    RegisterField{&Ui::Form1::nmePC, 16},
    RegisterField{&Ui::Form1::nmeDATA, 8},
    RegisterField{&Ui::Form1::nmeACC, 8},
    RegisterField{&Ui::Form1::nmeBreg, 8},
    RegisterField{&Ui::Form1::nmeCreg, 8},
    RegisterField{&Ui::Form1::nmeDreg, 8},
    RegisterField{&Ui::Form1::nmeEreg, 8},
    RegisterField{&Ui::Form1::nmeHreg, 8},
    RegisterField{&Ui::Form1::nmeLreg, 8},
    RegisterField{&Ui::Form1::nmeBCreg, 16},
    RegisterField{&Ui::Form1::nmeDEreg, 16},
    RegisterField{&Ui::Form1::nmeHLreg, 16},
};

} // namespace

TForm1::TForm1(QWidget *parent)
    : TForm(parent)
{
    setupUi(this);
}

void TForm1::Apply_PC_to_AddressClick(TObject *)
{
    nmeADDR->setText(nmePC->text());
}

// The button names the pair, so the pair is what goes to the address lines.
void TForm1::Apply_BC_to_AddressClick(TObject *)
{
    nmeADDR->setText(nmeBCreg->text());
}

void TForm1::RESETClick(TObject *)
{
    for (const auto &field : registerFields)
        (this->*field.edit)->setText(QString(field.width, QLatin1Char('0')));
}

void TForm1::CLEARClick(TObject *)
{
    for (const auto &field : registerFields)
        (this->*field.edit)->setText(QString());
}
