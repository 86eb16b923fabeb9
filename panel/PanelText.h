// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The whole panel as text, a line a field, as Ctrl+Shift+C writes it and Ctrl+Shift+V reads it:
//
//   B Register: "00001111", hexadecimal 0F, decimal 15
//   Data Lines: ""
//   C Register: "say \"hi\"\n\\ and go"
//
// A line is a field's name, a colon, a space and the field's text in double quotes; what
// follows the closing quote after a comma (the readings) is for a person and is not read
// back. Inside the quotes a backslash escapes \" \\ \n \r \t, and \uXXXX (four hexadecimal
// digits, one UTF-16 code unit) stands for any other control character, the line and
// paragraph separators, the byte order mark and a surrogate without its pair, which tools
// on the way would drop or take for a line's end. Every other character, beyond the Basic
// Multilingual Plane too, stands as it is. So every text reads back exactly as it was.
// The quoted text is a JSON string as well: a script reads it with any JSON reader, and what
// a JSON writer makes of a text (\b, \f and \/ too) is read back here.
// Reading, blank lines and a carriage return ending a line are passed over.

QString quotedText(const QString &text);
// "B Register: "00001111", hexadecimal 0F", or without the readings where they are empty.
QString panelTextLine(const QString &name, const QString &text, const QString &readings);

// A field as a panel text may name it: by any of its names, in any case.
struct NamedField
{
    QStringList names; // the first is the one said in a refusal
    int limit = 0; // characters at most; 0 for no limit
    friend bool operator==(const NamedField &, const NamedField &) = default;
};

// The fields by their names, in any case: made once for as long as the names stand, as folding
// the case of every name costs more than reading a panel's text.
class FieldNames
{
public:
    explicit FieldNames(const QList<NamedField> &fields = {});
    const QList<NamedField> &fields() const { return named; }
    // The field a line's name names, where one does.
    std::optional<qsizetype> find(const QString &name) const;

private:
    QList<NamedField> named;
    QHash<QString, qsizetype> byFoldedName;
    // Every name as spelt, to the field its folded name finds: a line that spells a name as the
    // panel writes it is found without folding its case, and at the same field.
    QHash<QString, qsizetype> bySpelling;
};

// The texts a panel text gives, field by field (an index into the fields, the new text), in
// the order named; or, where it cannot be taken as a whole, why, in one line, and no texts.
struct PanelTextReading
{
    QList<std::pair<qsizetype, QString>> texts;
    QString refusal;
};

PanelTextReading readPanelText(const QString &panelText, const FieldNames &fields, qsizetype maxBytes);
PanelTextReading readPanelText(const QString &panelText, const QList<NamedField> &fields, qsizetype maxBytes);
