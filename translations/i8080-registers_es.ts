<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BinaryNumber</name>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>BitUnderCaret</name>
    <message>
        <source>bit %1</source>
        <translation>bit %1</translation>
    </message>
</context>
<context>
    <name>BrokenDisplay</name>
    <message>
        <source>the connection to the display broke (%1)</source>
        <translation>se ha roto la conexión con la pantalla (%1)</translation>
    </message>
</context>
<context>
    <name>FieldDescription</name>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Mark beside B Register</source>
        <translation>Marca junto a B Register</translation>
    </message>
    <message>
        <source>A mark of your own; it changes nothing</source>
        <translation>Una marca para usted; no cambia nada</translation>
    </message>
    <message>
        <source>Mark beside D Register</source>
        <translation>Marca junto a D Register</translation>
    </message>
    <message>
        <source>Mark beside H Register</source>
        <translation>Marca junto a H Register</translation>
    </message>
    <message>
        <source>Mark beside C Register</source>
        <translation>Marca junto a C Register</translation>
    </message>
    <message>
        <source>Mark beside E Register</source>
        <translation>Marca junto a E Register</translation>
    </message>
    <message>
        <source>Mark beside L Register</source>
        <translation>Marca junto a L Register</translation>
    </message>
    <message>
        <source>Choose register B for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Elegir el registro B para el botón Modify. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Choose register D for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Elegir el registro D para el botón Modify. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Choose register H for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Elegir el registro H para el botón Modify. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Choose register C for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Elegir el registro C para el botón Modify. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Choose register E for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Elegir el registro E para el botón Modify. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Choose register L for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Elegir el registro L para el botón Modify. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Mark beside Accumulator</source>
        <translation>Marca junto a Accumulator</translation>
    </message>
    <message>
        <source>Mark beside Data Lines</source>
        <translation>Marca junto a Data Lines</translation>
    </message>
    <message>
        <source>Copy the program counter to the address lines</source>
        <translation>Copiar el contador de programa en las líneas de dirección</translation>
    </message>
    <message>
        <source>Copy the BC register pair to the address lines</source>
        <translation>Copiar el par de registros BC en las líneas de dirección</translation>
    </message>
    <message>
        <source>Copy the DE register pair to the address lines</source>
        <translation>Copiar el par de registros DE en las líneas de dirección</translation>
    </message>
    <message>
        <source>Copy the HL register pair to the address lines</source>
        <translation>Copiar el par de registros HL en las líneas de dirección</translation>
    </message>
    <message>
        <source>Add one to register B. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Sumar uno al registro B. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Add one to register D. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Sumar uno al registro D. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Add one to register H. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Sumar uno al registro H. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Copy the data lines into the register chosen above</source>
        <translation>Copiar las líneas de datos en el registro elegido arriba</translation>
    </message>
    <message>
        <source>Add one to register pair BC. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Sumar uno al par de registros BC. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Add one to register pair DE. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Sumar uno al par de registros DE. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Add one to register pair HL. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Sumar uno al par de registros HL. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Add one to register C. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Sumar uno al registro C. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Add one to register E. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Sumar uno al registro E. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Add one to register L. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Sumar uno al registro L. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register B. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Restar uno al registro B. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register D. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Restar uno al registro D. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register H. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Restar uno al registro H. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register C. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Restar uno al registro C. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register E. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Restar uno al registro E. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register L. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Restar uno al registro L. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register pair BC. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Restar uno al par de registros BC. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register pair DE. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Restar uno al par de registros DE. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register pair HL. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Restar uno al par de registros HL. Ctrl+Tab lo alcanza desde el teclado.</translation>
    </message>
    <message>
        <source>Set every register field back to zeros</source>
        <translation>Volver a poner a ceros cada campo de registro</translation>
    </message>
    <message>
        <source>Empty every register field</source>
        <translation>Vaciar cada campo de registro</translation>
    </message>
</context>
<context>
    <name>PanelHistory</name>
    <message>
        <source>editing</source>
        <translation>edición</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>escritura</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>pegado</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>corte</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>borrado</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>soltado</translation>
    </message>
    <message>
        <source>screen reader&apos;s insertion</source>
        <translation>inserción del lector de pantalla</translation>
    </message>
    <message>
        <source>screen reader&apos;s deletion</source>
        <translation>borrado del lector de pantalla</translation>
    </message>
</context>
<context>
    <name>PanelText</name>
    <message>
        <source>\u takes four hexadecimal digits</source>
        <translation>\u lleva cuatro dígitos hexadecimales</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>secuencia de escape desconocida \%1</translation>
    </message>
    <message>
        <source>the closing quote is missing</source>
        <translation>falta la comilla de cierre</translation>
    </message>
    <message>
        <source>the text is larger than the history&apos;s bound of %L1 MiB</source>
        <translation>el texto supera el límite del historial de %L1 MiB</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>no colon after a register&apos;s name</source>
        <translation>faltan los dos puntos tras el nombre de un registro</translation>
    </message>
    <message>
        <source>no register&apos;s name before the colon</source>
        <translation>falta el nombre de un registro antes de los dos puntos</translation>
    </message>
    <message>
        <source>the text after %1 is not in double quotes</source>
        <translation>el texto tras %1 no está entre comillas dobles</translation>
    </message>
    <message>
        <source>after the closing quote only a comma and the readings may follow</source>
        <translation>tras la comilla de cierre solo pueden seguir una coma y las lecturas</translation>
    </message>
    <message>
        <source>no register named %1</source>
        <translation>ningún registro se llama %1</translation>
    </message>
    <message>
        <source>%1 named twice, first on line %2</source>
        <translation>%1 nombrado dos veces, primero en la línea %2</translation>
    </message>
    <message>
        <source>%1 takes at most %L2 characters, not %L3</source>
        <translation>%1 admite como máximo %L2 caracteres, no %L3</translation>
    </message>
    <message>
        <source>the text names no register</source>
        <translation>el texto no nombra ningún registro</translation>
    </message>
