<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Batch</name>
    <message numerus="yes">
        <source>interrupted after %n card(s)</source>
        <translation>
            <numerusform>interrompido após %n cartão</numerusform>
            <numerusform>interrompido após %n cartões</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>interrupted after %n of %1 cards</source>
        <translation>
            <numerusform>interrompido após %n de %1 cartões</numerusform>
            <numerusform>interrompido após %n de %1 cartões</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the cards written are whole. Run the batch again to paint the rest: cards already there are skipped unless --force is given.</source>
        <translation>%1; os cartões gravados estão completos. Execute o lote de novo para pintar o resto: os cartões que já existem são ignorados, a menos que se use --force.</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>está num sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>it is not writable (%1)</source>
        <translation>não é gravável (%1)</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>it cannot be made, as the file system is read-only</source>
        <translation>não pode ser criada, pois o sistema de arquivos é somente leitura</translation>
    </message>
    <message>
        <source>it cannot be made, as the folder above it does not exist</source>
        <translation>não pode ser criada, pois a pasta acima dela não existe</translation>
    </message>
    <message>
        <source>it cannot be made (%1)</source>
        <translation>não pode ser criada (%1)</translation>
    </message>
    <message>
        <source>cannot write the cards into %1: %2; give another with --out</source>
        <translation>não é possível gravar os cartões em %1: %2; indique outra com --out</translation>
    </message>
    <message>
        <source>%1 is in the way and is no card file; move it away, or --force replaces it</source>
        <translation>%1 está no caminho e não é um arquivo de cartão; mova-o para outro lugar, ou --force o substitui</translation>
    </message>
    <message>
        <source>cannot read the batch file %1: %2</source>
        <translation>não é possível ler o arquivo de lote %1: %2</translation>
    </message>
    <message>
        <source>the batch file %1 could not be read to its end: %2</source>
        <translation>não foi possível ler o arquivo de lote %1 até o fim: %2</translation>
    </message>
</context>
<context>
    <name>BatchFile</name>
    <message>
        <source>a quoted field is not closed; end it with &quot;</source>
        <translation>um campo entre aspas não está fechado; termine-o com &quot;</translation>
    </message>
    <message>
        <source>text after a closing quote; put the whole field in quotes</source>
        <translation>texto depois das aspas de fechamento; coloque o campo inteiro entre aspas</translation>
    </message>
    <message>
        <source>more fields than the header names; put a field with commas in quotes</source>
        <translation>mais campos do que o cabeçalho nomeia; coloque entre aspas um campo com vírgulas</translation>
    </message>
    <message>
        <source>longer than %1 bytes; put a shorter message in it</source>
        <translation>mais longo que %1 bytes; coloque nele uma mensagem mais curta</translation>
    </message>
    <message>
        <source>more than two TABs; a line is FRIEND, FRIEND&lt;TAB&gt;YOURS or FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS</source>
        <translation>mais de dois TABs; uma linha é FRIEND, FRIEND&lt;TAB&gt;YOURS ou FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS</translation>
    </message>
    <message>
        <source>longer than %1 bytes; a line is FRIEND or FRIEND&lt;TAB&gt;YOURS</source>
        <translation>mais longa que %1 bytes; uma linha é FRIEND ou FRIEND&lt;TAB&gt;YOURS</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 cards  %2 cards/s</source>
        <translation>%1 cartões  %2 cartões/s</translation>
    </message>
    <message>
        <source>%1/%2  %3 cards/s  %4 left</source>
        <translation>%1/%2  %3 cartões/s  faltam %4</translation>
    </message>
</context>
<context>
    <name>BatchSend</name>
    <message>
        <source>would send %1, skipped %2 (already sent), failed %3, unknown %4</source>
        <translation>enviaria %1, ignorados %2 (já enviados), com falha %3, desconhecidos %4</translation>
    </message>
    <message>
        <source>sent %1, skipped %2 (already sent), failed %3, unknown %4</source>
        <translation>enviados %1, ignorados %2 (já enviados), com falha %3, desconhecidos %4</translation>
    </message>
    <message>
        <source>%1 (listed above)</source>
        <translation>%1 (listados acima)</translation>
    </message>
    <message>
        <source>dry run: %1</source>
        <translation>simulação: %1</translation>
    </message>
    <message>
        <source>to %1: %2</source>
        <translation>para %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n of them not tried: the batch stopped)</source>
        <translation>
            <numerusform>%1 (%n deles não tentado: o lote parou)</numerusform>
            <numerusform>%1 (%n deles não tentados: o lote parou)</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1</source>
        <translation>interrompido: %1</translation>
    </message>
    <message>
        <source>%1; not sent</source>
        <translation>%1; não enviado</translation>
    </message>
    <message>
        <source>no e-mail address; give one after a second TAB (FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS) or in the address column</source>
        <translation>nenhum endereço de e-mail; informe um depois de um segundo TAB (FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS) ou na coluna de endereços</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one e-mail address; write one address such as mary@example.com</source>
        <translation>&quot;%1&quot; não é um único endereço de e-mail; escreva um só endereço, como mary@example.com</translation>
    </message>
    <message>
        <source>cannot read the card %1: %2; not sent</source>
        <translation>não é possível ler o cartão %1: %2; não enviado</translation>
    </message>
    <message>
        <source>%1: may have been delivered by an earlier run; not sent again without --resend-unknown</source>
        <translation>%1: pode ter sido entregue por uma execução anterior; não reenviado sem --resend-unknown</translation>
    </message>
    <message>
        <source>%1: the same card to the same address as line %2; not sent twice</source>
        <translation>%1: o mesmo cartão para o mesmo endereço da linha %2; não enviado duas vezes</translation>
    </message>
    <message>
        <source>the mail server %1 did not answer within %2 s</source>
        <translation>o servidor de e-mail %1 não respondeu em %2 s</translation>
    </message>
    <message>
        <source>the connection to the mail server %1 broke (%2)</source>
        <translation>a conexão com o servidor de e-mail %1 caiu (%2)</translation>
    </message>
    <message>
        <source>%1: may have been delivered: %2 once the whole message had gone out; not sent again without --resend-unknown</source>
        <translation>%1: pode ter sido entregue: %2 depois que a mensagem inteira já tinha saído; não reenviado sem --resend-unknown</translation>
    </message>
    <message>
        <source>the mail server refused it: %1</source>
        <translation>o servidor de e-mail o recusou: %1</translation>
    </message>
    <message>
        <source>%1: not sent: %2</source>
        <translation>%1: não enviado: %2</translation>
    </message>
    <message>
        <source>cannot look for the other journals of sent mail: %1</source>
        <translation>não é possível procurar os outros registros de envios: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>%1: %2 to %3 (card to be painted), message: %4</source>
        <translation>%1: %2 para %3 (cartão a pintar), mensagem: %4</translation>
    </message>
    <message>
        <source>%1: %2 to %3, message: %4</source>
        <translation>%1: %2 para %3, mensagem: %4</translation>
    </message>
    <message>
        <source>%1/%2  sent %3  failed %4  %5 left</source>
        <translation>%1/%2  enviados %3  falhas %4  faltam %5</translation>
    </message>
    <message>
        <source>--send needs a mail server: no smtp/host is set in %1. Set smtp/host (and smtp/from, smtp/user) there, as %2 shows; nothing was sent.</source>
        <translation>--send precisa de um servidor de e-mail: nenhum smtp/host está definido em %1. Defina ali smtp/host (e smtp/from, smtp/user), como %2 mostra; nada foi enviado.</translation>
    </message>
    <message>
        <source>interrupted while reading the batch file; nothing was sent</source>
        <translation>interrompido durante a leitura do arquivo de lote; nada foi enviado</translation>
    </message>
    <message>
        <source>interrupted; every message the server accepted is in the journal %1. Run the same command again to send the rest.</source>
        <translation>interrompido; cada mensagem que o servidor aceitou está no registro %1. Execute o mesmo comando de novo para enviar o resto.</translation>
    </message>
    <message>
        <source>cannot keep the journal of sent mail %1: %2; stopped, so that nothing is sent twice</source>
        <translation>não é possível manter o registro de envios %1: %2; parado, para que nada seja enviado duas vezes</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 skipped, %n written to %2 in %3 s, %4 cards/s</source>
        <translation>
            <numerusform>%1 ignorados, %n gravado em %2 em %3 s, %4 cartões/s</numerusform>
            <numerusform>%1 ignorados, %n gravados em %2 em %3 s, %4 cartões/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) written to %1 in %2 s, %3 cards/s</source>
        <translation>
            <numerusform>%n cartão gravado em %1 em %2 s, %3 cartões/s</numerusform>
            <numerusform>%n cartões gravados em %1 em %2 s, %3 cartões/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n line(s) failed</source>
        <translation>
            <numerusform>; %n linha falhou</numerusform>
            <numerusform>; %n linhas falharam</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>the two names together are longer than %1 characters; shorten them</source>
        <translation>os dois nomes juntos têm mais de %1 caracteres; encurte-os</translation>
    </message>
    <message>
        <source>not UTF-8 text; save the file as UTF-8</source>
        <translation>não é texto UTF-8; salve o arquivo como UTF-8</translation>
    </message>
