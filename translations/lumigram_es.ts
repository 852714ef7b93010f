<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Batch</name>
    <message numerus="yes">
        <source>interrupted after %n card(s)</source>
        <translation>
            <numerusform>interrumpido tras %n tarjeta</numerusform>
            <numerusform>interrumpido tras %n tarjetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>interrupted after %n of %1 cards</source>
        <translation>
            <numerusform>interrumpido tras %n de %1 tarjetas</numerusform>
            <numerusform>interrumpido tras %n de %1 tarjetas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the cards written are whole. Run the batch again to paint the rest: cards already there are skipped unless --force is given.</source>
        <translation>%1; las tarjetas escritas están completas. Vuelve a ejecutar el lote para pintar el resto: las tarjetas que ya existen se omiten salvo con --force.</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>está en un sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>it is not writable (%1)</source>
        <translation>no se puede escribir en ella (%1)</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>it cannot be made, as the file system is read-only</source>
        <translation>no se puede crear, porque el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>it cannot be made, as the folder above it does not exist</source>
        <translation>no se puede crear, porque la carpeta superior no existe</translation>
    </message>
    <message>
        <source>it cannot be made (%1)</source>
        <translation>no se puede crear (%1)</translation>
    </message>
    <message>
        <source>cannot write the cards into %1: %2; give another with --out</source>
        <translation>no se pueden escribir las tarjetas en %1: %2; indica otra con --out</translation>
    </message>
    <message>
        <source>%1 is in the way and is no card file; move it away, or --force replaces it</source>
        <translation>%1 estorba y no es un archivo de tarjeta; muévelo a otro sitio, o --force lo reemplaza</translation>
    </message>
    <message>
        <source>cannot read the batch file %1: %2</source>
        <translation>no se puede leer el archivo de lote %1: %2</translation>
    </message>
    <message>
        <source>the batch file %1 could not be read to its end: %2</source>
        <translation>no se pudo leer el archivo de lote %1 hasta el final: %2</translation>
    </message>
</context>
<context>
    <name>BatchFile</name>
    <message>
        <source>a quoted field is not closed; end it with &quot;</source>
        <translation>un campo entre comillas no está cerrado; termínalo con &quot;</translation>
    </message>
    <message>
        <source>text after a closing quote; put the whole field in quotes</source>
        <translation>texto tras unas comillas de cierre; pon todo el campo entre comillas</translation>
    </message>
    <message>
        <source>more fields than the header names; put a field with commas in quotes</source>
        <translation>más campos de los que nombra la cabecera; pon entre comillas un campo que tenga comas</translation>
    </message>
    <message>
        <source>longer than %1 bytes; put a shorter message in it</source>
        <translation>más largo que %1 bytes; pon en él un mensaje más corto</translation>
    </message>
    <message>
        <source>more than two TABs; a line is FRIEND, FRIEND&lt;TAB&gt;YOURS or FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS</source>
        <translation>más de dos TAB; una línea es FRIEND, FRIEND&lt;TAB&gt;YOURS o FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS</translation>
    </message>
    <message>
        <source>longer than %1 bytes; a line is FRIEND or FRIEND&lt;TAB&gt;YOURS</source>
        <translation>más larga que %1 bytes; una línea es FRIEND o FRIEND&lt;TAB&gt;YOURS</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 cards  %2 cards/s</source>
        <translation>%1 tarjetas  %2 tarjetas/s</translation>
    </message>
    <message>
        <source>%1/%2  %3 cards/s  %4 left</source>
        <translation>%1/%2  %3 tarjetas/s  faltan %4</translation>
    </message>
</context>
<context>
    <name>BatchSend</name>
    <message>
        <source>would send %1, skipped %2 (already sent), failed %3, unknown %4</source>
        <translation>se enviarían %1, omitidos %2 (ya enviados), fallidos %3, desconocidos %4</translation>
    </message>
    <message>
        <source>sent %1, skipped %2 (already sent), failed %3, unknown %4</source>
        <translation>enviados %1, omitidos %2 (ya enviados), fallidos %3, desconocidos %4</translation>
    </message>
    <message>
        <source>%1 (listed above)</source>
        <translation>%1 (indicados arriba)</translation>
    </message>
    <message>
        <source>dry run: %1</source>
        <translation>simulación: %1</translation>
    </message>
    <message>
        <source>to %1: %2</source>
        <translation>a %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n of them not tried: the batch stopped)</source>
        <translation>
            <numerusform>%1 (%n de ellos sin intentar: el lote se detuvo)</numerusform>
            <numerusform>%1 (%n de ellos sin intentar: el lote se detuvo)</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1</source>
        <translation>detenido: %1</translation>
    </message>
    <message>
        <source>%1; not sent</source>
        <translation>%1; no enviada</translation>
    </message>
    <message>
        <source>no e-mail address; give one after a second TAB (FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS) or in the address column</source>
        <translation>sin dirección de correo; da una tras un segundo TAB (FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS) o en la columna de direcciones</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one e-mail address; write one address such as mary@example.com</source>
        <translation>«%1» no es una sola dirección de correo; escribe una sola dirección, como mary@example.com</translation>
    </message>
    <message>
        <source>cannot read the card %1: %2; not sent</source>
        <translation>no se puede leer la tarjeta %1: %2; no enviada</translation>
    </message>
    <message>
        <source>%1: may have been delivered by an earlier run; not sent again without --resend-unknown</source>
        <translation>%1: puede que ya se entregara en una ejecución anterior; no se vuelve a enviar sin --resend-unknown</translation>
    </message>
    <message>
        <source>%1: the same card to the same address as line %2; not sent twice</source>
        <translation>%1: la misma tarjeta a la misma dirección que la línea %2; no se envía dos veces</translation>
    </message>
    <message>
        <source>the mail server %1 did not answer within %2 s</source>
        <translation>el servidor de correo %1 no respondió en %2 s</translation>
    </message>
    <message>
        <source>the connection to the mail server %1 broke (%2)</source>
        <translation>la conexión con el servidor de correo %1 se cortó (%2)</translation>
    </message>
    <message>
        <source>%1: may have been delivered: %2 once the whole message had gone out; not sent again without --resend-unknown</source>
        <translation>%1: puede que se entregara: %2 cuando ya había salido todo el mensaje; no se vuelve a enviar sin --resend-unknown</translation>
    </message>
    <message>
        <source>the mail server refused it: %1</source>
        <translation>el servidor de correo la rechazó: %1</translation>
    </message>
    <message>
        <source>%1: not sent: %2</source>
        <translation>%1: no enviada: %2</translation>
    </message>
    <message>
        <source>cannot look for the other journals of sent mail: %1</source>
        <translation>no se pueden buscar los demás registros de envíos: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>%1: %2 to %3 (card to be painted), message: %4</source>
        <translation>%1: %2 a %3 (tarjeta por pintar), mensaje: %4</translation>
    </message>
    <message>
        <source>%1: %2 to %3, message: %4</source>
        <translation>%1: %2 a %3, mensaje: %4</translation>
    </message>
    <message>
        <source>%1/%2  sent %3  failed %4  %5 left</source>
        <translation>%1/%2  enviados %3  fallidos %4  faltan %5</translation>
    </message>
    <message>
        <source>--send needs a mail server: no smtp/host is set in %1. Set smtp/host (and smtp/from, smtp/user) there, as %2 shows; nothing was sent.</source>
        <translation>--send necesita un servidor de correo: no hay ningún smtp/host en %1. Pon allí smtp/host (y smtp/from, smtp/user), como muestra %2; no se envió nada.</translation>
    </message>
    <message>
        <source>interrupted while reading the batch file; nothing was sent</source>
        <translation>interrumpido al leer el archivo de lote; no se envió nada</translation>
    </message>
    <message>
        <source>interrupted; every message the server accepted is in the journal %1. Run the same command again to send the rest.</source>
        <translation>interrumpido; cada mensaje que aceptó el servidor está en el registro %1. Vuelve a ejecutar la misma orden para enviar el resto.</translation>
    </message>
    <message>
        <source>cannot keep the journal of sent mail %1: %2; stopped, so that nothing is sent twice</source>
        <translation>no se puede llevar el registro de envíos %1: %2; detenido, para que nada se envíe dos veces</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 skipped, %n written to %2 in %3 s, %4 cards/s</source>
        <translation>
            <numerusform>%1 omitidas, %n escrita en %2 en %3 s, %4 tarjetas/s</numerusform>
            <numerusform>%1 omitidas, %n escritas en %2 en %3 s, %4 tarjetas/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) written to %1 in %2 s, %3 cards/s</source>
        <translation>
            <numerusform>%n tarjeta escrita en %1 en %2 s, %3 tarjetas/s</numerusform>
            <numerusform>%n tarjetas escritas en %1 en %2 s, %3 tarjetas/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n line(s) failed</source>
        <translation>
            <numerusform>; %n línea fallida</numerusform>
            <numerusform>; %n líneas fallidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>the two names together are longer than %1 characters; shorten them</source>
        <translation>los dos nombres juntos tienen más de %1 caracteres; acórtalos</translation>
    </message>
    <message>
        <source>not UTF-8 text; save the file as UTF-8</source>
        <translation>no es texto UTF-8; guarda el archivo como UTF-8</translation>
    </message>
