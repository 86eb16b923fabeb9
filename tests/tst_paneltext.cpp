// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/PanelText.h"
#include "tests/testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

using FieldTexts = QList<std::pair<qsizetype, QString>>;

namespace {

// The cast comes before the shift, so the multiples below, such as 64 * mebibyte, are worked out
// in qsizetype and not in int. As a QString's size it counts UTF-16 units, two bytes each.
constexpr qsizetype mebibyte = qsizetype(1) << 20;

// Three fields as the panel names them, the program counter with its limit.
const QList<NamedField> fields{
    {{"B Register", "B_Register", "nmeBreg"}, 0},
    {{"Program Counter", "Program_Counter", "nmePC"}, 16},
    {{"Data Lines", "Data_Lines", "nmeDATA"}, 0},
};

// Every kind of character a field can hold, a mebibyte of them.
QString everyKindOfCharacter()
{
    // QStringLiteral takes its length from the compiler, so the NUL in the middle does not end the
    // string.
    const QString kinds = QStringLiteral("01\n\r\t\"\\ ,:empty\u0000\u001f\u007f\u0085\u2028\u2029\ufeffΩ😀é\u0301");
    QString text;
    while (text.size() < mebibyte)
        text += kinds;
    // Surrogates without their pair, at the ends and in the middle.
    text.prepend(QChar(0xdc00));
    // The loop stops at the first size that is not under a mebibyte, so the text ends up slightly
    // longer than that.
    text.insert(text.size() / 2, QChar(0xd800));
    text.append(QChar(0xd83d));
    return text;
}

} // namespace

class tst_PanelText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every row of every test, not once for the class.
    void init();

    // Qt Test pairs the slots by name: quoted_data() fills the table, then quoted() runs once for
    // each row. Renaming one of a pair without the other parts the test from its rows.
    void quoted_data();
    void quoted();
    void readsBack_data();
    void readsBack();
    void jsonReadsIt_data();
    void jsonReadsIt();
    void read_data();
    void read();
    void refused_data();
    void refused();
};

void tst_PanelText::init()
{
    failOnUnexpectedWarnings();
}

void tst_PanelText::quoted_data()
{
    // The column names must match the variables in QFETCH, and each row must stream its values in
    // the order and types of the columns.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");

    // In the raw strings only what stands between the parentheses counts, so the expected result
    // here is two quote characters and nothing else.
    QTest::newRow("empty") << QString() << R"("")";
    QTest::newRow("the word empty") << "empty" << R"("empty")";
    QTest::newRow("binary digits") << "00001111" << R"("00001111")";
    QTest::newRow("spaces kept") << "  1 0  " << R"("  1 0  ")";
    QTest::newRow("a line break") << "0000\n1111" << R"("0000\n1111")";
    QTest::newRow("a carriage return and a tab") << "a\r\tb" << R"("a\r\tb")";
    QTest::newRow("quotes") << R"("x" said)" << R"("\"x\" said")";
    // The text holds a backslash and the letter n, not a line break. Each backslash is doubled,
    // the last one too, or it would escape the closing quote.
    QTest::newRow("backslashes") << R"(C:\n\)" << R"("C:\\n\\")";
    // The text imitates the end of a quoted text with its readings after it. The escaped inner
    // quote is what keeps the two apart.
    QTest::newRow("readings inside the text") << R"(1", hexadecimal 0F)" << R"("1\", hexadecimal 0F")";
    QTest::newRow("control characters") << QStringView(u"\u0000\u001b\u007f\u0085", 4).toString()
                                        << R"("\u0000\u001B\u007F\u0085")";
    QTest::newRow("line and paragraph separators, byte order mark") << QString::fromUtf16(u"\u2028\u2029\ufeff")
                                                                     << R"("\u2028\u2029\uFEFF")";
    // A complete surrogate pair is one character and stays readable; only halves without their
    // partner, as in the last rows, are escaped.
    QTest::newRow("beyond the basic plane as it is") << "𝄞😀" << "\"𝄞😀\"";
    QTest::newRow("letters as they are") << "Ωé\u0301" << "\"Ωé\u0301\"";
    QTest::newRow("a lone high surrogate") << QString(QChar(0xd834)) + "1" << R"("\uD8341")";
    QTest::newRow("a lone low surrogate") << "1" + QString(QChar(0xdd1e)) << R"("1\uDD1E")";
    // Both halves are there, but a low one followed by a high one makes no character, so each is
    // escaped by itself.
    QTest::newRow("a pair the wrong way round") << QString(QChar(0xdd1e)) + QChar(0xd834) << R"("\uDD1E\uD834")";
}

// One line, whatever the text holds, in a form a person can read.
void tst_PanelText::quoted()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(quotedText(text), quoted);
}