</context>
<context>
    <name>CardSettings</name>
    <message>
        <source>the setting card/year in %1 is &quot;%2&quot;, not a year from %3 to %4. Correct it or leave it empty for the coming New Year.</source>
        <translation>a configuração card/year em %1 é &quot;%2&quot;, não um ano de %3 a %4. Corrija-a ou deixe-a vazia para o próximo Ano Novo.</translation>
    </message>
    <message>
        <source>the setting card/language in %1 is &quot;%2&quot;, not a language of the card&apos;s greeting. Choose one of %3, or leave it empty for English.</source>
        <translation>a configuração card/language em %1 é &quot;%2&quot;, não um idioma dos votos do cartão. Escolha um de %3, ou deixe-a vazia para inglês.</translation>
    </message>
    <message>
        <source>The setting card/language is &quot;%1&quot;, not a language of the card&apos;s greeting. This card greets in English. Choose one of %2, or leave it empty for English.</source>
        <translation>A configuração card/language é &quot;%1&quot;, não um idioma dos votos do cartão. Este cartão deseja os votos em inglês. Escolha um de %2, ou deixe-a vazia para inglês.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>there is no desktop clipboard to put the card on.</source>
        <translation>não há uma área de transferência da área de trabalho onde colocar o cartão.</translation>
    </message>
    <message>
        <source>the desktop&apos;s clipboard did not take the picture.</source>
        <translation>a área de transferência da área de trabalho não aceitou a imagem.</translation>
    </message>
    <message>
        <source>this build of Lumigram has no clipboard support. Save the card to a file instead.</source>
        <translation>esta versão do Lumigram não tem suporte à área de transferência. Salve o cartão em um arquivo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>also write the six canvases as DIR/Picture1-6.bmp</source>
        <translation>grava também as seis telas como DIR/Picture1-6.bmp</translation>
    </message>
    <message>
        <source>print the seed of the two names and exit</source>
        <translation>mostra a semente dos dois nomes e sai</translation>
    </message>
    <message>
        <source>write the painting as a film: FILE.mp4 or FILE.webp</source>
        <translation>grava a pintura como filme: FILE.mp4 ou FILE.webp</translation>
    </message>
    <message>
        <source>a card for each line of FILE (TAB-separated or CSV)</source>
        <translation>um cartão para cada linha de FILE (separada por TAB ou CSV)</translation>
    </message>
    <message>
        <source>YOURS for lines without a TAB (default empty)</source>
        <translation>YOURS para linhas sem TAB (vazio por padrão)</translation>
    </message>
    <message>
        <source>write the cards into DIR (default the output folder)</source>
        <translation>grava os cartões em DIR (por padrão a pasta de saída)</translation>
    </message>
    <message>
        <source>png (default), bmp, or a film: mp4, webp</source>
        <translation>png (padrão), bmp ou um filme: mp4, webp</translation>
    </message>
    <message>
        <source>paint again the cards that are already there</source>
        <translation>pinta de novo os cartões que já existem</translation>
    </message>
    <message>
        <source>paint N cards at once (default one per core)</source>
        <translation>pinta N cartões de uma vez (por padrão um por núcleo)</translation>
    </message>
    <message>
        <source>mail each card to its line&apos;s address (SMTP)</source>
        <translation>envia cada cartão ao endereço da sua linha (SMTP)</translation>
    </message>
    <message>
        <source>with --send: show what would be sent; send nothing</source>
        <translation>com --send: mostra o que seria enviado; não envia nada</translation>
    </message>
    <message>
        <source>with --send: the text for lines without a message</source>
        <translation>com --send: o texto para linhas sem mensagem</translation>
    </message>
    <message>
        <source>with --send: send again what may have arrived</source>
        <translation>com --send: envia de novo o que pode ter chegado</translation>
    </message>
    <message>
        <source>the New Year to greet (default: the coming one)</source>
        <translation>o Ano Novo a saudar (por padrão o próximo)</translation>
    </message>
    <message>
        <source>the greeting&apos;s language: en (default), de, fr, ...</source>
        <translation>o idioma dos votos: en (padrão), de, fr, ...</translation>
    </message>
    <message>
        <source>the greeting&apos;s whole second line instead</source>
        <translation>em vez disso, toda a segunda linha dos votos</translation>
    </message>
    <message>
        <source>the output folder (default ~/wimgx)</source>
        <translation>a pasta de saída (padrão ~/wimgx)</translation>
    </message>
    <message>
        <source>a film&apos;s length in seconds, 3 to 600 (default 10)</source>
        <translation>a duração de um filme em segundos, de 3 a 600 (padrão 10)</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>the name given to --%1 is not UTF-8; give a UTF-8 name</source>
        <translation>o nome dado a --%1 não é UTF-8; dê um nome em UTF-8</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; give the name in UTF-8 (is the terminal set to a UTF-8 locale?)</source>
        <translation>%1 não é texto UTF-8; dê o nome em UTF-8 (o terminal usa uma localidade UTF-8?)</translation>
    </message>
    <message>
        <source>--batch takes no %1</source>
        <translation>--batch não aceita %1</translation>
    </message>
    <message>
        <source>%1 goes with --batch</source>
        <translation>%1 só funciona com --batch</translation>
    </message>
    <message>
        <source>%1 goes with --send</source>
        <translation>%1 só funciona com --send</translation>
    </message>
    <message>
        <source>will not write a PNG to a terminal; send it to a pipe or a file (-o - | display)</source>
        <translation>não grava um PNG num terminal; mande-o para um pipe ou um arquivo (-o - | display)</translation>
    </message>
    <message>
        <source>expected FRIEND [YOURS]</source>
        <translation>esperado FRIEND [YOURS]</translation>
    </message>
    <message>
        <source>--film-seconds takes a number of seconds from 3 to 600</source>
        <translation>--film-seconds aceita um número de segundos de 3 a 600</translation>
    </message>
    <message>
        <source>--film takes no --layers or --seed</source>
        <translation>--film não aceita --layers nem --seed</translation>
    </message>
    <message>
        <source>--film writes no card to standard output; give -o a file</source>
        <translation>--film não grava cartão na saída padrão; dê um arquivo a -o</translation>
    </message>
    <message>
        <source>--batch takes no FRIEND or YOURS</source>
        <translation>--batch não aceita FRIEND nem YOURS</translation>
    </message>
    <message>
        <source>--format is png, bmp, mp4 or webp</source>
        <translation>--format é png, bmp, mp4 ou webp</translation>
    </message>
    <message>
        <source>--film-seconds goes with a film --format</source>
        <translation>--film-seconds só funciona com um --format de filme</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1</source>
        <translation>--jobs aceita um número inteiro de 1 a %1</translation>
    </message>
    <message>
        <source>--year takes a year from 1 to 9999</source>
        <translation>--year aceita um ano de 1 a 9999</translation>
    </message>
    <message>
        <source>--language takes one of %1</source>
        <translation>--language aceita um destes valores: %1</translation>
    </message>
    <message>
        <source>--film-seconds goes with --film</source>
        <translation>--film-seconds só funciona com --film</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [--] FRIEND [YOURS]
  or:  %1 --batch FILE [OPTION]...
