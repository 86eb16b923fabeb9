// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Names every control of the window without a name of its own by its caption, and every
// field by its label, as a person would say them: "B_Register" is "B Register".
void nameControlsForSpeech(QWidget *window);