</context>
<context>
    <name>CardSettings</name>
    <message>
        <source>the setting card/year in %1 is &quot;%2&quot;, not a year from %3 to %4. Correct it or leave it empty for the coming New Year.</source>
        <translation>el ajuste card/year en %1 es «%2», no un año de %3 a %4. Corrígelo o déjalo vacío para el próximo Año Nuevo.</translation>
    </message>
    <message>
        <source>the setting card/language in %1 is &quot;%2&quot;, not a language of the card&apos;s greeting. Choose one of %3, or leave it empty for English.</source>
        <translation>el ajuste card/language en %1 es «%2», no un idioma de la felicitación de la tarjeta. Elige uno de %3, o déjalo vacío para el inglés.</translation>
    </message>
    <message>
        <source>The setting card/language is &quot;%1&quot;, not a language of the card&apos;s greeting. This card greets in English. Choose one of %2, or leave it empty for English.</source>
        <translation>El ajuste card/language es «%1», no un idioma de la felicitación de la tarjeta. Esta tarjeta felicita en inglés. Elige uno de %2, o déjalo vacío para el inglés.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>there is no desktop clipboard to put the card on.</source>
        <translation>no hay un portapapeles del escritorio donde poner la tarjeta.</translation>
    </message>
    <message>
        <source>the desktop&apos;s clipboard did not take the picture.</source>
        <translation>el portapapeles del escritorio no aceptó la imagen.</translation>
    </message>
    <message>
        <source>this build of Lumigram has no clipboard support. Save the card to a file instead.</source>
        <translation>esta versión de Lumigram no admite el portapapeles. Guarda la tarjeta en un archivo en su lugar.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>also write the six canvases as DIR/Picture1-6.bmp</source>
        <translation>escribir también los seis lienzos como DIR/Picture1-6.bmp</translation>
    </message>
    <message>
        <source>print the seed of the two names and exit</source>
        <translation>mostrar la semilla de los dos nombres y salir</translation>
    </message>
    <message>
        <source>write the painting as a film: FILE.mp4 or FILE.webp</source>
        <translation>escribir la pintura como película: FILE.mp4 o FILE.webp</translation>
    </message>
    <message>
        <source>a card for each line of FILE (TAB-separated or CSV)</source>
        <translation>una tarjeta por cada línea de FILE (separada por TAB o CSV)</translation>
    </message>
    <message>
        <source>YOURS for lines without a TAB (default empty)</source>
        <translation>YOURS para las líneas sin TAB (vacío por defecto)</translation>
    </message>
    <message>
        <source>write the cards into DIR (default the output folder)</source>
        <translation>escribir las tarjetas en DIR (por defecto la carpeta de salida)</translation>
    </message>
    <message>
        <source>png (default), bmp, or a film: mp4, webp</source>
        <translation>png (por defecto), bmp o una película: mp4, webp</translation>
    </message>
    <message>
        <source>paint again the cards that are already there</source>
        <translation>volver a pintar las tarjetas que ya existen</translation>
    </message>
    <message>
        <source>paint N cards at once (default one per core)</source>
        <translation>pintar N tarjetas a la vez (por defecto una por núcleo)</translation>
    </message>
    <message>
        <source>mail each card to its line&apos;s address (SMTP)</source>
        <translation>enviar cada tarjeta a la dirección de su línea (SMTP)</translation>
    </message>
    <message>
        <source>with --send: show what would be sent; send nothing</source>
        <translation>con --send: mostrar lo que se enviaría; no enviar nada</translation>
    </message>
    <message>
        <source>with --send: the text for lines without a message</source>
        <translation>con --send: el texto para las líneas sin mensaje</translation>
    </message>
    <message>
        <source>with --send: send again what may have arrived</source>
        <translation>con --send: volver a enviar lo que quizá haya llegado</translation>
    </message>
    <message>
        <source>the New Year to greet (default: the coming one)</source>
        <translation>el Año Nuevo que felicitar (por defecto el próximo)</translation>
    </message>
    <message>
        <source>the greeting&apos;s language: en (default), de, fr, ...</source>
        <translation>el idioma de la felicitación: en (por defecto), de, fr, ...</translation>
    </message>
    <message>
        <source>the greeting&apos;s whole second line instead</source>
        <translation>en su lugar, toda la segunda línea de la felicitación</translation>
    </message>
    <message>
        <source>the output folder (default ~/wimgx)</source>
        <translation>la carpeta de salida (por defecto ~/wimgx)</translation>
    </message>
    <message>
        <source>a film&apos;s length in seconds, 3 to 600 (default 10)</source>
        <translation>la duración de una película en segundos, de 3 a 600 (por defecto 10)</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>the name given to --%1 is not UTF-8; give a UTF-8 name</source>
        <translation>el nombre dado a --%1 no es UTF-8; da un nombre en UTF-8</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; give the name in UTF-8 (is the terminal set to a UTF-8 locale?)</source>
        <translation>%1 no es texto UTF-8; da el nombre en UTF-8 (¿usa el terminal una configuración regional UTF-8?)</translation>
    </message>
    <message>
        <source>--batch takes no %1</source>
        <translation>--batch no admite %1</translation>
    </message>
    <message>
        <source>%1 goes with --batch</source>
        <translation>%1 va con --batch</translation>
    </message>
    <message>
        <source>%1 goes with --send</source>
        <translation>%1 va con --send</translation>
    </message>
    <message>
        <source>will not write a PNG to a terminal; send it to a pipe or a file (-o - | display)</source>
        <translation>no se escribe un PNG en un terminal; envíalo a una tubería o a un archivo (-o - | display)</translation>
    </message>
    <message>
        <source>expected FRIEND [YOURS]</source>
        <translation>se esperaba FRIEND [YOURS]</translation>
    </message>
    <message>
        <source>--film-seconds takes a number of seconds from 3 to 600</source>
        <translation>--film-seconds admite un número de segundos de 3 a 600</translation>
    </message>
    <message>
        <source>--film takes no --layers or --seed</source>
        <translation>--film no admite --layers ni --seed</translation>
    </message>
    <message>
        <source>--film writes no card to standard output; give -o a file</source>
        <translation>--film no escribe ninguna tarjeta en la salida estándar; da un archivo a -o</translation>
    </message>
    <message>
        <source>--batch takes no FRIEND or YOURS</source>
        <translation>--batch no admite FRIEND ni YOURS</translation>
    </message>
    <message>
        <source>--format is png, bmp, mp4 or webp</source>
        <translation>--format es png, bmp, mp4 o webp</translation>
    </message>
    <message>
        <source>--film-seconds goes with a film --format</source>
        <translation>--film-seconds va con un --format de película</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1</source>
        <translation>--jobs admite un número entero de 1 a %1</translation>
    </message>
    <message>
        <source>--year takes a year from 1 to 9999</source>
        <translation>--year admite un año de 1 a 9999</translation>
    </message>
    <message>
        <source>--language takes one of %1</source>
        <translation>--language admite uno de estos valores: %1</translation>
    </message>
    <message>
        <source>--film-seconds goes with --film</source>
        <translation>--film-seconds va con --film</translation>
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
        <translation>Uso: %1 [OPCIÓN]... [--] FRIEND [YOURS]
  o:  %1 --batch FILE [OPCIÓN]...
