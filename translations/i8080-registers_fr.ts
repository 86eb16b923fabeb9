<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BinaryNumber</name>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>BitUnderCaret</name>
    <message>
        <source>bit %1</source>
        <translation>bit&#x202f;%1</translation>
    </message>
</context>
<context>
    <name>BrokenDisplay</name>
    <message>
        <source>the connection to the display broke (%1)</source>
        <translation>la connexion à l’écran est rompue (%1)</translation>
    </message>
</context>
<context>
    <name>FieldDescription</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Mark beside B Register</source>
        <translation>Marque à côté de B Register</translation>
    </message>
    <message>
        <source>A mark of your own; it changes nothing</source>
        <translation>Une marque pour vous&#x202f;; elle ne change rien</translation>
    </message>
    <message>
        <source>Mark beside D Register</source>
        <translation>Marque à côté de D Register</translation>
    </message>
    <message>
        <source>Mark beside H Register</source>
        <translation>Marque à côté de H Register</translation>
    </message>
    <message>
        <source>Mark beside C Register</source>
        <translation>Marque à côté de C Register</translation>
    </message>
    <message>
        <source>Mark beside E Register</source>
        <translation>Marque à côté de E Register</translation>
    </message>
    <message>
        <source>Mark beside L Register</source>
        <translation>Marque à côté de L Register</translation>
    </message>
    <message>
        <source>Choose register B for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Choisir le registre B pour le bouton Modify. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Choose register D for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Choisir le registre D pour le bouton Modify. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Choose register H for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Choisir le registre H pour le bouton Modify. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Choose register C for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Choisir le registre C pour le bouton Modify. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Choose register E for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Choisir le registre E pour le bouton Modify. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Choose register L for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Choisir le registre L pour le bouton Modify. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Mark beside Accumulator</source>
        <translation>Marque à côté de Accumulator</translation>
    </message>
    <message>
        <source>Mark beside Data Lines</source>
        <translation>Marque à côté de Data Lines</translation>
    </message>
    <message>
        <source>Copy the program counter to the address lines</source>
        <translation>Copier le compteur ordinal sur les lignes d’adresse</translation>
    </message>
    <message>
        <source>Copy the BC register pair to the address lines</source>
        <translation>Copier la paire de registres BC sur les lignes d’adresse</translation>
    </message>
    <message>
        <source>Copy the DE register pair to the address lines</source>
        <translation>Copier la paire de registres DE sur les lignes d’adresse</translation>
    </message>
    <message>
        <source>Copy the HL register pair to the address lines</source>
        <translation>Copier la paire de registres HL sur les lignes d’adresse</translation>
    </message>
    <message>
        <source>Add one to register B. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Ajouter un au registre B. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Add one to register D. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Ajouter un au registre D. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Add one to register H. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Ajouter un au registre H. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Copy the data lines into the register chosen above</source>
        <translation>Copier les lignes de données dans le registre choisi plus haut</translation>
    </message>
    <message>
        <source>Add one to register pair BC. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Ajouter un à la paire de registres BC. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Add one to register pair DE. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Ajouter un à la paire de registres DE. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Add one to register pair HL. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Ajouter un à la paire de registres HL. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Add one to register C. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Ajouter un au registre C. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Add one to register E. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Ajouter un au registre E. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Add one to register L. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Ajouter un au registre L. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Subtract one from register B. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Retrancher un du registre B. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Subtract one from register D. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Retrancher un du registre D. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Subtract one from register H. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Retrancher un du registre H. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Subtract one from register C. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Retrancher un du registre C. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Subtract one from register E. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Retrancher un du registre E. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Subtract one from register L. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Retrancher un du registre L. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Subtract one from register pair BC. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Retrancher un de la paire de registres BC. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Subtract one from register pair DE. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Retrancher un de la paire de registres DE. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Subtract one from register pair HL. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Retrancher un de la paire de registres HL. Ctrl+Tab l’atteint au clavier.</translation>
    </message>
    <message>
        <source>Set every register field back to zeros</source>
        <translation>Remettre chaque champ de registre à zéro</translation>
    </message>
    <message>
        <source>Empty every register field</source>
        <translation>Vider chaque champ de registre</translation>
    </message>