Paint the Lumigram greeting card for FRIEND from YOURS (your own name, default
empty). The same names always give the same card. Without -o the card is saved
in the output folder and its path printed.

One card:
%2
A card for every line of a file:
%3
Both:
%4
A name that starts with &apos;-&apos; comes after &apos;--&apos;:
  %1 -- -Ann- John

Exit status: 0 if all went well; 1 if a file could not be written or read, or a
line of a batch failed; 2 on bad usage; 130 if Ctrl-C stopped a batch.

Full documentation: man %1
</source>
        <translation>Uso: %1 [OPÇÃO]... [--] FRIEND [YOURS]
  ou: %1 --batch FILE [OPÇÃO]...
Pinta o cartão de votos Lumigram para FRIEND de YOURS (seu próprio nome, vazio por
padrão). Os mesmos nomes sempre dão o mesmo cartão. Sem -o o cartão é salvo na
pasta de saída e seu caminho é mostrado.

Um cartão:
%2
Um cartão para cada linha de um arquivo:
%3
Ambos:
%4
Um nome que começa com &apos;-&apos; vem depois de &apos;--&apos;:
  %1 -- -Ann- John

Status de saída: 0 se tudo deu certo; 1 se um arquivo não pôde ser gravado ou lido,
ou uma linha de um lote falhou; 2 em caso de uso incorreto; 130 se Ctrl-C parou um lote.

Documentação completa (em inglês): man %1
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Tente &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>do not print the saved card&apos;s path or the film&apos;s size</source>
        <translation>não mostra o caminho do cartão salvo nem o tamanho do filme</translation>
    </message>
    <message>
        <source>cannot write the film %1: %2</source>
        <translation>não é possível gravar o filme %1: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; a name that starts with &apos;-&apos; goes after &apos;--&apos;</source>
        <translation>opção desconhecida “%1”; um nome que começa com “-” vem depois de “--”</translation>
    </message>
    <message>
        <source>only lines K, K+N, K+2N, ...: part K of N run at once</source>
        <translation>só as linhas K, K+N, K+2N, ...: parte K de N execuções simultâneas</translation>
    </message>
    <message>
        <source>--shard takes K/N, whole numbers with 1 &lt;= K &lt;= N &lt;= %1, such as 2/8 for the second of eight parts</source>
        <translation>--shard aceita K/N, números inteiros com 1 &lt;= K &lt;= N &lt;= %1, por exemplo 2/8 para a segunda de oito partes</translation>
    </message>
    <message>
        <source>cannot write or read %1: %2</source>
        <translation>não é possível gravar nem ler %1: %2</translation>
    </message>
    <message>
        <source>cannot make the film %1: %2</source>
        <translation>não é possível criar o filme %1: %2</translation>
    </message>
    <message>
        <source>cannot write the card to standard output; is the pipe closed?</source>
        <translation>não é possível gravar o cartão na saída padrão; o pipe está fechado?</translation>
    </message>
    <message>
        <source>write to FILE: .png, .jpg, .bmp, .pdf; - for stdout</source>
        <translation>grava em FILE: .png, .jpg, .bmp, .pdf; - para stdout</translation>
    </message>
    <message>
        <source>paint K times as sharp (K x K pixels each), 1 to 4</source>
        <translation>pinta K vezes mais nítido (K x K pixels cada), de 1 a 4</translation>
    </message>
    <message>
        <source>cannot tell the format of %1: give -o a name ending in %2, or .pdf</source>
        <translation>não é possível saber o formato de %1: dê a -o um nome terminado em %2 ou .pdf</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to %1</source>
        <translation>--scale aceita um número inteiro de 1 a %1</translation>
    </message>
    <message>
        <source>--film writes its card as a picture; give -o a .png, .jpg or .bmp name</source>
        <translation>--film grava seu cartão como imagem; dê a -o um nome .png, .jpg ou .bmp</translation>
    </message>
    <message>
        <source>the card&apos;s palette strip could not be read back</source>
        <translation>não foi possível ler de volta a faixa de paleta do cartão</translation>
    </message>
</context>
<context>
    <name>CurlLibrary</name>
    <message>
        <source>unknown reason</source>
        <translation>motivo desconhecido</translation>
    </message>
    <message>
        <source>The mail library %1 could not be loaded (%2). Install libcurl (Debian: libcurl4) and try again.</source>
        <translation>Não foi possível carregar a biblioteca de e-mail %1 (%2). Instale a libcurl (Debian: libcurl4) e tente de novo.</translation>
    </message>
    <message>
        <source>The mail library %1 is too old (a function is missing). Install libcurl 7.85 or newer and try again.</source>
        <translation>A biblioteca de e-mail %1 é antiga demais (falta uma função). Instale a libcurl 7.85 ou mais recente e tente de novo.</translation>
    </message>
</context>
<context>
    <name>DesktopMailClient</name>
    <message>
        <source>%1, or set up a mail server in %2 as %3 shows.</source>
        <translation>%1, ou configure um servidor de e-mail em %2 como mostra %3.</translation>
    </message>
    <message>
        <source>%1, or set up a mail server in Preferences.</source>
        <translation>%1, ou configure um servidor de e-mail nas Preferências.</translation>
    </message>
    <message>
        <source>The mail composer xdg-email could not be started, so the card was not sent. Check that xdg-utils is installed</source>
        <translation>Não foi possível iniciar o compositor de e-mail xdg-email, então o cartão não foi enviado. Verifique se o xdg-utils está instalado</translation>
    </message>
    <message>
        <source>No mail program is set up on this desktop, so the card was not sent. Choose a default mail program</source>
        <translation>Nenhum programa de e-mail está configurado nesta área de trabalho, então o cartão não foi enviado. Escolha um programa de e-mail padrão</translation>
    </message>
    <message>
        <source>The mail composer could not find the card file, so the card was not sent. Save the card and try again.</source>
        <translation>O compositor de e-mail não encontrou o arquivo do cartão, então o cartão não foi enviado. Salve o cartão e tente de novo.</translation>
    </message>
    <message>
        <source>The mail composer (xdg-email) failed, so the card was not sent. Check the desktop&apos;s default mail program</source>
        <translation>O compositor de e-mail (xdg-email) falhou, então o cartão não foi enviado. Verifique o programa de e-mail padrão da área de trabalho</translation>
    </message>
    <message>
        <source>No mail server is set up and the desktop&apos;s mail composer (xdg-email) was not found, so the card was not sent. Install xdg-utils</source>
        <translation>Nenhum servidor de e-mail está configurado e o compositor de e-mail da área de trabalho (xdg-email) não foi encontrado, então o cartão não foi enviado. Instale o xdg-utils</translation>
    </message>
</context>
<context>
    <name>Film</name>
    <message>
        <source>a film is .mp4 (H.264) or .webp (animated WebP)</source>
        <translation>um filme é .mp4 (H.264) ou .webp (WebP animado)</translation>
    </message>