Pinta la tarjeta de felicitación Lumigram para FRIEND de YOURS (tu propio nombre,
vacío por defecto). Los mismos nombres dan siempre la misma tarjeta. Sin -o la
tarjeta se guarda en la carpeta de salida y se muestra su ruta.

Una tarjeta:
%2
Una tarjeta por cada línea de un archivo:
%3
Ambos:
%4
Un nombre que empieza por &apos;-&apos; va después de &apos;--&apos;:
  %1 -- -Ann- John

Estado de salida: 0 si todo fue bien; 1 si no se pudo escribir o leer un archivo,
o falló una línea de un lote; 2 si el uso es incorrecto; 130 si Ctrl-C detuvo un lote.

Documentación completa (en inglés): man %1
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Pruebe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>do not print the saved card&apos;s path or the film&apos;s size</source>
        <translation>no mostrar la ruta de la tarjeta guardada ni el tamaño de la película</translation>
    </message>
    <message>
        <source>cannot write the film %1: %2</source>
        <translation>no se puede escribir la película %1: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; a name that starts with &apos;-&apos; goes after &apos;--&apos;</source>
        <translation>opción desconocida «%1»; un nombre que empieza por «-» va después de «--»</translation>
    </message>
    <message>
        <source>only lines K, K+N, K+2N, ...: part K of N run at once</source>
        <translation>solo las líneas K, K+N, K+2N, ...: parte K de N ejecuciones a la vez</translation>
    </message>
    <message>
        <source>--shard takes K/N, whole numbers with 1 &lt;= K &lt;= N &lt;= %1, such as 2/8 for the second of eight parts</source>
        <translation>--shard admite K/N, números enteros con 1 &lt;= K &lt;= N &lt;= %1, por ejemplo 2/8 para la segunda de ocho partes</translation>
    </message>
    <message>
        <source>cannot write or read %1: %2</source>
        <translation>no se puede escribir ni leer %1: %2</translation>
    </message>
    <message>
        <source>cannot make the film %1: %2</source>
        <translation>no se puede crear la película %1: %2</translation>
    </message>
    <message>
        <source>cannot write the card to standard output; is the pipe closed?</source>
        <translation>no se puede escribir la tarjeta en la salida estándar; ¿está cerrada la tubería?</translation>
    </message>
    <message>
        <source>write to FILE: .png, .jpg, .bmp, .pdf; - for stdout</source>
        <translation>escribir en FILE: .png, .jpg, .bmp, .pdf; - para stdout</translation>
    </message>
    <message>
        <source>paint K times as sharp (K x K pixels each), 1 to 4</source>
        <translation>pintar K veces más nítido (K x K píxeles cada uno), de 1 a 4</translation>
    </message>
    <message>
        <source>cannot tell the format of %1: give -o a name ending in %2, or .pdf</source>
        <translation>no se sabe el formato de %1: da a -o un nombre terminado en %2 o .pdf</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to %1</source>
        <translation>--scale admite un número entero de 1 a %1</translation>
    </message>
    <message>
        <source>--film writes its card as a picture; give -o a .png, .jpg or .bmp name</source>
        <translation>--film escribe su tarjeta como imagen; da a -o un nombre .png, .jpg o .bmp</translation>
    </message>
    <message>
        <source>the card&apos;s palette strip could not be read back</source>
        <translation>no se pudo volver a leer la franja de paleta de la tarjeta</translation>
    </message>
</context>
<context>
    <name>CurlLibrary</name>
    <message>
        <source>unknown reason</source>
        <translation>motivo desconocido</translation>
    </message>
    <message>
        <source>The mail library %1 could not be loaded (%2). Install libcurl (Debian: libcurl4) and try again.</source>
        <translation>No se pudo cargar la biblioteca de correo %1 (%2). Instala libcurl (Debian: libcurl4) y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The mail library %1 is too old (a function is missing). Install libcurl 7.85 or newer and try again.</source>
        <translation>La biblioteca de correo %1 es demasiado antigua (falta una función). Instala libcurl 7.85 o posterior y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>DesktopMailClient</name>
    <message>
        <source>%1, or set up a mail server in %2 as %3 shows.</source>
        <translation>%1, o configura un servidor de correo en %2 como muestra %3.</translation>
    </message>
    <message>
        <source>%1, or set up a mail server in Preferences.</source>
        <translation>%1, o configura un servidor de correo en Preferencias.</translation>
    </message>
    <message>
        <source>The mail composer xdg-email could not be started, so the card was not sent. Check that xdg-utils is installed</source>
        <translation>No se pudo iniciar el redactor de correo xdg-email, así que la tarjeta no se envió. Comprueba que xdg-utils esté instalado</translation>
    </message>
    <message>
        <source>No mail program is set up on this desktop, so the card was not sent. Choose a default mail program</source>
        <translation>No hay ningún programa de correo configurado en este escritorio, así que la tarjeta no se envió. Elige un programa de correo predeterminado</translation>
    </message>
    <message>
        <source>The mail composer could not find the card file, so the card was not sent. Save the card and try again.</source>
        <translation>El redactor de correo no encontró el archivo de la tarjeta, así que la tarjeta no se envió. Guarda la tarjeta y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The mail composer (xdg-email) failed, so the card was not sent. Check the desktop&apos;s default mail program</source>
        <translation>El redactor de correo (xdg-email) falló, así que la tarjeta no se envió. Revisa el programa de correo predeterminado del escritorio</translation>
    </message>
    <message>
        <source>No mail server is set up and the desktop&apos;s mail composer (xdg-email) was not found, so the card was not sent. Install xdg-utils</source>
        <translation>No hay ningún servidor de correo configurado y no se encontró el redactor de correo del escritorio (xdg-email), así que la tarjeta no se envió. Instala xdg-utils</translation>
    </message>
</context>
<context>
    <name>Film</name>
    <message>
        <source>a film is .mp4 (H.264) or .webp (animated WebP)</source>
        <translation>una película es .mp4 (H.264) o .webp (WebP animado)</translation>
    </message>
