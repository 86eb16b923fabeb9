<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BinaryNumber</name>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
</context>
<context>
    <name>BitUnderCaret</name>
    <message>
        <source>bit %1</source>
        <translation>Bit %1</translation>
    </message>
</context>
<context>
    <name>BrokenDisplay</name>
    <message>
        <source>the connection to the display broke (%1)</source>
        <translation>die Verbindung zum Bildschirm ist abgebrochen (%1)</translation>
    </message>
</context>
<context>
    <name>FieldDescription</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Mark beside B Register</source>
        <translation>Markierung neben B Register</translation>
    </message>
    <message>
        <source>A mark of your own; it changes nothing</source>
        <translation>Eine Markierung für Sie selbst; sie ändert nichts</translation>
    </message>
    <message>
        <source>Mark beside D Register</source>
        <translation>Markierung neben D Register</translation>
    </message>
    <message>
        <source>Mark beside H Register</source>
        <translation>Markierung neben H Register</translation>
    </message>
    <message>
        <source>Mark beside C Register</source>
        <translation>Markierung neben C Register</translation>
    </message>
    <message>
        <source>Mark beside E Register</source>
        <translation>Markierung neben E Register</translation>
    </message>
    <message>
        <source>Mark beside L Register</source>
        <translation>Markierung neben L Register</translation>
    </message>
    <message>
        <source>Choose register B for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Register B für die Schaltfläche Modify wählen. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Choose register D for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Register D für die Schaltfläche Modify wählen. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Choose register H for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Register H für die Schaltfläche Modify wählen. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Choose register C for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Register C für die Schaltfläche Modify wählen. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Choose register E for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Register E für die Schaltfläche Modify wählen. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Choose register L for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Register L für die Schaltfläche Modify wählen. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Mark beside Accumulator</source>
        <translation>Markierung neben Accumulator</translation>
    </message>
    <message>
        <source>Mark beside Data Lines</source>
        <translation>Markierung neben Data Lines</translation>
    </message>
    <message>
        <source>Copy the program counter to the address lines</source>
        <translation>Den Befehlszähler auf die Adressleitungen kopieren</translation>
    </message>
    <message>
        <source>Copy the BC register pair to the address lines</source>
        <translation>Das Registerpaar BC auf die Adressleitungen kopieren</translation>
    </message>
    <message>
        <source>Copy the DE register pair to the address lines</source>
        <translation>Das Registerpaar DE auf die Adressleitungen kopieren</translation>
    </message>
    <message>
        <source>Copy the HL register pair to the address lines</source>
        <translation>Das Registerpaar HL auf die Adressleitungen kopieren</translation>
    </message>
    <message>
        <source>Add one to register B. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins zu Register B addieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Add one to register D. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins zu Register D addieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Add one to register H. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins zu Register H addieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Copy the data lines into the register chosen above</source>
        <translation>Die Datenleitungen in das oben gewählte Register kopieren</translation>
    </message>
    <message>
        <source>Add one to register pair BC. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins zum Registerpaar BC addieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Add one to register pair DE. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins zum Registerpaar DE addieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Add one to register pair HL. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins zum Registerpaar HL addieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Add one to register C. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins zu Register C addieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Add one to register E. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins zu Register E addieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Add one to register L. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins zu Register L addieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Subtract one from register B. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins von Register B subtrahieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Subtract one from register D. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins von Register D subtrahieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Subtract one from register H. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins von Register H subtrahieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Subtract one from register C. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins von Register C subtrahieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Subtract one from register E. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins von Register E subtrahieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Subtract one from register L. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins von Register L subtrahieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Subtract one from register pair BC. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins vom Registerpaar BC subtrahieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Subtract one from register pair DE. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins vom Registerpaar DE subtrahieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Subtract one from register pair HL. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Eins vom Registerpaar HL subtrahieren. Strg+Tab erreicht es mit der Tastatur.</translation>
    </message>
    <message>
        <source>Set every register field back to zeros</source>
        <translation>Jedes Registerfeld auf Nullen zurücksetzen</translation>
    </message>
    <message>
        <source>Empty every register field</source>
        <translation>Jedes Registerfeld leeren</translation>
    </message>
