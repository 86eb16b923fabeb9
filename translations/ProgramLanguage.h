// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

// The program's words, and Qt's own (a field's context menu, the standard dialogs), in the
// first language of the user's that the program has a translation for, as Qt reads them from
// the environment: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. Where it has none the program
// speaks English, Qt too, and says nothing of it.
// - Loading needs no application object, so that a message from the platform's start can be
//   said in the user's language; install() hands the words to the application once it exists.
class ProgramLanguage
{
public:
    explicit ProgramLanguage(const QLocale &wanted = QLocale());

    // The language loaded, "de" or "pt_BR"; empty for English.
    QString name() const;
    QString translate(const char *context, const char *sourceText) const;
    // Until this object is destroyed.
    void install();

private:
    QTranslator program;
    QTranslator qt;
};