</context>
<context>
    <name>FilmCommand</name>
    <message>
        <source>%1% of %2</source>
        <translation>%1 % de %2</translation>
    </message>
    <message>
        <source>Wrote %1 (%2)</source>
        <translation>Escrito %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MailClient</name>
    <message>
        <source>No friend&apos;s e-mail address was given, so the card was not sent. Try again and type an address such as %1.</source>
        <translation>No se indicó la dirección de correo de tu amigo, así que la tarjeta no se envió. Vuelve a intentarlo y escribe una dirección como %1.</translation>
    </message>
    <message>
        <source>No cc address was given, so the card was not sent. Try again and type an address such as %1.</source>
        <translation>No se indicó ninguna dirección en copia (CC), así que la tarjeta no se envió. Vuelve a intentarlo y escribe una dirección como %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid friend&apos;s e-mail address, so the card was not sent. Try again and type one address such as %2.</source>
        <translation>«%1» no es una dirección de correo válida para tu amigo, así que la tarjeta no se envió. Vuelve a intentarlo y escribe una sola dirección, como %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid cc address, so the card was not sent. Try again and type one address such as %2.</source>
        <translation>«%1» no es una dirección en copia (CC) válida, así que la tarjeta no se envió. Vuelve a intentarlo y escribe una sola dirección, como %2.</translation>
    </message>
</context>
<context>
    <name>MailSettings</name>
    <message>
        <source>the manual page (man lumigram, MAIL SETTINGS)</source>
        <translation>la página del manual (man lumigram, MAIL SETTINGS)</translation>
    </message>
    <message>
        <source>is not a host name</source>
        <translation>no es un nombre de host</translation>
    </message>
    <message>
        <source>The mail setting %1 in %2 %3. Correct it (%4 shows an example) and try again.</source>
        <translation>El ajuste de correo %1 en %2 %3. Corrígelo (%4 muestra un ejemplo) y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>is not a file (it is a folder or a device)</source>
        <translation>no es un archivo (es una carpeta o un dispositivo)</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>The mail settings file %1 %2. Correct it like the example in %3, or move it away to send with the desktop&apos;s mail program.</source>
        <translation>El archivo de configuración de correo %1 %2. Corrígelo según el ejemplo que muestra %3, o muévelo a otro sitio para enviar con el programa de correo del escritorio.</translation>
    </message>
    <message>
        <source>The mail settings file %1 could not be read. Check that it is a readable text file like the example in %2.</source>
        <translation>No se pudo leer el archivo de configuración de correo %1. Comprueba que sea un archivo de texto legible como el ejemplo que muestra %2.</translation>
    </message>
    <message>
        <source>holds a password, which is never read from a file. Delete that line; the password comes from the environment variable LUMIGRAM_SMTP_PASSWORD or is asked for when sending</source>
        <translation>contiene una contraseña, que nunca se lee de un archivo. Borra esa línea; la contraseña viene de la variable de entorno LUMIGRAM_SMTP_PASSWORD o se pide al enviar</translation>
    </message>
    <message>
        <source>must be a number from 1 to 65535</source>
        <translation>debe ser un número de 1 a 65535</translation>
    </message>
    <message>
        <source>must be a number of seconds from 1 to %1</source>
        <translation>debe ser un número de segundos de 1 a %1</translation>
    </message>
    <message>
        <source>must be a number of messages a minute from 1 to %1</source>
        <translation>debe ser un número de mensajes por minuto de 1 a %1</translation>
    </message>
    <message>
        <source>must be smtps, starttls or none</source>
        <translation>debe ser smtps, starttls o none</translation>
    </message>
    <message>
        <source>The settings could not be written to %1. Make sure you may write to that folder, then try again.</source>
        <translation>No se pudo escribir la configuración en %1. Asegúrate de que puedes escribir en esa carpeta y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Mail server password</source>
        <translation>Contraseña del servidor de correo</translation>
    </message>
</context>
<context>
    <name>PrintCard</name>
    <message>
        <source>the printer &quot;%1&quot; could not start a page. Check that it is on and ready.</source>
        <translation>la impresora «%1» no pudo empezar una página. Comprueba que esté encendida y lista.</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take the page. Check the printer&apos;s queue.</source>
        <translation>la impresora «%1» no aceptó la página. Revisa la cola de la impresora.</translation>
    </message>
    <message>
        <source>Lumigram card</source>
        <translation>Tarjeta de Lumigram</translation>
    </message>
    <message>
        <source>no default printer is set up. Add a printer in the system&apos;s printer settings and make it the default.</source>
        <translation>no hay ninguna impresora predeterminada configurada. Añade una impresora en la configuración de impresoras del sistema y hazla predeterminada.</translation>
    </message>
</context>
<context>
    <name>PrintCardDialog</name>
    <message>
        <source>the print preview could not be drawn: %1</source>
        <translation>no se pudo dibujar la vista previa de impresión: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Making the film %1 …</source>
        <translation>Creando la película %1 …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save film</source>
        <translation>Guardar película</translation>
    </message>
    <message>
        <source>MP4 film (*.mp4);;Animated WebP (*.webp)</source>
        <translation>Película MP4 (*.mp4);;WebP animado (*.webp)</translation>
    </message>
    <message>
        <source>Copy the link to the web page that paints this card</source>
        <translation>Copiar el enlace a la página web que pinta esta tarjeta</translation>
    </message>
    <message>
        <source>Copy &amp;Web Link</source>
        <translation>Copiar enlace &amp;web</translation>
    </message>
    <message>
        <source>Copied the web link to the clipboard: %1</source>
        <translation>Enlace web copiado al portapapeles: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written or read (%2). Make sure the folder %3 exists and that you may write to it, then try again.</source>
        <translation>No se pudo escribir ni leer el archivo %1 (%2). Comprueba que la carpeta %3 existe y que puedes escribir en ella, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Abrir Preferencias</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Show the Folder</source>
        <translation>Mostrar la carpeta</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Save &amp;Film…</source>
        <translation>Guardar &amp;película…</translation>
    </message>
    <message>
        <source>Nothing was saved</source>
        <translation>No se guardó nada</translation>
    </message>
    <message>
        <source>The film was cancelled; nothing was saved</source>
        <translation>Se canceló la película; no se guardó nada</translation>
    </message>
    <message>
        <source>Saved the film %1 (%2)</source>
        <translation>Película %1 guardada (%2)</translation>
    </message>
    <message>
        <source>The film was not saved</source>
        <translation>La película no se guardó</translation>
    </message>
    <message>
        <source>%1 is no film Lumigram writes: %2.</source>
        <translation>%1 no es una película que Lumigram escriba: %2.</translation>
    </message>
</context>
<context>
    <name>SaveCard</name>
    <message>
        <source>it and the names up to %1 all hold other cards; move some away</source>
        <translation>este y los nombres hasta %1 contienen todos otras tarjetas; mueve algunas a otro sitio</translation>
    </message>
</context>
<context>
    <name>SaveCardAs</name>
    <message>
        <source>the name %1 ends in no picture format Lumigram writes. Choose a name ending in %2.</source>
        <translation>el nombre %1 no termina en ningún formato de imagen que Lumigram escriba. Elige un nombre que termine en %2.</translation>
    </message>
    <message>
        <source>.png, .jpg (or .jpeg) or .bmp</source>
        <translation>.png, .jpg (o .jpeg) o .bmp</translation>
    </message>