</context>
<context>
    <name>FilmCommand</name>
    <message>
        <source>%1% of %2</source>
        <translation>%1% de %2</translation>
    </message>
    <message>
        <source>Wrote %1 (%2)</source>
        <translation>Gravado %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MailClient</name>
    <message>
        <source>No friend&apos;s e-mail address was given, so the card was not sent. Try again and type an address such as %1.</source>
        <translation>Nenhum endereço de e-mail do seu amigo foi informado, então o cartão não foi enviado. Tente de novo e digite um endereço como %1.</translation>
    </message>
    <message>
        <source>No cc address was given, so the card was not sent. Try again and type an address such as %1.</source>
        <translation>Nenhum endereço em cópia (Cc) foi informado, então o cartão não foi enviado. Tente de novo e digite um endereço como %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid friend&apos;s e-mail address, so the card was not sent. Try again and type one address such as %2.</source>
        <translation>&quot;%1&quot; não é um endereço de e-mail válido para o seu amigo, então o cartão não foi enviado. Tente de novo e digite um só endereço, como %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid cc address, so the card was not sent. Try again and type one address such as %2.</source>
        <translation>&quot;%1&quot; não é um endereço em cópia (Cc) válido, então o cartão não foi enviado. Tente de novo e digite um só endereço, como %2.</translation>
    </message>
</context>
<context>
    <name>MailSettings</name>
    <message>
        <source>the manual page (man lumigram, MAIL SETTINGS)</source>
        <translation>a página de manual (man lumigram, MAIL SETTINGS)</translation>
    </message>
    <message>
        <source>is not a host name</source>
        <translation>não é um nome de host</translation>
    </message>
    <message>
        <source>The mail setting %1 in %2 %3. Correct it (%4 shows an example) and try again.</source>
        <translation>A configuração de e-mail %1 em %2 %3. Corrija-a (%4 mostra um exemplo) e tente de novo.</translation>
    </message>
    <message>
        <source>is not a file (it is a folder or a device)</source>
        <translation>não é um arquivo (é uma pasta ou um dispositivo)</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>não pôde ser lido</translation>
    </message>
    <message>
        <source>The mail settings file %1 %2. Correct it like the example in %3, or move it away to send with the desktop&apos;s mail program.</source>
        <translation>O arquivo de configurações de e-mail %1 %2. Corrija-o como no exemplo que %3 mostra, ou mova-o para outro lugar para enviar com o programa de e-mail da área de trabalho.</translation>
    </message>
    <message>
        <source>The mail settings file %1 could not be read. Check that it is a readable text file like the example in %2.</source>
        <translation>Não foi possível ler o arquivo de configurações de e-mail %1. Verifique se é um arquivo de texto legível como o exemplo que %2 mostra.</translation>
    </message>
    <message>
        <source>holds a password, which is never read from a file. Delete that line; the password comes from the environment variable LUMIGRAM_SMTP_PASSWORD or is asked for when sending</source>
        <translation>contém uma senha, que nunca é lida de um arquivo. Apague essa linha; a senha vem da variável de ambiente LUMIGRAM_SMTP_PASSWORD ou é pedida no envio</translation>
    </message>
    <message>
        <source>must be a number from 1 to 65535</source>
        <translation>deve ser um número de 1 a 65535</translation>
    </message>
    <message>
        <source>must be a number of seconds from 1 to %1</source>
        <translation>deve ser um número de segundos de 1 a %1</translation>
    </message>
    <message>
        <source>must be a number of messages a minute from 1 to %1</source>
        <translation>deve ser um número de mensagens por minuto de 1 a %1</translation>
    </message>
    <message>
        <source>must be smtps, starttls or none</source>
        <translation>deve ser smtps, starttls ou none</translation>
    </message>
    <message>
        <source>The settings could not be written to %1. Make sure you may write to that folder, then try again.</source>
        <translation>Não foi possível gravar as configurações em %1. Verifique se você pode gravar nessa pasta e tente de novo.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Mail server password</source>
        <translation>Senha do servidor de e-mail</translation>
    </message>
</context>
<context>
    <name>PrintCard</name>
    <message>
        <source>the printer &quot;%1&quot; could not start a page. Check that it is on and ready.</source>
        <translation>a impressora &quot;%1&quot; não conseguiu iniciar uma página. Verifique se ela está ligada e pronta.</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take the page. Check the printer&apos;s queue.</source>
        <translation>a impressora &quot;%1&quot; não aceitou a página. Verifique a fila da impressora.</translation>
    </message>
    <message>
        <source>Lumigram card</source>
        <translation>Cartão Lumigram</translation>
    </message>
    <message>
        <source>no default printer is set up. Add a printer in the system&apos;s printer settings and make it the default.</source>
        <translation>nenhuma impressora padrão está configurada. Adicione uma impressora nas configurações de impressão do sistema e defina-a como padrão.</translation>
    </message>
</context>
<context>
    <name>PrintCardDialog</name>
    <message>
        <source>the print preview could not be drawn: %1</source>
        <translation>não foi possível desenhar a pré-visualização de impressão: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Making the film %1 …</source>
        <translation>Criando o filme %1 …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save film</source>
        <translation>Salvar filme</translation>
    </message>
    <message>
        <source>MP4 film (*.mp4);;Animated WebP (*.webp)</source>
        <translation>Filme MP4 (*.mp4);;WebP animado (*.webp)</translation>
    </message>
    <message>
        <source>Copy the link to the web page that paints this card</source>
        <translation>Copiar o link para a página web que pinta este cartão</translation>
    </message>
    <message>
        <source>Copy &amp;Web Link</source>
        <translation>Copiar link da &amp;web</translation>
    </message>
    <message>
        <source>Copied the web link to the clipboard: %1</source>
        <translation>Link da web copiado para a área de transferência: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written or read (%2). Make sure the folder %3 exists and that you may write to it, then try again.</source>
        <translation>Não foi possível gravar nem ler o arquivo %1 (%2). Verifique se a pasta %3 existe e se você pode gravar nela; depois tente de novo.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Abrir Preferências</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Show the Folder</source>
        <translation>Mostrar a pasta</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Save &amp;Film…</source>
        <translation>Salvar &amp;filme…</translation>
    </message>
    <message>
        <source>Nothing was saved</source>
        <translation>Nada foi salvo</translation>
    </message>
    <message>
        <source>The film was cancelled; nothing was saved</source>
        <translation>O filme foi cancelado; nada foi salvo</translation>
    </message>
    <message>
        <source>Saved the film %1 (%2)</source>
        <translation>Filme %1 salvo (%2)</translation>
    </message>
    <message>
        <source>The film was not saved</source>
        <translation>O filme não foi salvo</translation>
    </message>
    <message>
        <source>%1 is no film Lumigram writes: %2.</source>
        <translation>%1 não é um filme que o Lumigram grave: %2.</translation>
    </message>
</context>
<context>
    <name>SaveCard</name>
    <message>
        <source>it and the names up to %1 all hold other cards; move some away</source>
        <translation>este e os nomes até %1 guardam todos outros cartões; mova alguns para outro lugar</translation>
    </message>
</context>
<context>
    <name>SaveCardAs</name>
    <message>
        <source>the name %1 ends in no picture format Lumigram writes. Choose a name ending in %2.</source>
        <translation>o nome %1 não termina em nenhum formato de imagem que o Lumigram grave. Escolha um nome terminado em %2.</translation>
    </message>
    <message>
        <source>.png, .jpg (or .jpeg) or .bmp</source>
        <translation>.png, .jpg (ou .jpeg) ou .bmp</translation>
    </message>