</context>
<context>
    <name>RadioButtonAccessible</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>RegisterHint</name>
    <message>
        <source>value %1, hexadecimal %2</source>
        <translation>valor %1, hexadecimal %2</translation>
    </message>
    <message>
        <source>%1 undoes the last change in the panel; %2 shows this hint.</source>
        <translation>%1 deshace el último cambio del panel; %2 muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Typing overwrites; %1 switches to inserting.</source>
        <translation>Lo escrito sobrescribe; %1 cambia a insertar.</translation>
    </message>
    <message>
        <source>Typing inserts; %1 switches to overwriting.</source>
        <translation>Lo escrito se inserta; %1 cambia a sobrescribir.</translation>
    </message>
    <message>
        <source>Ctrl+click on a digit flips its bit.</source>
        <translation>Ctrl+clic en un dígito invierte su bit.</translation>
    </message>
</context>
<context>
    <name>RegisterWords</name>
    <message>
        <source>signed</source>
        <translation>con signo</translation>
    </message>
    <message>
        <source>octal</source>
        <translation>octal</translation>
    </message>
    <message>
        <source>split octal</source>
        <translation>octal por bytes</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source>, %1 to %2, hexadecimal %3 to %4</source>
        <translation>, de %1 a %2, hexadecimal de %3 a %4</translation>
    </message>
    <message>
        <source>hexadecimal %1, decimal %2</source>
        <translation>hexadecimal %1, decimal %2</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: vacío</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 bit %2 set, %3, %4</source>
        <translation>%1 bit %2 puesto a 1, %3, %4</translation>
    </message>
    <message>
        <source>%1 bit %2 cleared, %3, %4</source>
        <translation>%1 bit %2 puesto a 0, %3, %4</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>no display could be opened (%1)</source>
        <translation>no se ha podido abrir ninguna pantalla (%1)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>A click into it copies it to the address lines.</source>
        <translation>Un clic en el campo copia el contador de programa en las líneas de dirección.</translation>
    </message>
    <message>
        <source>%1 has no hint</source>
        <translation>%1 no tiene ayuda</translation>
    </message>
    <message>
        <source>zoom %L1 %</source>
        <translation>zum %L1 %</translation>
    </message>
    <message>
        <source>%1, the screen has no room for %L2 %</source>
        <translation>%1, la pantalla no tiene sitio para %L2 %</translation>
    </message>
    <message>
        <source>%1, the window has no room for %L2 %</source>
        <translation>%1, la ventana no tiene sitio para %L2 %</translation>
    </message>
    <message>
        <source>overwrite</source>
        <translation>sobrescribir</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>insertar</translation>
    </message>
    <message numerus="yes">
        <source>%n registers reset</source>
        <translation>
            <numerusform>%n registro puesto a cero</numerusform>
            <numerusform>%n registros puestos a cero</numerusform>
        </translation>
    </message>
    <message>
        <source>all registers already reset</source>
        <translation>todos los registros ya están a cero</translation>
    </message>
    <message numerus="yes">
        <source>%n registers cleared</source>
        <translation>
            <numerusform>%n registro vaciado</numerusform>
            <numerusform>%n registros vaciados</numerusform>
        </translation>
    </message>
    <message>
        <source>all registers already empty</source>
        <translation>todos los registros ya están vacíos</translation>
    </message>
    <message>
        <source>no register chosen to modify</source>
        <translation>ningún registro elegido para modificar</translation>
    </message>
    <message>
        <source>%1 already %2</source>
        <translation>%1 ya vale %2</translation>
    </message>
    <message numerus="yes">
        <source>%n registers changed</source>
        <translation>
            <numerusform>%n registro cambiado</numerusform>
            <numerusform>%n registros cambiados</numerusform>
        </translation>
    </message>
    <message>
        <source>all %1</source>
        <translation>todos: %1</translation>
    </message>
    <message>
        <source>undid %1</source>
        <translation>deshecho: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n registers back</source>
        <translation>
            <numerusform>%n registro recuperado</numerusform>
            <numerusform>%n registros recuperados</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nada que deshacer</translation>
    </message>
    <message>
        <source>redid %1</source>
        <translation>rehecho: %1</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nada que rehacer</translation>
    </message>
    <message numerus="yes">
        <source>all %n registers copied</source>
        <translation>
            <numerusform>los %n registros copiados</numerusform>
            <numerusform>los %n registros copiados</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard holds no text</source>
        <translation>el portapapeles no contiene texto</translation>
    </message>
    <message>
        <source>paste of the panel</source>
        <translation>pegado del panel</translation>
    </message>
    <message numerus="yes">
        <source>%n registers pasted</source>
        <translation>
            <numerusform>%n registro pegado</numerusform>
            <numerusform>%n registros pegados</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing pasted: the registers already hold these texts</source>
        <translation>nada pegado: los registros ya contienen estos textos</translation>
    </message>
    <message>
        <source>%1 left as it is: not a binary number of %2 digits</source>
        <translation>%1 queda igual: no es un número binario de %2 dígitos</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>incremento</translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation>decremento</translation>
    </message>
    <message>
        <source>flip of bit %1</source>
        <translation>inversión del bit %1</translation>
    </message>
</context>
</TS>