</context>
<context>
    <name>SendJournal</name>
    <message>
        <source>cannot add to the journal of sent mail</source>
        <translation>no se puede añadir al registro de envíos</translation>
    </message>
    <message>
        <source>cannot open the journal of sent mail: %1</source>
        <translation>no se puede abrir el registro de envíos: %1</translation>
    </message>
    <message>
        <source>another lumigram-card is sending with this journal; let it end first, so that nothing is sent twice</source>
        <translation>otro lumigram-card está enviando con este registro; deja que termine primero, para que nada se envíe dos veces</translation>
    </message>
    <message>
        <source>cannot open the folder of the journal of sent mail</source>
        <translation>no se puede abrir la carpeta del registro de envíos</translation>
    </message>
    <message>
        <source>cannot flush the folder of the journal of sent mail</source>
        <translation>no se puede volcar al disco la carpeta del registro de envíos</translation>
    </message>
    <message>
        <source>cannot read the journal of sent mail</source>
        <translation>no se puede leer el registro de envíos</translation>
    </message>
    <message>
        <source>the journal of sent mail was opened to be read only</source>
        <translation>el registro de envíos se abrió solo para lectura</translation>
    </message>
    <message>
        <source>cannot flush the journal of sent mail to the disk</source>
        <translation>no se puede volcar al disco el registro de envíos</translation>
    </message>
</context>
<context>
    <name>SendProgressDialog</name>
    <message>
        <source>Sending the card to the mail server %1 ...</source>
        <translation>Enviando la tarjeta al servidor de correo %1…</translation>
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
        <translation>es demasiado grande para ser un archivo de configuración</translation>
    </message>
    <message>
        <source>the settings could not be written to %1. Make sure you may write to that folder, then try again.</source>
        <translation>no se pudo escribir la configuración en %1. Asegúrate de que puedes escribir en esa carpeta y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>is not a settings file: line %1 is neither a [section], a key=value line nor a comment</source>
        <translation>no es un archivo de configuración: la línea %1 no es ni una [sección], ni una línea clave=valor, ni un comentario</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Move it away; Lumigram makes a new one when settings are saved.</source>
        <translation>No se puede leer el archivo de configuración %1: %2. Muévelo a otro sitio; Lumigram crea uno nuevo al guardar la configuración.</translation>
    </message>
</context>
<context>
    <name>SmtpMailClient</name>
    <message>
        <source>The card file %1 is missing, so the card was not sent. Save the card and try again.</source>
        <translation>Falta el archivo de la tarjeta %1, así que la tarjeta no se envió. Guarda la tarjeta y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1; the card was not sent. %2</source>
        <translation>%1; la tarjeta no se envió. %2</translation>
    </message>
    <message>
        <source>%1 (%2); the card was not sent. %3</source>
        <translation>%1 (%2); la tarjeta no se envió. %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The mail server %1 could not be found</source>
        <translation>No se encontró el servidor de correo %1</translation>
    </message>
    <message>
        <source>Check smtp/host in %1 and the network connection, then try again.</source>
        <translation>Comprueba smtp/host en %1 y la conexión de red, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Check the mail server&apos;s name in Preferences and the network connection, then try again.</source>
        <translation>Comprueba el nombre del servidor de correo en Preferencias y la conexión de red, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The mail server %1 could not be reached</source>
        <translation>No se pudo contactar con el servidor de correo %1</translation>
    </message>
    <message>
        <source>Check smtp/host and smtp/port in %1 and the network connection, then try again.</source>
        <translation>Comprueba smtp/host y smtp/port en %1 y la conexión de red, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Check the mail server and its port in Preferences and the network connection, then try again.</source>
        <translation>Comprueba el servidor de correo y su puerto en Preferencias y la conexión de red, y vuelve a intentarlo.</translation>
    </message>
    <message numerus="yes">
        <source>The mail server %1 did not answer within %n second(s)</source>
        <translation>
            <numerusform>El servidor de correo %1 no respondió en %n segundo</numerusform>
            <numerusform>El servidor de correo %1 no respondió en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Check smtp/host and smtp/port in %1 and the network connection, then try again. For a slow server, raise smtp/timeout there.</source>
        <translation>Comprueba smtp/host y smtp/port en %1 y la conexión de red, y vuelve a intentarlo. Para un servidor lento, aumenta smtp/timeout en ese archivo.</translation>
    </message>
    <message>
        <source>Check the mail server and its port in Preferences and the network connection, then try again. For a slow server, wait longer there.</source>
        <translation>Comprueba el servidor de correo y su puerto en Preferencias y la conexión de red, y vuelve a intentarlo. Para un servidor lento, aumenta allí el tiempo de espera.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the login of %2</source>
        <translation>El servidor de correo %1 rechazó el inicio de sesión de %2</translation>
    </message>
    <message>
        <source>Check smtp/user in %1 and the password (typed, or in %2), then try again.</source>
        <translation>Comprueba smtp/user en %1 y la contraseña (escrita, o en %2), y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Check the login in Preferences and the password (typed, or in %1), then try again.</source>
        <translation>Comprueba el usuario en Preferencias y la contraseña (escrita, o en %1), y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The mail server %1 does not offer encryption (STARTTLS)</source>
        <translation>El servidor de correo %1 no ofrece cifrado (STARTTLS)</translation>
    </message>
    <message>
        <source>Set smtp/tls and smtp/port in %1 to the secure server your mail provider names.</source>
        <translation>Ajusta smtp/tls y smtp/port en %1 al servidor seguro que indique tu proveedor de correo.</translation>
    </message>
    <message>
        <source>Set the encryption and the port in Preferences to the secure server your mail provider names.</source>
        <translation>Ajusta el cifrado y el puerto en Preferencias al servidor seguro que indique tu proveedor de correo.</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity</source>
        <translation>El servidor de correo %1 no pudo demostrar su identidad</translation>
    </message>
    <message>
        <source>Check that smtp/host in %1 is your mail provider&apos;s server name.</source>
        <translation>Comprueba que smtp/host en %1 sea el nombre del servidor de tu proveedor de correo.</translation>
    </message>
    <message>
        <source>Check in Preferences that the mail server is your mail provider&apos;s server name.</source>
        <translation>Comprueba en Preferencias que el servidor de correo sea el nombre del servidor de tu proveedor.</translation>
    </message>
    <message>
        <source>No secure connection to the mail server %1 could be made</source>
        <translation>No se pudo establecer una conexión segura con el servidor de correo %1</translation>
    </message>
    <message>
        <source>Check smtp/tls and smtp/port in %1.</source>
        <translation>Comprueba smtp/tls y smtp/port en %1.</translation>
    </message>
    <message>
        <source>Check the encryption and the port in Preferences.</source>
        <translation>Comprueba el cifrado y el puerto en Preferencias.</translation>
    </message>
    <message>
        <source>The card file could not be read while sending</source>
        <translation>No se pudo leer el archivo de la tarjeta durante el envío</translation>
    </message>
    <message>
        <source>Save the card and try again.</source>
        <translation>Guarda la tarjeta y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>it answered &quot;%1&quot;</source>
        <translation>respondió «%1»</translation>
    </message>
    <message>
        <source>The mail server %1 asks for a login</source>
        <translation>El servidor de correo %1 pide iniciar sesión</translation>
    </message>
    <message>
        <source>Set smtp/user in %1 to your account name.</source>
        <translation>Pon tu nombre de cuenta en smtp/user de %1.</translation>
    </message>
    <message>
        <source>Set the login in Preferences to your account name.</source>
        <translation>Pon tu nombre de cuenta como usuario en Preferencias.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the address %2</source>
        <translation>El servidor de correo %1 rechazó la dirección %2</translation>
    </message>
    <message>
        <source>The mail server %1 refused the address %2 or %3</source>
        <translation>El servidor de correo %1 rechazó la dirección %2 o %3</translation>
    </message>
    <message>
        <source>Check the address and try again.</source>
        <translation>Comprueba la dirección y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The mail server %1 did not accept the card</source>
        <translation>El servidor de correo %1 no aceptó la tarjeta</translation>
    </message>
    <message>
        <source>Check the mail settings in %1 and try again.</source>
        <translation>Comprueba la configuración de correo en %1 y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Check the mail settings in Preferences and try again.</source>
        <translation>Comprueba la configuración de correo en Preferencias y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The whole card went out to the mail server %1, but the conversation ended (%2) before the server confirmed it, so whether it was delivered is unknown: it may have arrived. Ask your friend or look in your sent mail before sending it again.</source>
        <translation>La tarjeta completa llegó al servidor de correo %1, pero la conexión terminó (%2) antes de que el servidor la confirmara, así que no se sabe si se entregó: puede que haya llegado. Pregunta a tu amigo o mira en tu correo enviado antes de volver a enviarla.</translation>
    </message>
    <message>
        <source>The sending to the mail server %1 was cancelled; the card was not sent. It stays saved; send it again when you like.</source>
        <translation>Se canceló el envío al servidor de correo %1; la tarjeta no se envió. Sigue guardada; vuelve a enviarla cuando quieras.</translation>
    </message>
