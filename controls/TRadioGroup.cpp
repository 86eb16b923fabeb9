#include "TRadioGroup.h"

TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
}