</context>
<context>
    <name>PanelHistory</name>
    <message>
        <source>editing</source>
        <translation>modification</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>saisie</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>collage</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>coupure</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>suppression</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>dépôt</translation>
    </message>
    <message>
        <source>screen reader&apos;s insertion</source>
        <translation>insertion par le lecteur d’écran</translation>
    </message>
    <message>
        <source>screen reader&apos;s deletion</source>
        <translation>suppression par le lecteur d’écran</translation>
    </message>
</context>
<context>
    <name>PanelText</name>
    <message>
        <source>\u takes four hexadecimal digits</source>
        <translation>\u attend quatre chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>séquence d’échappement inconnue \%1</translation>
    </message>
    <message>
        <source>the closing quote is missing</source>
        <translation>le guillemet fermant manque</translation>
    </message>
    <message>
        <source>the text is larger than the history&apos;s bound of %L1 MiB</source>
        <translation>le texte dépasse la limite de l’historique,&#x202f;%L1 Mio</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne&#x202f;%1&#xa0;:&#x202f;%2</translation>
    </message>
    <message>
        <source>no colon after a register&apos;s name</source>
        <translation>pas de deux-points après le nom d’un registre</translation>
    </message>
    <message>
        <source>no register&apos;s name before the colon</source>
        <translation>pas de nom de registre avant les deux-points</translation>
    </message>
    <message>
        <source>the text after %1 is not in double quotes</source>
        <translation>le texte après&#x202f;%1 n’est pas entre guillemets droits</translation>
    </message>
    <message>
        <source>after the closing quote only a comma and the readings may follow</source>
        <translation>après le guillemet fermant ne peuvent suivre qu’une virgule et les lectures</translation>
    </message>
    <message>
        <source>no register named %1</source>
        <translation>aucun registre nommé&#x202f;%1</translation>
    </message>
    <message>
        <source>%1 named twice, first on line %2</source>
        <translation>%1 nommé deux fois, d’abord à la ligne&#x202f;%2</translation>
    </message>
    <message>
        <source>%1 takes at most %L2 characters, not %L3</source>
        <translation>%1 prend au plus&#x202f;%L2 caractères, pas&#x202f;%L3</translation>
    </message>
    <message>
        <source>the text names no register</source>
        <translation>le texte ne nomme aucun registre</translation>
    </message>
</context>
<context>
    <name>RadioButtonAccessible</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur&#x202f;%2</translation>
    </message>
</context>
<context>
    <name>RegisterHint</name>
    <message>
        <source>value %1, hexadecimal %2</source>
        <translation>valeur&#x202f;%1, hexadécimal&#x202f;%2</translation>
    </message>
    <message>
        <source>%1 undoes the last change in the panel; %2 shows this hint.</source>
        <translation>%1 annule la dernière modification du panneau&#x202f;;&#x202f;%2 affiche cette aide.</translation>
    </message>
    <message>
        <source>Typing overwrites; %1 switches to inserting.</source>
        <translation>La saisie remplace&#x202f;;&#x202f;%1 passe à l’insertion.</translation>
    </message>
    <message>
        <source>Typing inserts; %1 switches to overwriting.</source>
        <translation>La saisie insère&#x202f;;&#x202f;%1 passe au remplacement.</translation>
    </message>
    <message>
        <source>Ctrl+click on a digit flips its bit.</source>
        <translation>Ctrl+clic sur un chiffre inverse son bit.</translation>
    </message>