</context>
<context>
    <name>SmtpSession</name>
    <message>
        <source>The mail library could not start; nothing was sent. Try again.</source>
        <translation>La biblioteca de correo no pudo iniciarse; no se envió nada. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The mail library could not start: %1.</source>
        <translation>La biblioteca de correo no pudo iniciarse: %1.</translation>
    </message>
    <message>
        <source>The mail could not be prepared: %1.</source>
        <translation>No se pudo preparar el correo: %1.</translation>
    </message>
    <message>
        <source>The mail server name &quot;%1&quot; is not a host name. Correct smtp/host in %2.</source>
        <translation>El nombre del servidor de correo «%1» no es un nombre de host. Corrige smtp/host en %2.</translation>
    </message>
    <message>
        <source>The mail server name &quot;%1&quot; is not a host name. Correct it in Preferences.</source>
        <translation>El nombre del servidor de correo «%1» no es un nombre de host. Corrígelo en Preferencias.</translation>
    </message>
    <message>
        <source>The mail server %1 is set up without encryption (smtp/tls = none), which is only allowed for a server on this computer; nothing was sent. Set smtp/tls to smtps or starttls in %2.</source>
        <translation>El servidor de correo %1 está configurado sin cifrado (smtp/tls = none), lo que solo se permite para un servidor en este ordenador; no se envió nada. Pon smtp/tls a smtps o starttls en %2.</translation>
    </message>
    <message>
        <source>The mail server %1 is set up without encryption, which is only allowed for a server on this computer; nothing was sent. Choose TLS or STARTTLS in Preferences.</source>
        <translation>El servidor de correo %1 está configurado sin cifrado, lo que solo se permite para un servidor en este ordenador; no se envió nada. Elige TLS o STARTTLS en Preferencias.</translation>
    </message>
    <message>
        <source>No sender address is set up, so the card was not sent. Set smtp/from to your own e-mail address in %1.</source>
        <translation>No hay ninguna dirección de remitente configurada, así que la tarjeta no se envió. Pon tu propia dirección de correo en smtp/from en %1.</translation>
    </message>
    <message>
        <source>No sender address is set up, so the card was not sent. Set From to your own e-mail address in Preferences.</source>
        <translation>No hay ninguna dirección de remitente configurada, así que la tarjeta no se envió. Escribe tu propia dirección de correo en De, en Preferencias.</translation>
    </message>
    <message>
        <source>The sender address &quot;%1&quot; in smtp/from is not one e-mail address, so the card was not sent. Write one address such as anna@example.com in %2.</source>
        <translation>La dirección de remitente «%1» en smtp/from no es una sola dirección de correo, así que la tarjeta no se envió. Escribe una sola dirección, como anna@example.com, en %2.</translation>
    </message>
    <message>
        <source>Password of %1 at the mail server %2:</source>
        <translation>Contraseña de %1 en el servidor de correo %2:</translation>
    </message>
    <message>
        <source>No password was given for %1 at %2, so the card was not sent. Try again and type the password, or set the environment variable %3 before starting Lumigram.</source>
        <translation>No se dio ninguna contraseña para %1 en %2, así que la tarjeta no se envió. Vuelve a intentarlo y escribe la contraseña, o define la variable de entorno %3 antes de iniciar Lumigram.</translation>
    </message>
    <message>
        <source>The mail could not be prepared; nothing was sent. Try again.</source>
        <translation>No se pudo preparar el correo; no se envió nada. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>StripFolder</name>
    <message>
        <source>cannot make a temporary folder for the palette strip in %1: %2; set TMPDIR to a folder you can write</source>
        <translation>no se puede crear una carpeta temporal para la franja de paleta en %1: %2; pon en TMPDIR una carpeta en la que puedas escribir</translation>
    </message>
    <message>
        <source>cannot lock the temporary folder %1: %2</source>
        <translation>no se puede bloquear la carpeta temporal %1: %2</translation>
    </message>
</context>
<context>
    <name>WebMail</name>
    <message>
        <source>The web mail host &quot;%1&quot; is not a host name. Correct webmail/host in the mail settings.</source>
        <translation>El servidor de correo web «%1» no es un nombre de host. Corrige webmail/host en la configuración de correo.</translation>
    </message>
    <message>
        <source>The web mail host &quot;%1&quot; is not a host name. Correct it in Preferences.</source>
        <translation>El servidor de correo web «%1» no es un nombre de host. Corrígelo en Preferencias.</translation>
    </message>
    <message>
        <source>The web mail page %1 could not be opened: no web browser could be started. Set a default browser for this desktop, or open the page in a browser by hand.</source>
        <translation>No se pudo abrir la página de correo web %1: no se pudo iniciar ningún navegador web. Define un navegador predeterminado para este escritorio o abre la página a mano en un navegador.</translation>
    </message>
    <message>
        <source>The folder %1 could not be shown: no file manager could be started. Open it by hand.</source>
        <translation>No se pudo mostrar la carpeta %1: no se pudo iniciar ningún gestor de archivos. Ábrela a mano.</translation>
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
        <translation>Uso: lumigram [OPCIÓN]
Abre la ventana de Lumigram, que pinta a partir de dos nombres una tarjeta
personal de Navidad y Año Nuevo; los mismos nombres dan siempre la misma tarjeta.

  -h, --help     mostrar esta ayuda y salir
  -v, --version  mostrar la versión y salir

Tarjetas sin ventana: lumigram-card --help
Documentación completa (en inglés): man lumigram
</translation>
    </message>
    <message>
        <source>lumigram: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or paint cards without a window with lumigram-card.
</source>
        <translation>lumigram: no hay pantalla donde abrir la ventana (no está definida ni DISPLAY ni WAYLAND_DISPLAY).
Inícialo desde una sesión de escritorio, o pinta tarjetas sin ventana con lumigram-card.
</translation>
    </message>
</context>
<context>
    <name>lumigram::ComposeDialog</name>
    <message>
        <source>Send greetings</source>
        <translation>Enviar felicitaciones</translation>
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
        <translation>&amp;Mensaje:</translation>
    </message>
    <message>
        <source>Attachment:</source>
        <translation>Adjunto:</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Type your friend&apos;s e-mail address, such as mary@example.com.</source>
        <translation>Escribe la dirección de correo de tu amigo, por ejemplo mary@example.com.</translation>
    </message>
    <message>
        <source>This is not one e-mail address. Type one address, such as mary@example.com.</source>
        <translation>Esto no es una sola dirección de correo. Escribe una dirección, por ejemplo mary@example.com.</translation>
    </message>
    <message>
        <source>Attach the &amp;film of the painting (MP4)</source>
        <translation>Adjuntar la &amp;película de la pintura (MP4)</translation>
    </message>