void tst_PanelText::readsBack_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("the word empty") << "empty";
    // The text ends in a backslash, the character that would swallow the closing quote if it were
    // written as it is.
    QTest::newRow("quotes and backslashes") << R"(\"\\"\)";
    // Eight plain characters that look like two escapes. They must come back as those eight, not
    // as A and a line feed.
    QTest::newRow("an escape's letters") << R"(\u0041\n)";
    QTest::newRow("line breaks of every system") << "a\nb\r\nc\rd\n";
    QTest::newRow("a mebibyte of digits") << QString(mebibyte, QLatin1Char('1'));
    QTest::newRow("a mebibyte of every kind of character") << everyKindOfCharacter();
}

// Written on its line and read back, every text is the text it was.
void tst_PanelText::readsBack()
{
    QFETCH(QString, text);
    // The readings are the same for every row, whatever the text, so what is read back can only
    // come from the quotes.
    const QString line = panelTextLine("Data Lines", text, "hexadecimal 00, decimal 0");
    QVERIFY(!line.contains('\n'));
    QVERIFY(!line.contains('\r'));
    const PanelTextReading reading = readPanelText(line + '\n', fields, 64 * mebibyte);
    // The refusal is compared first so that a failure prints its reason. The size comes before
    // front(), which must not be called on an empty list; a failed check leaves the function.
    QCOMPARE(reading.refusal, QString());
    QCOMPARE(reading.texts.size(), 1);
    // The number is the field's position in fields, where Data Lines is the third.
    QCOMPARE(reading.texts.front().first, 2);
    QVERIFY(reading.texts.front().second == text); // not printed: a mebibyte
}

void tst_PanelText::jsonReadsIt_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("quotes and backslashes") << R"(\"\\"\)";
    QTest::newRow("line breaks and tabs") << "a\nb\r\nc\t";
    // The lambda is called on the spot and gives one text of 34 units: 0x00 to 0x1f, which JSON
    // forbids unescaped in a string, then 0x7f and 0x85.
    QTest::newRow("every control character") << [] {
        QString controls;
        for (char16_t unit = 0; unit < 0x20; ++unit)
            controls += QChar(unit);
        return controls + QChar(0x7f) + QChar(0x85);
    }();
    QTest::newRow("separators and the byte order mark") << QString::fromUtf16(u"\u2028\u2029\ufeff");
    QTest::newRow("beyond the basic plane") << "𝄞😀 Ωé\u0301";
}

// What a script's JSON reader makes of a quoted text is the text.
void tst_PanelText::jsonReadsIt()
{
    QFETCH(QString, text);
    // QJsonDocument wants an array or an object at the top, so the quoted text is wrapped in an
    // array of one.
    const QJsonDocument document = QJsonDocument::fromJson(('[' + quotedText(text) + ']').toUtf8());
    QVERIFY(document.isArray());
    QCOMPARE(document.array().at(0).toString(), text);
}

void tst_PanelText::read_data()
{
    QTest::addColumn<QString>("panelText");
    // Each pair is a position in fields and the text read for that field.
    QTest::addColumn<FieldTexts>("texts");

    QTest::newRow("spoken name") << R"(B Register: "00001111")" << FieldTexts{{0, "00001111"}};
    QTest::newRow("caption") << R"(B_Register: "1")" << FieldTexts{{0, "1"}};
    QTest::newRow("control name") << R"(nmeBreg: "1")" << FieldTexts{{0, "1"}};
    QTest::newRow("any case") << R"(b REGISTER: "1")" << FieldTexts{{0, "1"}};
    QTest::newRow("with the readings") << R"(B Register: "00001111", hexadecimal 0F, decimal 15)"
                                       << FieldTexts{{0, "00001111"}};
    // The result keeps the order of the lines, not that of the fields: 2, 1, 0.
    QTest::newRow("any order")
        << "Data Lines: \"1\"\nProgram Counter: \"10\"\nB Register: \"11\"\n"
        << FieldTexts{{2, "1"}, {1, "10"}, {0, "11"}};
    QTest::newRow("some fields") << "Program Counter: \"10\"" << FieldTexts{{1, "10"}};
    QTest::newRow("blank lines and carriage returns")
        << "\r\n  \nB Register: \"1\"\r\n\r\nData Lines: \"0\"\r\n" << FieldTexts{{0, "1"}, {2, "0"}};
    QTest::newRow("spaces round the name and the quotes") << "  B Register :\t\"1\"  , hexadecimal 01  "
                                                          << FieldTexts{{0, "1"}};
    QTest::newRow("no space after the colon") << R"(B Register:"1")" << FieldTexts{{0, "1"}};
    QTest::newRow("empty") << R"(Data Lines: "")" << FieldTexts{{2, ""}};
    QTest::newRow("the word empty") << R"(Data Lines: "empty")" << FieldTexts{{2, "empty"}};
    QTest::newRow("every escape") << R"(Data Lines: "\"\\\n\r\t\u0041\u00e9")"
                                  << FieldTexts{{2, "\"\\\n\r\tAé"}};
    QTest::newRow("what a JSON writer escapes too") << R"(Data Lines: "\b\f\/")" << FieldTexts{{2, "\b\f/"}};
    // Two escapes, each half of a surrogate pair, join into the one character U+1D11E.
    QTest::newRow("a pair escaped") << R"(Data Lines: "\uD834\uDD1E")" << FieldTexts{{2, "𝄞"}};
    QTest::newRow("a colon and a comma in the text") << R"(B Register: "a: b, c")" << FieldTexts{{0, "a: b, c"}};
    QTest::newRow("the program counter at its limit") << R"(Program Counter: "0123456789abcdef")"
                                                      << FieldTexts{{1, "0123456789abcdef"}};
    // Sixteen escapes are 32 characters on the line but 16 in the field, which is just within the
    // limit.
    QTest::newRow("the limit counts escapes as what they stand for")
        << R"(Program Counter: "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n")" << FieldTexts{{1, QString(16, '\n')}};
    // A limit of 0 in fields means that there is none.
    QTest::newRow("no limit elsewhere") << "B Register: \"" + QString(mebibyte, '0') + "\""
                                        << FieldTexts{{0, QString(mebibyte, '0')}};
}

