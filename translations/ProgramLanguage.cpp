// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/ProgramLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

// Picks the first listed language that is English or has a translation, then loads Qt's words to
// match. Both translators stay empty for English, which makes translate() fall back to the source
// text and install() do nothing.
ProgramLanguage::ProgramLanguage(const QStringList &languages)
{
    for (const QString &language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English)
            return;
        if (program.load(locale, QStringLiteral("i8080-registers"), QStringLiteral("_"),
                         QStringLiteral(":/translations")))
            break;
    }
    // Qt's words only in the program's language, so that no window mixes two.
    if (!program.isEmpty())
        (void)qt.load(QLocale(program.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString ProgramLanguage::name() const
{
    return program.language();
}

QString ProgramLanguage::translate(const char *context, const char *sourceText) const
{
    // QTranslator gives an empty string for a text it doesn't hold, so a gap in a translation
    // shows the English words.
    const QString translated = program.translate(context, sourceText);
    return translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
}

void ProgramLanguage::install()
{
    // Qt asks the translator installed last first, so the program's words come before Qt's own.
    for (QTranslator *words : {&qt, &program}) {
        if (!words->isEmpty())
            QCoreApplication::installTranslator(words);
    }
}