</context>
<context>
    <name>lumigram::MainWindow</name>
    <message>
        <source>Paint a new card: asks your friend&apos;s name and yours (Ctrl+N)</source>
        <translation>Pintar una tarjeta nueva: pide el nombre de tu amigo y el tuyo (Ctrl+N)</translation>
    </message>
    <message>
        <source>Save the card as a BMP picture in %1 (Ctrl+S; Save As: Ctrl+Shift+S)</source>
        <translation>Guardar la tarjeta como imagen BMP en %1 (Ctrl+S; Guardar como: Ctrl+Mayús+S)</translation>
    </message>
    <message>
        <source>Copy the card to the clipboard as a picture (Ctrl+C)</source>
        <translation>Copiar la tarjeta al portapapeles como imagen (Ctrl+C)</translation>
    </message>
    <message>
        <source>Send the card to a friend by e-mail</source>
        <translation>Enviar la tarjeta a un amigo por correo</translation>
    </message>
    <message>
        <source>Open your web mail inbox in the browser, to send a saved card from there</source>
        <translation>Abrir tu bandeja de entrada web en el navegador para enviar desde allí una tarjeta guardada</translation>
    </message>
    <message>
        <source>Print the card on the default printer (Ctrl+P: choose printer and paper)</source>
        <translation>Imprimir la tarjeta en la impresora predeterminada (Ctrl+P: elegir impresora y papel)</translation>
    </message>
    <message>
        <source>Close Lumigram (Ctrl+Q)</source>
        <translation>Cerrar Lumigram (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Card for %1 from %2</source>
        <translation>Tarjeta para %1 de %2</translation>
    </message>
    <message>
        <source>Make a card first with new</source>
        <translation>Crea primero una tarjeta con «nueva»</translation>
    </message>
    <message>
        <source>No card painted: the names were cancelled</source>
        <translation>Ninguna tarjeta pintada: se cancelaron los nombres</translation>
    </message>
    <message>
        <source>No new card: the names were cancelled, the card before is kept</source>
        <translation>Ninguna tarjeta nueva: se cancelaron los nombres; se conserva la anterior</translation>
    </message>
    <message>
        <source>&amp;New card</source>
        <translation>&amp;Nueva tarjeta</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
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
        <translation>Enviar por &amp;correo…</translation>
    </message>
    <message>
        <source>Open &amp;web mail</source>
        <translation>Abrir el correo &amp;web</translation>
    </message>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Pr&amp;eferencias…</translation>
    </message>
    <message>
        <source>&amp;About Lumigram</source>
        <translation>&amp;Acerca de Lumigram</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>Save the card as</source>
        <translation>Guardar la tarjeta como</translation>
    </message>
    <message>
        <source>Copied the card to the clipboard</source>
        <translation>Tarjeta copiada al portapapeles</translation>
    </message>
    <message>
        <source>Sent the card to the printer %1</source>
        <translation>Tarjeta enviada a la impresora %1</translation>
    </message>
    <message>
        <source>Your mail program has the card: send it from there</source>
        <translation>Tu programa de correo tiene la tarjeta: envíala desde allí</translation>
    </message>
    <message>
        <source>Your mail program has the card for %1: send it from there</source>
        <translation>Tu programa de correo tiene la tarjeta para %1: envíala desde allí</translation>
    </message>
    <message>
        <source>Sent the card to %1</source>
        <translation>Tarjeta enviada a %1</translation>
    </message>
    <message>
        <source>Opening your mail program with the card…</source>
        <translation>Abriendo tu programa de correo con la tarjeta…</translation>
    </message>
    <message>
        <source>Opening the web mail inbox in your browser…</source>
        <translation>Abriendo la bandeja de entrada web en tu navegador…</translation>
    </message>
    <message>
        <source>Opened the web mail inbox in your browser</source>
        <translation>Bandeja de entrada web abierta en tu navegador</translation>
    </message>
    <message>
        <source>Saved the preferences; the next card uses them</source>
        <translation>Preferencias guardadas; la próxima tarjeta las usa</translation>
    </message>
    <message>
        <source>About Lumigram</source>
        <translation>Acerca de Lumigram</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Lumigram %1&lt;/h3&gt;&lt;p&gt;Paints a personal Christmas and New Year card as generative art from two names: the same names always give the same card.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumigram %1&lt;/h3&gt;&lt;p&gt;Pinta a partir de dos nombres una tarjeta personal de Navidad y Año Nuevo como arte generativo: los mismos nombres dan siempre la misma tarjeta.&lt;/p&gt;&lt;p&gt;Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Your desktop sends mail with a web browser, which cannot take the card. The card is saved as %1; attach it by hand, or set up sending in Preferences.</source>
        <translation>Tu escritorio envía el correo con un navegador web, que no puede recibir la tarjeta. La tarjeta está guardada como %1; adjúntala a mano o configura el envío en Preferencias.</translation>
    </message>
    <message>
        <source>Open &amp;Preferences</source>
        <translation>Abrir &amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;Show the card&apos;s file</source>
        <translation>&amp;Mostrar el archivo de la tarjeta</translation>
    </message>
    <message>
        <source>The card was not sent; it is saved as %1</source>
        <translation>La tarjeta no se envió; está guardada como %1</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Main menu (F10)</source>
        <translation>Menú principal (F10)</translation>
    </message>
    <message>
        <source>Open the main menu</source>
        <translation>Abrir el menú principal</translation>
    </message>
    <message>
        <source>The greeting card. Right-click it or press F10 for more commands.</source>
        <translation>La tarjeta de felicitación. Haz clic derecho o pulsa F10 para más órdenes.</translation>
    </message>
    <message>
        <source>Painting… click the card or press Esc to finish now</source>
        <translation>Pintando… haz clic en la tarjeta o pulsa Esc para terminar ya</translation>
    </message>
    <message>
        <source>Painted the card for %1 from %2</source>
        <translation>Tarjeta para %1 de %2 pintada</translation>
    </message>
    <message>
        <source>The new card was not painted</source>
        <translation>La tarjeta nueva no se pintó</translation>
    </message>
    <message>
        <source>The card&apos;s settings could not be read</source>
        <translation>No se pudieron leer los ajustes de la tarjeta</translation>
    </message>
    <message>
        <source>Click on the card, Space on it</source>
        <translation>Clic en la tarjeta, Espacio sobre ella</translation>
    </message>
    <message>
        <source>Finish the painting now</source>
        <translation>Terminar la pintura ya</translation>
    </message>
    <message>
        <source>Right-click on the card, Menu key</source>
        <translation>Clic derecho en la tarjeta, tecla Menú</translation>
    </message>
    <message>
        <source>The card&apos;s menu</source>
        <translation>El menú de la tarjeta</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Move between the buttons and the card</source>
        <translation>Moverse entre los botones y la tarjeta</translation>
    </message>
    <message>
        <source>Space, Enter on a button</source>
        <translation>Espacio, Intro sobre un botón</translation>
    </message>
    <message>
        <source>Press it</source>
        <translation>Pulsarlo</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>The card&apos;s file was not shown</source>
        <translation>El archivo de la tarjeta no se mostró</translation>
    </message>
    <message>
        <source>The card was not saved</source>
        <translation>La tarjeta no se guardó</translation>
    </message>
    <message>
        <source>Nothing was saved</source>
        <translation>No se guardó nada</translation>
    </message>
    <message>
        <source>The card was not copied</source>
        <translation>La tarjeta no se copió</translation>
    </message>
    <message>
        <source>The card was not printed</source>
        <translation>La tarjeta no se imprimió</translation>
    </message>
    <message>
        <source>Nothing was printed</source>
        <translation>No se imprimió nada</translation>
    </message>
    <message>
        <source>The card was not sent</source>
        <translation>La tarjeta no se envió</translation>
    </message>
    <message>
        <source>Nothing was sent</source>
        <translation>No se envió nada</translation>
    </message>
    <message>
        <source>Nothing was sent: the film was cancelled</source>
        <translation>No se envió nada: se canceló la película</translation>
    </message>
    <message>
        <source>The card was not handed to your mail program</source>
        <translation>La tarjeta no se pasó a tu programa de correo</translation>
    </message>
    <message>
        <source>Sending the card to %1…</source>
        <translation>Enviando la tarjeta a %1…</translation>
    </message>
    <message>
        <source>The web mail inbox was not opened</source>
        <translation>La bandeja de entrada web no se abrió</translation>
    </message>
    <message>
        <source>The preferences were left as they were</source>
        <translation>Las preferencias se quedaron como estaban</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nueva</translation>
    </message>
    <message>
        <source>save %1</source>
        <translation>guardar en %1</translation>
    </message>
    <message>
        <source>save to clipboard</source>
        <translation>copiar al portapapeles</translation>
    </message>
    <message>
        <source>send greetings - use mail client</source>
        <translation>enviar felicitaciones – programa de correo</translation>
    </message>
    <message>
        <source>send greetings - use GMAIL</source>
        <translation>enviar felicitaciones – con GMAIL</translation>
    </message>
    <message>
        <source>print</source>
        <translation>imprimir</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>No card yet: press new to paint one</source>
        <translation>Aún no hay tarjeta: pulsa «nueva» para pintar una</translation>
    </message>
    <message>
        <source>PNG picture, %1 × %2 (*.png)</source>
        <translation>Imagen PNG, %1 × %2 (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture, %1 × %2 (*.jpg *.jpeg)</source>
        <translation>Imagen JPEG, %1 × %2 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture, %1 × %2 (*.bmp)</source>
        <translation>Imagen BMP, %1 × %2 (*.bmp)</translation>
    </message>
    <message>
        <source>This card names the coming New Year; correct the setting in Preferences.</source>
        <translation>Esta tarjeta nombra el próximo Año Nuevo; corrige el ajuste en Preferencias.</translation>
    </message>
    <message>
        <source>ENTER YOUR FRIEND&apos;S NAME AND SURNAME</source>
        <translation>ESCRIBE EL NOMBRE Y EL APELLIDO DE TU AMIGO</translation>
    </message>
    <message>
        <source>CASE SENSITIVE (Mary not equal mary)</source>
        <translation>SE DISTINGUEN MAYÚSCULAS Y MINÚSCULAS (Mary no es igual a mary)</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME AND SURNAME</source>
        <translation>ESCRIBE TU NOMBRE Y TU APELLIDO</translation>
    </message>
    <message>
        <source>Your two names are %1 characters together; at most %2 fit</source>
        <translation>Tus dos nombres suman %1 caracteres; caben %2 como máximo</translation>
    </message>
</context>
<context>
    <name>lumigram::PreferencesDialog</name>
    <message>
        <source>Lumigram preferences</source>
        <translation>Preferencias de Lumigram</translation>
    </message>
    <message>
        <source>the coming New Year (%1)</source>
        <translation>el próximo Año Nuevo (%1)</translation>
    </message>
    <message>
        <source>none: your desktop&apos;s mail program sends the card</source>
        <translation>ninguno: el programa de correo de tu escritorio envía la tarjeta</translation>
    </message>
    <message>
        <source>the usual port</source>
        <translation>el puerto habitual</translation>
    </message>
    <message>
        <source>TLS from the start (smtps)</source>
        <translation>TLS desde el principio (smtps)</translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>none (this computer only)</source>
        <translation>ninguno (solo este equipo)</translation>
    </message>
    <message>
        <source>none: no login</source>
        <translation>ninguno: sin inicio de sesión</translation>
    </message>
    <message>
        <source>the login name, when it is an address</source>
        <translation>el nombre de usuario, si es una dirección</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>New &amp;Year:</source>
        <translation>Año &amp;Nuevo:</translation>
    </message>
    <message>
        <source>Greeting &amp;language:</source>
        <translation>&amp;Idioma de la felicitación:</translation>
    </message>
    <message>
        <source>&amp;Greeting line:</source>
        <translation>Línea de &amp;felicitación:</translation>
    </message>
    <message>
        <source>Mail &amp;server:</source>
        <translation>&amp;Servidor de correo:</translation>
    </message>
    <message>
        <source>&amp;Encryption:</source>
        <translation>&amp;Cifrado:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;Wait for the server:</source>
        <translation>&amp;Esperar al servidor:</translation>
    </message>
    <message>
        <source>The password is never stored: it is asked for when the card is sent.</source>
        <translation>La contraseña nunca se guarda: se pide al enviar la tarjeta.</translation>
    </message>
    <message>
        <source>Shown with the defaults, as the file could not be read: %1</source>
        <translation>Se muestran los valores predeterminados porque no se pudo leer el archivo: %1</translation>
    </message>
    <message>
        <source>The mail server is not a host name.</source>
        <translation>El servidor de correo no es un nombre de host.</translation>
    </message>
    <message>
        <source>From is not one e-mail address.</source>
        <translation>«De» no es una sola dirección de correo.</translation>
    </message>
    <message>
        <source>The web mail host is not a host name.</source>
        <translation>El servidor de correo web no es un nombre de host.</translation>
    </message>
    <message>
        <source>Without encryption only a mail server on this computer can be used: choose TLS or STARTTLS.</source>
        <translation>Sin cifrado solo se puede usar un servidor de correo en este equipo: elige TLS o STARTTLS.</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>&amp;Tarjeta</translation>
    </message>
    <message>
        <source>as fast as the computer can</source>
        <translation>tan rápido como pueda el equipo</translation>
    </message>
    <message>
        <source>&amp;Painting takes:</source>
        <translation>La &amp;pintura dura:</translation>
    </message>
    <message>
        <source>&amp;Mail</source>
        <translation>&amp;Correo</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;uerto:</translation>
    </message>
    <message>
        <source>Web mail &amp;host:</source>
        <translation>&amp;Servidor de correo web:</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>none: no web links (https://…)</source>
        <translation>ninguna: sin enlaces web (https://…)</translation>
    </message>
    <message>
        <source>Web &amp;page&apos;s address:</source>
        <translation>Dirección de la &amp;página web:</translation>
    </message>
    <message>
        <source>The page that paints a card in the browser; Copy Web Link puts a link to it, with the card&apos;s names, on the clipboard.</source>
        <translation>La página que pinta una tarjeta en el navegador; «Copiar enlace web» pone en el portapapeles un enlace a ella, con los nombres de la tarjeta.</translation>
    </message>
    <message>
        <source>The web page&apos;s address is no address of a web page: it starts with https:// or http://.</source>
        <translation>La dirección de la página web no es la dirección de una página web: empieza por https:// o http://.</translation>
    </message>
</context>
<context>
    <name>lumigram::PrintCardDialog</name>
    <message>
        <source>Print the card</source>
        <translation>Imprimir la tarjeta</translation>
    </message>
    <message>
        <source>&amp;Fit to page</source>
        <translation>&amp;Ajustar a la página</translation>
    </message>
    <message>
        <source>Off: the card 26 mm from the paper&apos;s top left, 141 × 106 mm. On: as large as the page allows.</source>
        <translation>Desactivado: la tarjeta a 26 mm de la esquina superior izquierda del papel, 141 × 106 mm. Activado: tan grande como permita la página.</translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation>Imp&amp;resora:</translation>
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