</context>
<context>
    <name>RegisterWords</name>
    <message>
        <source>signed</source>
        <translation>signé</translation>
    </message>
    <message>
        <source>octal</source>
        <translation>octal</translation>
    </message>
    <message>
        <source>split octal</source>
        <translation>octal par octet</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de&#x202f;%2 à&#x202f;%3</translation>
    </message>
    <message>
        <source>, %1 to %2, hexadecimal %3 to %4</source>
        <translation>, de&#x202f;%1 à&#x202f;%2, hexadécimal de&#x202f;%3 à&#x202f;%4</translation>
    </message>
    <message>
        <source>hexadecimal %1, decimal %2</source>
        <translation>hexadécimal&#x202f;%1, décimal&#x202f;%2</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1&#xa0;: vide</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;:&#x202f;%2</translation>
    </message>
    <message>
        <source>%1 bit %2 set, %3, %4</source>
        <translation>%1, bit&#x202f;%2 mis à 1, %3, %4</translation>
    </message>
    <message>
        <source>%1 bit %2 cleared, %3, %4</source>
        <translation>%1, bit&#x202f;%2 mis à 0, %3, %4</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>no display could be opened (%1)</source>
        <translation>aucun écran n’a pu être ouvert (%1)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>A click into it copies it to the address lines.</source>
        <translation>Un clic dans le champ copie le compteur ordinal sur les lignes d’adresse.</translation>
    </message>
    <message>
        <source>%1 has no hint</source>
        <translation>%1 n’a pas d’aide</translation>
    </message>
    <message>
        <source>zoom %L1 %</source>
        <translation>zoom&#x202f;%L1&#x202f;%</translation>
    </message>
    <message>
        <source>%1, the screen has no room for %L2 %</source>
        <translation>%1, l’écran n’a pas de place pour&#x202f;%L2&#x202f;%</translation>
    </message>
    <message>
        <source>%1, the window has no room for %L2 %</source>
        <translation>%1, la fenêtre n’a pas de place pour&#x202f;%L2&#x202f;%</translation>
    </message>
    <message>
        <source>overwrite</source>
        <translation>remplacement</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>insertion</translation>
    </message>
    <message numerus="yes">
        <source>%n registers reset</source>
        <translation>
            <numerusform>%n registre remis à zéro</numerusform>
            <numerusform>%n registres remis à zéro</numerusform>
        </translation>
    </message>
    <message>
        <source>all registers already reset</source>
        <translation>tous les registres déjà à zéro</translation>
    </message>
    <message numerus="yes">
        <source>%n registers cleared</source>
        <translation>
            <numerusform>%n registre vidé</numerusform>
            <numerusform>%n registres vidés</numerusform>
        </translation>
    </message>
    <message>
        <source>all registers already empty</source>
        <translation>tous les registres déjà vides</translation>
    </message>
    <message>
        <source>no register chosen to modify</source>
        <translation>aucun registre choisi à modifier</translation>
    </message>
    <message>
        <source>%1 already %2</source>
        <translation>%1 déjà&#x202f;%2</translation>
    </message>
    <message numerus="yes">
        <source>%n registers changed</source>
        <translation>
            <numerusform>%n registre modifié</numerusform>
            <numerusform>%n registres modifiés</numerusform>
        </translation>
    </message>
    <message>
        <source>all %1</source>
        <translation>tous les&#x202f;%1</translation>
    </message>
    <message>
        <source>undid %1</source>
        <translation>%1 annulé</translation>
    </message>
    <message numerus="yes">
        <source>%n registers back</source>
        <translation>
            <numerusform>%n registre rétabli</numerusform>
            <numerusform>%n registres rétablis</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>rien à annuler</translation>
    </message>
    <message>
        <source>redid %1</source>
        <translation>%1 rétabli</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>rien à rétablir</translation>
    </message>
    <message numerus="yes">
        <source>all %n registers copied</source>
        <translation>
            <numerusform>les&#x202f;%n registres copiés</numerusform>
            <numerusform>les&#x202f;%n registres copiés</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard holds no text</source>
        <translation>le presse-papiers ne contient pas de texte</translation>
    </message>
    <message>
        <source>paste of the panel</source>
        <translation>collage du panneau</translation>
    </message>
    <message numerus="yes">
        <source>%n registers pasted</source>
        <translation>
            <numerusform>%n registre collé</numerusform>
            <numerusform>%n registres collés</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing pasted: the registers already hold these texts</source>
        <translation>rien collé&#xa0;: les registres contiennent déjà ces textes</translation>
    </message>
    <message>
        <source>%1 left as it is: not a binary number of %2 digits</source>
        <translation>%1 laissé tel quel&#xa0;: pas un nombre binaire de&#x202f;%2 chiffres</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>incrémentation</translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation>décrémentation</translation>
    </message>
    <message>
        <source>flip of bit %1</source>
        <translation>inversion du bit&#x202f;%1</translation>
    </message>
</context>
</TS>