</context>
<context>
    <name>SendJournal</name>
    <message>
        <source>cannot add to the journal of sent mail</source>
        <translation>não é possível acrescentar ao registro de envios</translation>
    </message>
    <message>
        <source>cannot open the journal of sent mail: %1</source>
        <translation>não é possível abrir o registro de envios: %1</translation>
    </message>
    <message>
        <source>another lumigram-card is sending with this journal; let it end first, so that nothing is sent twice</source>
        <translation>outro lumigram-card está enviando com este registro; deixe-o terminar primeiro, para que nada seja enviado duas vezes</translation>
    </message>
    <message>
        <source>cannot open the folder of the journal of sent mail</source>
        <translation>não é possível abrir a pasta do registro de envios</translation>
    </message>
    <message>
        <source>cannot flush the folder of the journal of sent mail</source>
        <translation>não é possível gravar no disco a pasta do registro de envios</translation>
    </message>
    <message>
        <source>cannot read the journal of sent mail</source>
        <translation>não é possível ler o registro de envios</translation>
    </message>
    <message>
        <source>the journal of sent mail was opened to be read only</source>
        <translation>o registro de envios foi aberto somente para leitura</translation>
    </message>
    <message>
        <source>cannot flush the journal of sent mail to the disk</source>
        <translation>não é possível gravar o registro de envios no disco</translation>
    </message>
</context>
<context>
    <name>SendProgressDialog</name>
    <message>
        <source>Sending the card to the mail server %1 ...</source>
        <translation>Enviando o cartão ao servidor de e-mail %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>is too big to be a settings file</source>
        <translation>é grande demais para ser um arquivo de configurações</translation>
    </message>
    <message>
        <source>the settings could not be written to %1. Make sure you may write to that folder, then try again.</source>
        <translation>não foi possível gravar as configurações em %1. Verifique se você pode gravar nessa pasta e tente de novo.</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>não é um arquivo de texto</translation>
    </message>
    <message>
        <source>is not a settings file: line %1 is neither a [section], a key=value line nor a comment</source>
        <translation>não é um arquivo de configurações: a linha %1 não é nem uma [seção], nem uma linha chave=valor, nem um comentário</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Move it away; Lumigram makes a new one when settings are saved.</source>
        <translation>O arquivo de configurações %1 não pode ser lido: %2. Mova-o para outro lugar; o Lumigram cria um novo quando as configurações são salvas.</translation>
    </message>
</context>
<context>
    <name>SmtpMailClient</name>
    <message>
        <source>The card file %1 is missing, so the card was not sent. Save the card and try again.</source>
        <translation>O arquivo do cartão %1 não existe, então o cartão não foi enviado. Salve o cartão e tente de novo.</translation>
    </message>
    <message>
        <source>%1; the card was not sent. %2</source>
        <translation>%1; o cartão não foi enviado. %2</translation>
    </message>
    <message>
        <source>%1 (%2); the card was not sent. %3</source>
        <translation>%1 (%2); o cartão não foi enviado. %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The mail server %1 could not be found</source>
        <translation>O servidor de e-mail %1 não foi encontrado</translation>
    </message>
    <message>
        <source>Check smtp/host in %1 and the network connection, then try again.</source>
        <translation>Verifique smtp/host em %1 e a conexão de rede e tente de novo.</translation>
    </message>
    <message>
        <source>Check the mail server&apos;s name in Preferences and the network connection, then try again.</source>
        <translation>Verifique o nome do servidor de e-mail nas Preferências e a conexão de rede e tente de novo.</translation>
    </message>
    <message>
        <source>The mail server %1 could not be reached</source>
        <translation>Não foi possível contatar o servidor de e-mail %1</translation>
    </message>
    <message>
        <source>Check smtp/host and smtp/port in %1 and the network connection, then try again.</source>
        <translation>Verifique smtp/host e smtp/port em %1 e a conexão de rede e tente de novo.</translation>
    </message>
    <message>
        <source>Check the mail server and its port in Preferences and the network connection, then try again.</source>
        <translation>Verifique o servidor de e-mail e a porta dele nas Preferências e a conexão de rede e tente de novo.</translation>
    </message>
    <message numerus="yes">
        <source>The mail server %1 did not answer within %n second(s)</source>
        <translation>
            <numerusform>O servidor de e-mail %1 não respondeu em %n segundo</numerusform>
            <numerusform>O servidor de e-mail %1 não respondeu em %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Check smtp/host and smtp/port in %1 and the network connection, then try again. For a slow server, raise smtp/timeout there.</source>
        <translation>Verifique smtp/host e smtp/port em %1 e a conexão de rede e tente de novo. Para um servidor lento, aumente smtp/timeout nesse arquivo.</translation>
    </message>
    <message>
        <source>Check the mail server and its port in Preferences and the network connection, then try again. For a slow server, wait longer there.</source>
        <translation>Verifique o servidor de e-mail e a porta dele nas Preferências e a conexão de rede e tente de novo. Para um servidor lento, aumente ali o tempo de espera.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the login of %2</source>
        <translation>O servidor de e-mail %1 recusou o login de %2</translation>
    </message>
    <message>
        <source>Check smtp/user in %1 and the password (typed, or in %2), then try again.</source>
        <translation>Verifique smtp/user em %1 e a senha (digitada, ou em %2) e tente de novo.</translation>
    </message>
    <message>
        <source>Check the login in Preferences and the password (typed, or in %1), then try again.</source>
        <translation>Verifique o login nas Preferências e a senha (digitada, ou em %1) e tente de novo.</translation>
    </message>
    <message>
        <source>The mail server %1 does not offer encryption (STARTTLS)</source>
        <translation>O servidor de e-mail %1 não oferece criptografia (STARTTLS)</translation>
    </message>
    <message>
        <source>Set smtp/tls and smtp/port in %1 to the secure server your mail provider names.</source>
        <translation>Ajuste smtp/tls e smtp/port em %1 para o servidor seguro indicado pelo seu provedor de e-mail.</translation>
    </message>
    <message>
        <source>Set the encryption and the port in Preferences to the secure server your mail provider names.</source>
        <translation>Ajuste a criptografia e a porta nas Preferências para o servidor seguro indicado pelo seu provedor de e-mail.</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity</source>
        <translation>O servidor de e-mail %1 não conseguiu comprovar sua identidade</translation>
    </message>
    <message>
        <source>Check that smtp/host in %1 is your mail provider&apos;s server name.</source>
        <translation>Verifique se smtp/host em %1 é o nome do servidor do seu provedor de e-mail.</translation>
    </message>
    <message>
        <source>Check in Preferences that the mail server is your mail provider&apos;s server name.</source>
        <translation>Verifique nas Preferências se o servidor de e-mail é o nome do servidor do seu provedor.</translation>
    </message>
    <message>
        <source>No secure connection to the mail server %1 could be made</source>
        <translation>Não foi possível estabelecer uma conexão segura com o servidor de e-mail %1</translation>
    </message>
    <message>
        <source>Check smtp/tls and smtp/port in %1.</source>
        <translation>Verifique smtp/tls e smtp/port em %1.</translation>
    </message>
    <message>
        <source>Check the encryption and the port in Preferences.</source>
        <translation>Verifique a criptografia e a porta nas Preferências.</translation>
    </message>
    <message>
        <source>The card file could not be read while sending</source>
        <translation>Não foi possível ler o arquivo do cartão durante o envio</translation>
    </message>
    <message>
        <source>Save the card and try again.</source>
        <translation>Salve o cartão e tente de novo.</translation>
    </message>
    <message>
        <source>it answered &quot;%1&quot;</source>
        <translation>ele respondeu “%1”</translation>
    </message>
    <message>
        <source>The mail server %1 asks for a login</source>
        <translation>O servidor de e-mail %1 exige login</translation>
    </message>
    <message>
        <source>Set smtp/user in %1 to your account name.</source>
        <translation>Defina smtp/user em %1 com o nome da sua conta.</translation>
    </message>
    <message>
        <source>Set the login in Preferences to your account name.</source>
        <translation>Defina o login nas Preferências com o nome da sua conta.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the address %2</source>
        <translation>O servidor de e-mail %1 recusou o endereço %2</translation>
    </message>
    <message>
        <source>The mail server %1 refused the address %2 or %3</source>
        <translation>O servidor de e-mail %1 recusou o endereço %2 ou %3</translation>
    </message>
    <message>
        <source>Check the address and try again.</source>
        <translation>Verifique o endereço e tente de novo.</translation>
    </message>
    <message>
        <source>The mail server %1 did not accept the card</source>
        <translation>O servidor de e-mail %1 não aceitou o cartão</translation>
    </message>
    <message>
        <source>Check the mail settings in %1 and try again.</source>
        <translation>Verifique as configurações de e-mail em %1 e tente de novo.</translation>
    </message>
    <message>
        <source>Check the mail settings in Preferences and try again.</source>
        <translation>Verifique as configurações de e-mail nas Preferências e tente de novo.</translation>
    </message>
    <message>
        <source>The whole card went out to the mail server %1, but the conversation ended (%2) before the server confirmed it, so whether it was delivered is unknown: it may have arrived. Ask your friend or look in your sent mail before sending it again.</source>
        <translation>O cartão inteiro foi para o servidor de e-mail %1, mas a conexão terminou (%2) antes de o servidor confirmá-lo, então não se sabe se foi entregue: ele pode ter chegado. Pergunte ao seu amigo ou veja nos seus e-mails enviados antes de enviá-lo de novo.</translation>
    </message>
    <message>
        <source>The sending to the mail server %1 was cancelled; the card was not sent. It stays saved; send it again when you like.</source>
        <translation>O envio para o servidor de e-mail %1 foi cancelado; o cartão não foi enviado. Ele continua salvo; envie de novo quando quiser.</translation>
    </message>