</context>
<context>
    <name>PanelHistory</name>
    <message>
        <source>editing</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>screen reader&apos;s insertion</source>
        <translation>Einfügung durch den Bildschirmleser</translation>
    </message>
    <message>
        <source>screen reader&apos;s deletion</source>
        <translation>Löschung durch den Bildschirmleser</translation>
    </message>
</context>
<context>
    <name>PanelText</name>
    <message>
        <source>\u takes four hexadecimal digits</source>
        <translation>\u verlangt vier hexadezimale Ziffern</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>unbekannte Escape-Sequenz \%1</translation>
    </message>
    <message>
        <source>the closing quote is missing</source>
        <translation>das schließende Anführungszeichen fehlt</translation>
    </message>
    <message>
        <source>the text is larger than the history&apos;s bound of %L1 MiB</source>
        <translation>der Text ist größer als die Grenze des Verlaufs von %L1 MiB</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>no colon after a register&apos;s name</source>
        <translation>kein Doppelpunkt nach dem Namen eines Registers</translation>
    </message>
    <message>
        <source>no register&apos;s name before the colon</source>
        <translation>kein Registername vor dem Doppelpunkt</translation>
    </message>
    <message>
        <source>the text after %1 is not in double quotes</source>
        <translation>der Text nach %1 steht nicht in doppelten Anführungszeichen</translation>
    </message>
    <message>
        <source>after the closing quote only a comma and the readings may follow</source>
        <translation>nach dem schließenden Anführungszeichen dürfen nur ein Komma und die Lesarten folgen</translation>
    </message>
    <message>
        <source>no register named %1</source>
        <translation>kein Register namens %1</translation>
    </message>
    <message>
        <source>%1 named twice, first on line %2</source>
        <translation>%1 zweimal genannt, zuerst in Zeile %2</translation>
    </message>
    <message>
        <source>%1 takes at most %L2 characters, not %L3</source>
        <translation>%1 nimmt höchstens %L2 Zeichen auf, nicht %L3</translation>
    </message>
    <message>
        <source>the text names no register</source>
        <translation>der Text nennt kein Register</translation>
    </message>
</context>
<context>
    <name>RadioButtonAccessible</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>RegisterHint</name>
    <message>
        <source>value %1, hexadecimal %2</source>
        <translation>Wert %1, hexadezimal %2</translation>
    </message>
    <message>
        <source>%1 undoes the last change in the panel; %2 shows this hint.</source>
        <translation>%1 macht die letzte Änderung in der Registertafel rückgängig; %2 zeigt diesen Hinweis.</translation>
    </message>
    <message>
        <source>Typing overwrites; %1 switches to inserting.</source>
        <translation>Eingaben überschreiben; %1 schaltet auf Einfügen um.</translation>
    </message>
    <message>
        <source>Typing inserts; %1 switches to overwriting.</source>
        <translation>Eingaben werden eingefügt; %1 schaltet auf Überschreiben um.</translation>
    </message>
    <message>
        <source>Ctrl+click on a digit flips its bit.</source>
        <translation>Strg+Klick auf eine Ziffer schaltet ihr Bit um.</translation>
    </message>
