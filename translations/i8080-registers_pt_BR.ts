<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BinaryNumber</name>
    <message>
        <source>space</source>
        <translation>espaço</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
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
        <translation>a conexão com a tela caiu (%1)</translation>
    </message>
</context>
<context>
    <name>FieldDescription</name>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Mark beside B Register</source>
        <translation>Marca ao lado de B Register</translation>
    </message>
    <message>
        <source>A mark of your own; it changes nothing</source>
        <translation>Uma marca sua; ela não muda nada</translation>
    </message>
    <message>
        <source>Mark beside D Register</source>
        <translation>Marca ao lado de D Register</translation>
    </message>
    <message>
        <source>Mark beside H Register</source>
        <translation>Marca ao lado de H Register</translation>
    </message>
    <message>
        <source>Mark beside C Register</source>
        <translation>Marca ao lado de C Register</translation>
    </message>
    <message>
        <source>Mark beside E Register</source>
        <translation>Marca ao lado de E Register</translation>
    </message>
    <message>
        <source>Mark beside L Register</source>
        <translation>Marca ao lado de L Register</translation>
    </message>
    <message>
        <source>Choose register B for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Escolher o registrador B para o botão Modify. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Choose register D for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Escolher o registrador D para o botão Modify. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Choose register H for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Escolher o registrador H para o botão Modify. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Choose register C for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Escolher o registrador C para o botão Modify. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Choose register E for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Escolher o registrador E para o botão Modify. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Choose register L for the Modify button. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Escolher o registrador L para o botão Modify. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Mark beside Accumulator</source>
        <translation>Marca ao lado de Accumulator</translation>
    </message>
    <message>
        <source>Mark beside Data Lines</source>
        <translation>Marca ao lado de Data Lines</translation>
    </message>
    <message>
        <source>Copy the program counter to the address lines</source>
        <translation>Copiar o contador de programa para as linhas de endereço</translation>
    </message>
    <message>
        <source>Copy the BC register pair to the address lines</source>
        <translation>Copiar o par de registradores BC para as linhas de endereço</translation>
    </message>
    <message>
        <source>Copy the DE register pair to the address lines</source>
        <translation>Copiar o par de registradores DE para as linhas de endereço</translation>
    </message>
    <message>
        <source>Copy the HL register pair to the address lines</source>
        <translation>Copiar o par de registradores HL para as linhas de endereço</translation>
    </message>
    <message>
        <source>Add one to register B. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Somar um ao registrador B. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Add one to register D. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Somar um ao registrador D. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Add one to register H. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Somar um ao registrador H. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Copy the data lines into the register chosen above</source>
        <translation>Copiar as linhas de dados para o registrador escolhido acima</translation>
    </message>
    <message>
        <source>Add one to register pair BC. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Somar um ao par de registradores BC. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Add one to register pair DE. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Somar um ao par de registradores DE. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Add one to register pair HL. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Somar um ao par de registradores HL. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Add one to register C. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Somar um ao registrador C. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Add one to register E. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Somar um ao registrador E. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Add one to register L. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Somar um ao registrador L. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register B. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Subtrair um do registrador B. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register D. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Subtrair um do registrador D. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register H. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Subtrair um do registrador H. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register C. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Subtrair um do registrador C. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register E. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Subtrair um do registrador E. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register L. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Subtrair um do registrador L. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register pair BC. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Subtrair um do par de registradores BC. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register pair DE. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Subtrair um do par de registradores DE. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Subtract one from register pair HL. Ctrl+Tab reaches it from the keyboard.</source>
        <translation>Subtrair um do par de registradores HL. Ctrl+Tab o alcança pelo teclado.</translation>
    </message>
    <message>
        <source>Set every register field back to zeros</source>
        <translation>Voltar cada campo de registrador para zeros</translation>
    </message>
    <message>
        <source>Empty every register field</source>
        <translation>Esvaziar cada campo de registrador</translation>
    </message>
</context>
<context>
    <name>PanelHistory</name>
    <message>
        <source>editing</source>
        <translation>edição</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>digitação</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>colagem</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>recorte</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>exclusão</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>soltura</translation>
    </message>
    <message>
        <source>screen reader&apos;s insertion</source>
        <translation>inserção do leitor de tela</translation>
    </message>
    <message>
        <source>screen reader&apos;s deletion</source>
        <translation>exclusão do leitor de tela</translation>
    </message>