</context>
<context>
    <name>SmtpSession</name>
    <message>
        <source>The mail library could not start; nothing was sent. Try again.</source>
        <translation>A biblioteca de e-mail não conseguiu iniciar; nada foi enviado. Tente de novo.</translation>
    </message>
    <message>
        <source>The mail library could not start: %1.</source>
        <translation>A biblioteca de e-mail não conseguiu iniciar: %1.</translation>
    </message>
    <message>
        <source>The mail could not be prepared: %1.</source>
        <translation>Não foi possível preparar o e-mail: %1.</translation>
    </message>
    <message>
        <source>The mail server name &quot;%1&quot; is not a host name. Correct smtp/host in %2.</source>
        <translation>O nome do servidor de e-mail &quot;%1&quot; não é um nome de host. Corrija smtp/host em %2.</translation>
    </message>
    <message>
        <source>The mail server name &quot;%1&quot; is not a host name. Correct it in Preferences.</source>
        <translation>O nome do servidor de e-mail &quot;%1&quot; não é um nome de host. Corrija-o nas Preferências.</translation>
    </message>
    <message>
        <source>The mail server %1 is set up without encryption (smtp/tls = none), which is only allowed for a server on this computer; nothing was sent. Set smtp/tls to smtps or starttls in %2.</source>
        <translation>O servidor de e-mail %1 está configurado sem criptografia (smtp/tls = none), o que só é permitido para um servidor neste computador; nada foi enviado. Defina smtp/tls como smtps ou starttls em %2.</translation>
    </message>
    <message>
        <source>The mail server %1 is set up without encryption, which is only allowed for a server on this computer; nothing was sent. Choose TLS or STARTTLS in Preferences.</source>
        <translation>O servidor de e-mail %1 está configurado sem criptografia, o que só é permitido para um servidor neste computador; nada foi enviado. Escolha TLS ou STARTTLS nas Preferências.</translation>
    </message>
    <message>
        <source>No sender address is set up, so the card was not sent. Set smtp/from to your own e-mail address in %1.</source>
        <translation>Nenhum endereço de remetente está configurado, então o cartão não foi enviado. Defina smtp/from como o seu próprio endereço de e-mail em %1.</translation>
    </message>
    <message>
        <source>No sender address is set up, so the card was not sent. Set From to your own e-mail address in Preferences.</source>
        <translation>Nenhum endereço de remetente está configurado, então o cartão não foi enviado. Escreva o seu próprio endereço de e-mail em De, nas Preferências.</translation>
    </message>
    <message>
        <source>The sender address &quot;%1&quot; in smtp/from is not one e-mail address, so the card was not sent. Write one address such as anna@example.com in %2.</source>
        <translation>O endereço de remetente &quot;%1&quot; em smtp/from não é um único endereço de e-mail, então o cartão não foi enviado. Escreva um só endereço, como anna@example.com, em %2.</translation>
    </message>
    <message>
        <source>Password of %1 at the mail server %2:</source>
        <translation>Senha de %1 no servidor de e-mail %2:</translation>
    </message>
    <message>
        <source>No password was given for %1 at %2, so the card was not sent. Try again and type the password, or set the environment variable %3 before starting Lumigram.</source>
        <translation>Nenhuma senha foi informada para %1 em %2, então o cartão não foi enviado. Tente de novo e digite a senha, ou defina a variável de ambiente %3 antes de iniciar o Lumigram.</translation>
    </message>
    <message>
        <source>The mail could not be prepared; nothing was sent. Try again.</source>
        <translation>Não foi possível preparar o e-mail; nada foi enviado. Tente de novo.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
</context>
<context>
    <name>StripFolder</name>
    <message>
        <source>cannot make a temporary folder for the palette strip in %1: %2; set TMPDIR to a folder you can write</source>
        <translation>não é possível criar uma pasta temporária para a faixa de paleta em %1: %2; defina TMPDIR como uma pasta em que você possa gravar</translation>
    </message>
    <message>
        <source>cannot lock the temporary folder %1: %2</source>
        <translation>não é possível bloquear a pasta temporária %1: %2</translation>
    </message>
</context>
<context>
    <name>WebMail</name>
    <message>
        <source>The web mail host &quot;%1&quot; is not a host name. Correct webmail/host in the mail settings.</source>
        <translation>O servidor de webmail &quot;%1&quot; não é um nome de host. Corrija webmail/host nas configurações de e-mail.</translation>
    </message>
    <message>
        <source>The web mail host &quot;%1&quot; is not a host name. Correct it in Preferences.</source>
        <translation>O servidor de webmail &quot;%1&quot; não é um nome de host. Corrija-o nas Preferências.</translation>
    </message>
    <message>
        <source>The web mail page %1 could not be opened: no web browser could be started. Set a default browser for this desktop, or open the page in a browser by hand.</source>
        <translation>Não foi possível abrir a página de webmail %1: nenhum navegador pôde ser iniciado. Defina um navegador padrão para esta área de trabalho ou abra a página manualmente em um navegador.</translation>
    </message>
    <message>
        <source>The folder %1 could not be shown: no file manager could be started. Open it by hand.</source>
        <translation>Não foi possível mostrar a pasta %1: nenhum gerenciador de arquivos pôde ser iniciado. Abra-a manualmente.</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>Usage: lumigram [OPTION]
Open the Lumigram window, which paints a personal Christmas and New Year card
from two names; the same names always give the same card.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Cards without a window: lumigram-card --help
Full documentation: man lumigram
</source>
        <translation>Uso: lumigram [OPÇÃO]
Abre a janela do Lumigram, que pinta a partir de dois nomes um cartão pessoal
de Natal e Ano Novo; os mesmos nomes sempre dão o mesmo cartão.

  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai

Cartões sem janela: lumigram-card --help
Documentação completa (em inglês): man lumigram
</translation>
    </message>
    <message>
        <source>lumigram: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or paint cards without a window with lumigram-card.
</source>
        <translation>lumigram: não há tela onde abrir a janela (nem DISPLAY nem WAYLAND_DISPLAY está definido).
Inicie-o a partir de uma sessão da área de trabalho, ou pinte cartões sem janela com lumigram-card.
</translation>
    </message>