void tst_PanelText::read()
{
    QFETCH(QString, panelText);
    QFETCH(FieldTexts, texts);
    const PanelTextReading reading = readPanelText(panelText, fields, 64 * mebibyte);
    QCOMPARE(reading.refusal, QString());
    QVERIFY(reading.texts == texts);
}

void tst_PanelText::refused_data()
{
    QTest::addColumn<QString>("panelText");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("unknown name") << "B Register: \"1\"\nData Lines: \"\"\nQ: \"1\""
                                  << "line 3: no register named Q";
    // Two names of one field count as the same name, and the message uses the spoken one whichever
    // was written.
    QTest::newRow("a name twice") << "B Register: \"1\"\nnmeBreg: \"0\""
                                  << "line 2: B Register named twice, first on line 1";
    QTest::newRow("lines counted with the blank ones") << "\n\nB Register \"1\"" << "line 3: no colon after a register's name";
    QTest::newRow("no name") << R"(: "1")" << "line 1: no register's name before the colon";
    QTest::newRow("not in quotes") << "B Register: 00001111, hexadecimal 0F"
                                   << "line 1: the text after B Register is not in double quotes";
    QTest::newRow("nothing after the colon") << "B Register:" << "line 1: the text after B Register is not in double quotes";
    QTest::newRow("no closing quote") << R"(B Register: "1)" << "line 1: the closing quote is missing";
    // Lines are split before quotes are matched, so the first line ends with its quote still open
    // and is the one reported.
    QTest::newRow("a line break inside the quotes") << "B Register: \"1\n1\""
                                                    << "line 1: the closing quote is missing";
    // With nothing after the backslash there is no escape to name, so the missing quote is the
    // reason given.
    QTest::newRow("a backslash at the end") << R"(B Register: "1\)" << "line 1: the closing quote is missing";
    QTest::newRow("an unknown escape") << R"(B Register: "\q")" << R"(line 1: unknown escape \q)";
    QTest::newRow("a short code") << R"(B Register: "\u41")" << R"(line 1: \u takes four hexadecimal digits)";
    // +041 has the right length, so counting characters is not enough: each of the four must be a
    // digit.
    QTest::newRow("a code with a sign") << R"(B Register: "\u+041")" << R"(line 1: \u takes four hexadecimal digits)";
    QTest::newRow("something after the quote") << R"(B Register: "1" 0)"
                                               << "line 1: after the closing quote only a comma and the readings may follow";
    QTest::newRow("the program counter over its limit") << R"(Program Counter: "00000000000000000")"
                                                        << "line 1: Program Counter takes at most 16 characters, not 17";
    QTest::newRow("nothing") << QString() << "the text names no register";
    QTest::newRow("blank lines only") << "\n \r\n" << "the text names no register";
    // At two bytes a unit this is 67108866 bytes, two over 64 MiB. The text is all blank lines, so
    // the result also shows that the size is checked before the names are looked for.
    QTest::newRow("larger than the bound") << QString(32 * mebibyte + 1, '\n')
                                           << "the text is larger than the history's bound of 64 MiB";
}

// Refused whole, with the first reason, though lines before it were good.
void tst_PanelText::refused()
{
    QFETCH(QString, panelText);
    QFETCH(QString, refusal);
    const PanelTextReading reading = readPanelText(panelText, fields, 64 * mebibyte);
    QCOMPARE(reading.refusal, refusal);
    QVERIFY(reading.texts.isEmpty());
}

// A QCoreApplication is enough here, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_PanelText)
#include "tst_paneltext.moc"
