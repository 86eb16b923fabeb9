// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

// The program's words, and Qt's own (a field's context menu, the standard dialogs), in the
// first of the user's languages that the program speaks, in the order Qt reads them from the
// environment: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. English, the language the program
// is written in, counts among them: "en:de" is English. Where it speaks none of them, the
// program speaks English, Qt too, and says nothing of it.
// - Loading needs no application object, so that a message from the platform's start can be
//   said in the user's language; install() hands the words to the application once it exists.
class ProgramLanguage
{
public:
    explicit ProgramLanguage(const QStringList &languages = QLocale().uiLanguages());

    // The language loaded, "de_DE" or "pt_BR"; empty for English.
    QString name() const;
    QString translate(const char *context, const char *sourceText) const;
    // Until this object is destroyed.
    void install();

private:
    QTranslator program;
    QTranslator qt;
};