</context>
<context>
    <name>lumigram::ComposeDialog</name>
    <message>
        <source>Send greetings</source>
        <translation>Enviar votos</translation>
    </message>
    <message>
        <source>friend@example.com</source>
        <translation>amigo@example.com</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Para:</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>&amp;Mensagem:</translation>
    </message>
    <message>
        <source>Attachment:</source>
        <translation>Anexo:</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Type your friend&apos;s e-mail address, such as mary@example.com.</source>
        <translation>Digite o endereço de e-mail do seu amigo, por exemplo mary@example.com.</translation>
    </message>
    <message>
        <source>This is not one e-mail address. Type one address, such as mary@example.com.</source>
        <translation>Isto não é um único endereço de e-mail. Digite um endereço, por exemplo mary@example.com.</translation>
    </message>
    <message>
        <source>Attach the &amp;film of the painting (MP4)</source>
        <translation>Anexar o &amp;filme da pintura (MP4)</translation>
    </message>
</context>
<context>
    <name>lumigram::MainWindow</name>
    <message>
        <source>Paint a new card: asks your friend&apos;s name and yours (Ctrl+N)</source>
        <translation>Pintar um cartão novo: pede o nome do seu amigo e o seu (Ctrl+N)</translation>
    </message>
    <message>
        <source>Save the card as a BMP picture in %1 (Ctrl+S; Save As: Ctrl+Shift+S)</source>
        <translation>Salvar o cartão como imagem BMP em %1 (Ctrl+S; Salvar como: Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Copy the card to the clipboard as a picture (Ctrl+C)</source>
        <translation>Copiar o cartão para a área de transferência como imagem (Ctrl+C)</translation>
    </message>
    <message>
        <source>Send the card to a friend by e-mail</source>
        <translation>Enviar o cartão a um amigo por e-mail</translation>
    </message>
    <message>
        <source>Open your web mail inbox in the browser, to send a saved card from there</source>
        <translation>Abrir sua caixa de entrada de webmail no navegador para enviar de lá um cartão salvo</translation>
    </message>
    <message>
        <source>Print the card on the default printer (Ctrl+P: choose printer and paper)</source>
        <translation>Imprimir o cartão na impressora padrão (Ctrl+P: escolher impressora e papel)</translation>
    </message>
    <message>
        <source>Close Lumigram (Ctrl+Q)</source>
        <translation>Fechar o Lumigram (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Card for %1 from %2</source>
        <translation>Cartão para %1 de %2</translation>
    </message>
    <message>
        <source>Make a card first with new</source>
        <translation>Crie primeiro um cartão com “novo”</translation>
    </message>
    <message>
        <source>No card painted: the names were cancelled</source>
        <translation>Nenhum cartão pintado: os nomes foram cancelados</translation>
    </message>
    <message>
        <source>No new card: the names were cancelled, the card before is kept</source>
        <translation>Nenhum cartão novo: os nomes foram cancelados; o cartão anterior é mantido</translation>
    </message>
    <message>
        <source>&amp;New card</source>
        <translation>&amp;Novo cartão</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Send by &amp;mail…</source>
        <translation>Enviar por &amp;e-mail…</translation>
    </message>
    <message>
        <source>Open &amp;web mail</source>
        <translation>Abrir o &amp;webmail</translation>
    </message>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Pr&amp;eferências…</translation>
    </message>
    <message>
        <source>&amp;About Lumigram</source>
        <translation>&amp;Sobre o Lumigram</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvo %1</translation>
    </message>
    <message>
        <source>Save the card as</source>
        <translation>Salvar o cartão como</translation>
    </message>
    <message>
        <source>Copied the card to the clipboard</source>
        <translation>Cartão copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Sent the card to the printer %1</source>
        <translation>Cartão enviado para a impressora %1</translation>
    </message>
    <message>
        <source>Your mail program has the card: send it from there</source>
        <translation>Seu programa de e-mail está com o cartão: envie-o de lá</translation>
    </message>
    <message>
        <source>Your mail program has the card for %1: send it from there</source>
        <translation>Seu programa de e-mail está com o cartão para %1: envie-o de lá</translation>
    </message>
    <message>
        <source>Sent the card to %1</source>
        <translation>Cartão enviado para %1</translation>
    </message>
    <message>
        <source>Opening your mail program with the card…</source>
        <translation>Abrindo seu programa de e-mail com o cartão…</translation>
    </message>
    <message>
        <source>Opening the web mail inbox in your browser…</source>
        <translation>Abrindo a caixa de entrada do webmail no navegador…</translation>
    </message>
    <message>
        <source>Opened the web mail inbox in your browser</source>
        <translation>Caixa de entrada do webmail aberta no navegador</translation>
    </message>
    <message>
        <source>Saved the preferences; the next card uses them</source>
        <translation>Preferências salvas; o próximo cartão as usa</translation>
    </message>
    <message>
        <source>About Lumigram</source>
        <translation>Sobre o Lumigram</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Lumigram %1&lt;/h3&gt;&lt;p&gt;Paints a personal Christmas and New Year card as generative art from two names: the same names always give the same card.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumigram %1&lt;/h3&gt;&lt;p&gt;Pinta a partir de dois nomes um cartão pessoal de Natal e Ano Novo como arte generativa: os mesmos nomes sempre dão o mesmo cartão.&lt;/p&gt;&lt;p&gt;Software livre sob a Licença Pública Geral GNU, versão 3 ou posterior (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Your desktop sends mail with a web browser, which cannot take the card. The card is saved as %1; attach it by hand, or set up sending in Preferences.</source>
        <translation>Sua área de trabalho envia e-mail com um navegador web, que não consegue receber o cartão. O cartão está salvo como %1; anexe-o à mão ou configure o envio nas Preferências.</translation>
    </message>
    <message>
        <source>Open &amp;Preferences</source>
        <translation>Abrir &amp;Preferências</translation>
    </message>
    <message>
        <source>&amp;Show the card&apos;s file</source>
        <translation>&amp;Mostrar o arquivo do cartão</translation>
    </message>
    <message>
        <source>The card was not sent; it is saved as %1</source>
        <translation>O cartão não foi enviado; está salvo como %1</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Main menu (F10)</source>
        <translation>Menu principal (F10)</translation>
    </message>
    <message>
        <source>Open the main menu</source>
        <translation>Abrir o menu principal</translation>
    </message>
    <message>
        <source>The greeting card. Right-click it or press F10 for more commands.</source>
        <translation>O cartão de votos. Clique com o botão direito ou pressione F10 para mais comandos.</translation>
    </message>
    <message>
        <source>Painting… click the card or press Esc to finish now</source>
        <translation>Pintando… clique no cartão ou pressione Esc para terminar agora</translation>
    </message>
    <message>
        <source>Painted the card for %1 from %2</source>
        <translation>Cartão para %1 de %2 pintado</translation>
    </message>
    <message>
        <source>The new card was not painted</source>
        <translation>O cartão novo não foi pintado</translation>
    </message>
    <message>
        <source>The card&apos;s settings could not be read</source>
        <translation>Não foi possível ler as configurações do cartão</translation>
    </message>
    <message>
        <source>Click on the card, Space on it</source>
        <translation>Clique no cartão, Espaço sobre ele</translation>
    </message>
    <message>
        <source>Finish the painting now</source>
        <translation>Terminar a pintura agora</translation>
    </message>
    <message>
        <source>Right-click on the card, Menu key</source>
        <translation>Clique direito no cartão, tecla Menu</translation>
    </message>
    <message>
        <source>The card&apos;s menu</source>
        <translation>O menu do cartão</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Move between the buttons and the card</source>
        <translation>Mover-se entre os botões e o cartão</translation>
    </message>
    <message>
        <source>Space, Enter on a button</source>
        <translation>Espaço, Enter sobre um botão</translation>
    </message>
    <message>
        <source>Press it</source>
        <translation>Pressioná-lo</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atalhos de teclado</translation>
    </message>
    <message>
        <source>The card&apos;s file was not shown</source>
        <translation>O arquivo do cartão não foi mostrado</translation>
    </message>
    <message>
        <source>The card was not saved</source>
        <translation>O cartão não foi salvo</translation>
    </message>
    <message>
        <source>Nothing was saved</source>
        <translation>Nada foi salvo</translation>
    </message>
    <message>
        <source>The card was not copied</source>
        <translation>O cartão não foi copiado</translation>
    </message>
    <message>
        <source>The card was not printed</source>
        <translation>O cartão não foi impresso</translation>
    </message>
    <message>
        <source>Nothing was printed</source>
        <translation>Nada foi impresso</translation>
    </message>
    <message>
        <source>The card was not sent</source>
        <translation>O cartão não foi enviado</translation>
    </message>
    <message>
        <source>Nothing was sent</source>
        <translation>Nada foi enviado</translation>
    </message>
    <message>
        <source>Nothing was sent: the film was cancelled</source>
        <translation>Nada foi enviado: o filme foi cancelado</translation>
    </message>
    <message>
        <source>The card was not handed to your mail program</source>
        <translation>O cartão não foi passado ao seu programa de e-mail</translation>
    </message>
    <message>
        <source>Sending the card to %1…</source>
        <translation>Enviando o cartão para %1…</translation>
    </message>
    <message>
        <source>The web mail inbox was not opened</source>
        <translation>A caixa de entrada do webmail não foi aberta</translation>
    </message>
    <message>
        <source>The preferences were left as they were</source>
        <translation>As preferências ficaram como estavam</translation>
    </message>
    <message>
        <source>new</source>
        <translation>novo</translation>
    </message>
    <message>
        <source>save %1</source>
        <translation>salvar em %1</translation>
    </message>
    <message>
        <source>save to clipboard</source>
        <translation>copiar para a área de transferência</translation>
    </message>
    <message>
        <source>send greetings - use mail client</source>
        <translation>enviar votos – programa de e-mail</translation>
    </message>
    <message>
        <source>send greetings - use GMAIL</source>
        <translation>enviar votos – pelo GMAIL</translation>
    </message>
    <message>
        <source>print</source>
        <translation>imprimir</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>No card yet: press new to paint one</source>
        <translation>Ainda não há cartão: pressione “novo” para pintar um</translation>
    </message>
    <message>
        <source>PNG picture, %1 × %2 (*.png)</source>
        <translation>Imagem PNG, %1 × %2 (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture, %1 × %2 (*.jpg *.jpeg)</source>
        <translation>Imagem JPEG, %1 × %2 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture, %1 × %2 (*.bmp)</source>
        <translation>Imagem BMP, %1 × %2 (*.bmp)</translation>
    </message>
    <message>
        <source>This card names the coming New Year; correct the setting in Preferences.</source>
        <translation>Este cartão cita o próximo Ano Novo; corrija a configuração nas Preferências.</translation>
    </message>
    <message>
        <source>ENTER YOUR FRIEND&apos;S NAME AND SURNAME</source>
        <translation>DIGITE O NOME E O SOBRENOME DO SEU AMIGO</translation>
    </message>
    <message>
        <source>CASE SENSITIVE (Mary not equal mary)</source>
        <translation>MAIÚSCULAS E MINÚSCULAS CONTAM (Mary não é igual a mary)</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME AND SURNAME</source>
        <translation>DIGITE SEU NOME E SOBRENOME</translation>
    </message>
    <message>
        <source>Your two names are %1 characters together; at most %2 fit</source>
        <translation>Seus dois nomes somam %1 caracteres; cabem no máximo %2</translation>
    </message>
</context>
<context>
    <name>lumigram::PreferencesDialog</name>
    <message>
        <source>Lumigram preferences</source>
        <translation>Preferências do Lumigram</translation>
    </message>
    <message>
        <source>the coming New Year (%1)</source>
        <translation>o próximo Ano Novo (%1)</translation>
    </message>
    <message>
        <source>none: your desktop&apos;s mail program sends the card</source>
        <translation>nenhum: o programa de e-mail da sua área de trabalho envia o cartão</translation>
    </message>
    <message>
        <source>the usual port</source>
        <translation>a porta habitual</translation>
    </message>
    <message>
        <source>TLS from the start (smtps)</source>
        <translation>TLS desde o início (smtps)</translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>none (this computer only)</source>
        <translation>nenhuma (somente este computador)</translation>
    </message>
    <message>
        <source>none: no login</source>
        <translation>nenhum: sem login</translation>
    </message>
    <message>
        <source>the login name, when it is an address</source>
        <translation>o nome de login, se for um endereço</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>New &amp;Year:</source>
        <translation>Ano &amp;Novo:</translation>
    </message>
    <message>
        <source>Greeting &amp;language:</source>
        <translation>&amp;Idioma dos votos:</translation>
    </message>
    <message>
        <source>&amp;Greeting line:</source>
        <translation>Linha de &amp;votos:</translation>
    </message>
    <message>
        <source>Mail &amp;server:</source>
        <translation>&amp;Servidor de e-mail:</translation>
    </message>
    <message>
        <source>&amp;Encryption:</source>
        <translation>&amp;Criptografia:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;Wait for the server:</source>
        <translation>Esperar o servi&amp;dor:</translation>
    </message>
    <message>
        <source>The password is never stored: it is asked for when the card is sent.</source>
        <translation>A senha nunca é armazenada: ela é pedida quando o cartão é enviado.</translation>
    </message>
    <message>
        <source>Shown with the defaults, as the file could not be read: %1</source>
        <translation>Exibido com os valores padrão, pois não foi possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>The mail server is not a host name.</source>
        <translation>O servidor de e-mail não é um nome de host.</translation>
    </message>
    <message>
        <source>From is not one e-mail address.</source>
        <translation>“De” não é um único endereço de e-mail.</translation>
    </message>
    <message>
        <source>The web mail host is not a host name.</source>
        <translation>O host do webmail não é um nome de host.</translation>
    </message>
    <message>
        <source>Without encryption only a mail server on this computer can be used: choose TLS or STARTTLS.</source>
        <translation>Sem criptografia só é possível usar um servidor de e-mail neste computador: escolha TLS ou STARTTLS.</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>&amp;Cartão</translation>
    </message>
    <message>
        <source>as fast as the computer can</source>
        <translation>tão rápido quanto o computador puder</translation>
    </message>
    <message>
        <source>&amp;Painting takes:</source>
        <translation>A &amp;pintura leva:</translation>
    </message>
    <message>
        <source>&amp;Mail</source>
        <translation>&amp;E-mail</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;orta:</translation>
    </message>
    <message>
        <source>Web mail &amp;host:</source>
        <translation>&amp;Host do webmail:</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>none: no web links (https://…)</source>
        <translation>nenhum: sem links da web (https://…)</translation>
    </message>
    <message>
        <source>Web &amp;page&apos;s address:</source>
        <translation>Endereço da &amp;página web:</translation>
    </message>
    <message>
        <source>The page that paints a card in the browser; Copy Web Link puts a link to it, with the card&apos;s names, on the clipboard.</source>
        <translation>A página que pinta um cartão no navegador; “Copiar link da web” coloca na área de transferência um link para ela, com os nomes do cartão.</translation>
    </message>
    <message>
        <source>The web page&apos;s address is no address of a web page: it starts with https:// or http://.</source>
        <translation>O endereço da página web não é um endereço de página web: ele começa com https:// ou http://.</translation>
    </message>
</context>
<context>
    <name>lumigram::PrintCardDialog</name>
    <message>
        <source>Print the card</source>
        <translation>Imprimir o cartão</translation>
    </message>
    <message>
        <source>&amp;Fit to page</source>
        <translation>&amp;Ajustar à página</translation>
    </message>
    <message>
        <source>Off: the card 26 mm from the paper&apos;s top left, 141 × 106 mm. On: as large as the page allows.</source>
        <translation>Desligado: o cartão a 26 mm do canto superior esquerdo do papel, 141 × 106 mm. Ligado: tão grande quanto a página permitir.</translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation>Imp&amp;ressora:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apel:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
</context>
</TS>