</context>
<context>
    <name>RegisterWords</name>
    <message>
        <source>signed</source>
        <translation>vorzeichenbehaftet</translation>
    </message>
    <message>
        <source>octal</source>
        <translation>oktal</translation>
    </message>
    <message>
        <source>split octal</source>
        <translation>byteweise oktal</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 von %2 auf %3</translation>
    </message>
    <message>
        <source>, %1 to %2, hexadecimal %3 to %4</source>
        <translation>, von %1 auf %2, hexadezimal von %3 auf %4</translation>
    </message>
    <message>
        <source>hexadecimal %1, decimal %2</source>
        <translation>hexadezimal %1, dezimal %2</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: leer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 bit %2 set, %3, %4</source>
        <translation>%1 Bit %2 gesetzt, %3, %4</translation>
    </message>
    <message>
        <source>%1 bit %2 cleared, %3, %4</source>
        <translation>%1 Bit %2 gelöscht, %3, %4</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>no display could be opened (%1)</source>
        <translation>kein Bildschirm ließ sich öffnen (%1)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>A click into it copies it to the address lines.</source>
        <translation>Ein Klick in das Feld kopiert den Befehlszähler auf die Adressleitungen.</translation>
    </message>
    <message>
        <source>%1 has no hint</source>
        <translation>%1 hat keinen Hinweis</translation>
    </message>
    <message>
        <source>zoom %L1 %</source>
        <translation>Zoom %L1 %</translation>
    </message>
    <message>
        <source>%1, the screen has no room for %L2 %</source>
        <translation>%1, der Bildschirm hat keinen Platz für %L2 %</translation>
    </message>
    <message>
        <source>%1, the window has no room for %L2 %</source>
        <translation>%1, das Fenster hat keinen Platz für %L2 %</translation>
    </message>
    <message>
        <source>overwrite</source>
        <translation>überschreiben</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>einfügen</translation>
    </message>
    <message numerus="yes">
        <source>%n registers reset</source>
        <translation>
            <numerusform>%n Register zurückgesetzt</numerusform>
            <numerusform>%n Register zurückgesetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>all registers already reset</source>
        <translation>alle Register schon zurückgesetzt</translation>
    </message>
    <message numerus="yes">
        <source>%n registers cleared</source>
        <translation>
            <numerusform>%n Register geleert</numerusform>
            <numerusform>%n Register geleert</numerusform>
        </translation>
    </message>
    <message>
        <source>all registers already empty</source>
        <translation>alle Register schon leer</translation>
    </message>
    <message>
        <source>no register chosen to modify</source>
        <translation>kein Register zum Ändern gewählt</translation>
    </message>
    <message>
        <source>%1 already %2</source>
        <translation>%1 schon %2</translation>
    </message>
    <message numerus="yes">
        <source>%n registers changed</source>
        <translation>
            <numerusform>%n Register geändert</numerusform>
            <numerusform>%n Register geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>all %1</source>
        <translation>alle %1</translation>
    </message>
    <message>
        <source>undid %1</source>
        <translation>%1 rückgängig gemacht</translation>
    </message>
    <message numerus="yes">
        <source>%n registers back</source>
        <translation>
            <numerusform>%n Register wiederhergestellt</numerusform>
            <numerusform>%n Register wiederhergestellt</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>redid %1</source>
        <translation>%1 wiederholt</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nichts zu wiederholen</translation>
    </message>
    <message numerus="yes">
        <source>all %n registers copied</source>
        <translation>
            <numerusform>alle %n Register kopiert</numerusform>
            <numerusform>alle %n Register kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard holds no text</source>
        <translation>die Zwischenablage enthält keinen Text</translation>
    </message>
    <message>
        <source>paste of the panel</source>
        <translation>Einfügen der Registertafel</translation>
    </message>
    <message numerus="yes">
        <source>%n registers pasted</source>
        <translation>
            <numerusform>%n Register eingefügt</numerusform>
            <numerusform>%n Register eingefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing pasted: the registers already hold these texts</source>
        <translation>nichts eingefügt: die Register enthalten diese Texte schon</translation>
    </message>
    <message>
        <source>%1 left as it is: not a binary number of %2 digits</source>
        <translation>%1 bleibt unverändert: keine Binärzahl mit %2 Stellen</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Inkrementieren</translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation>Dekrementieren</translation>
    </message>
    <message>
        <source>flip of bit %1</source>
        <translation>Umschalten von Bit %1</translation>
    </message>
</context>
</TS>