</context>
<context>
    <name>PanelText</name>
    <message>
        <source>\u takes four hexadecimal digits</source>
        <translation>\u leva quatro dígitos hexadecimais</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>sequência de escape desconhecida \%1</translation>
    </message>
    <message>
        <source>the closing quote is missing</source>
        <translation>falta a aspa de fechamento</translation>
    </message>
    <message>
        <source>the text is larger than the history&apos;s bound of %L1 MiB</source>
        <translation>o texto passa do limite do histórico de %L1 MiB</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>no colon after a register&apos;s name</source>
        <translation>faltam os dois-pontos depois do nome de um registrador</translation>
    </message>
    <message>
        <source>no register&apos;s name before the colon</source>
        <translation>falta o nome de um registrador antes dos dois-pontos</translation>
    </message>
    <message>
        <source>the text after %1 is not in double quotes</source>
        <translation>o texto depois de %1 não está entre aspas duplas</translation>
    </message>
    <message>
        <source>after the closing quote only a comma and the readings may follow</source>
        <translation>depois da aspa de fechamento só podem vir uma vírgula e as leituras</translation>
    </message>
    <message>
        <source>no register named %1</source>
        <translation>nenhum registrador se chama %1</translation>
    </message>
    <message>
        <source>%1 named twice, first on line %2</source>
        <translation>%1 citado duas vezes, primeiro na linha %2</translation>
    </message>
    <message>
        <source>%1 takes at most %L2 characters, not %L3</source>
        <translation>%1 aceita no máximo %L2 caracteres, não %L3</translation>
    </message>
    <message>
        <source>the text names no register</source>
        <translation>o texto não cita nenhum registrador</translation>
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
        <translation>%1 desfaz a última alteração do painel; %2 mostra esta dica.</translation>
    </message>
    <message>
        <source>Typing overwrites; %1 switches to inserting.</source>
        <translation>A digitação sobrescreve; %1 muda para inserção.</translation>
    </message>
    <message>
        <source>Typing inserts; %1 switches to overwriting.</source>
        <translation>A digitação insere; %1 muda para sobrescrita.</translation>
    </message>
    <message>
        <source>Ctrl+click on a digit flips its bit.</source>
        <translation>Ctrl+clique em um dígito inverte o seu bit.</translation>
    </message>
</context>
<context>
    <name>RegisterWords</name>
    <message>
        <source>signed</source>
        <translation>com sinal</translation>
    </message>
    <message>
        <source>octal</source>
        <translation>octal</translation>
    </message>
    <message>
        <source>split octal</source>
        <translation>octal por byte</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de %2 para %3</translation>
    </message>
    <message>
        <source>, %1 to %2, hexadecimal %3 to %4</source>
        <translation>, de %1 para %2, hexadecimal de %3 para %4</translation>
    </message>
    <message>
        <source>hexadecimal %1, decimal %2</source>
        <translation>hexadecimal %1, decimal %2</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: vazio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 bit %2 set, %3, %4</source>
        <translation>%1 bit %2 ligado, %3, %4</translation>
    </message>
    <message>
        <source>%1 bit %2 cleared, %3, %4</source>
        <translation>%1 bit %2 desligado, %3, %4</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>no display could be opened (%1)</source>
        <translation>nenhuma tela pôde ser aberta (%1)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>A click into it copies it to the address lines.</source>
        <translation>Um clique no campo copia o contador de programa para as linhas de endereço.</translation>
    </message>
    <message>
        <source>%1 has no hint</source>
        <translation>%1 não tem dica</translation>
    </message>
    <message>
        <source>zoom %L1 %</source>
        <translation>zoom %L1%</translation>
    </message>
    <message>
        <source>%1, the screen has no room for %L2 %</source>
        <translation>%1, a tela não tem espaço para %L2%</translation>
    </message>
    <message>
        <source>%1, the window has no room for %L2 %</source>
        <translation>%1, a janela não tem espaço para %L2%</translation>
    </message>
    <message>
        <source>overwrite</source>
        <translation>sobrescrever</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>inserir</translation>
    </message>
    <message numerus="yes">
        <source>%n registers reset</source>
        <translation>
            <numerusform>%n registrador zerado</numerusform>
            <numerusform>%n registradores zerados</numerusform>
        </translation>
    </message>
    <message>
        <source>all registers already reset</source>
        <translation>todos os registradores já estão zerados</translation>
    </message>
    <message numerus="yes">
        <source>%n registers cleared</source>
        <translation>
            <numerusform>%n registrador esvaziado</numerusform>
            <numerusform>%n registradores esvaziados</numerusform>
        </translation>
    </message>
    <message>
        <source>all registers already empty</source>
        <translation>todos os registradores já estão vazios</translation>
    </message>
    <message>
        <source>no register chosen to modify</source>
        <translation>nenhum registrador escolhido para modificar</translation>
    </message>
    <message>
        <source>%1 already %2</source>
        <translation>%1 já vale %2</translation>
    </message>
    <message numerus="yes">
        <source>%n registers changed</source>
        <translation>
            <numerusform>%n registrador alterado</numerusform>
            <numerusform>%n registradores alterados</numerusform>
        </translation>
    </message>
    <message>
        <source>all %1</source>
        <translation>todos: %1</translation>
    </message>
    <message>
        <source>undid %1</source>
        <translation>desfeito: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n registers back</source>
        <translation>
            <numerusform>%n registrador restaurado</numerusform>
            <numerusform>%n registradores restaurados</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nada para desfazer</translation>
    </message>
    <message>
        <source>redid %1</source>
        <translation>refeito: %1</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nada para refazer</translation>
    </message>
    <message numerus="yes">
        <source>all %n registers copied</source>
        <translation>
            <numerusform>os %n registradores copiados</numerusform>
            <numerusform>os %n registradores copiados</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard holds no text</source>
        <translation>a área de transferência não contém texto</translation>
    </message>
    <message>
        <source>paste of the panel</source>
        <translation>colagem do painel</translation>
    </message>
    <message numerus="yes">
        <source>%n registers pasted</source>
        <translation>
            <numerusform>%n registrador colado</numerusform>
            <numerusform>%n registradores colados</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing pasted: the registers already hold these texts</source>
        <translation>nada colado: os registradores já contêm estes textos</translation>
    </message>
    <message>
        <source>%1 left as it is: not a binary number of %2 digits</source>
        <translation>%1 ficou como está: não é um número binário de %2 dígitos</translation>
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
        <translation>inversão do bit %1</translation>
    </message>
</context>
</TS>
