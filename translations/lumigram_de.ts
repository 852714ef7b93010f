<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Batch</name>
    <message numerus="yes">
        <source>interrupted after %n card(s)</source>
        <translation>
            <numerusform>abgebrochen nach %n Karte</numerusform>
            <numerusform>abgebrochen nach %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>interrupted after %n of %1 cards</source>
        <translation>
            <numerusform>abgebrochen nach %n von %1 Karten</numerusform>
            <numerusform>abgebrochen nach %n von %1 Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the cards written are whole. Run the batch again to paint the rest: cards already there are skipped unless --force is given.</source>
        <translation>%1; die geschriebenen Karten sind vollständig. Starte den Stapel noch einmal, um den Rest zu malen: Vorhandene Karten werden übersprungen, außer mit --force.</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>er liegt auf einem schreibgeschützten Dateisystem</translation>
    </message>
    <message>
        <source>it is not writable (%1)</source>
        <translation>er ist nicht beschreibbar (%1)</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>er ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>it cannot be made, as the file system is read-only</source>
        <translation>er kann nicht angelegt werden, da das Dateisystem schreibgeschützt ist</translation>
    </message>
    <message>
        <source>it cannot be made, as the folder above it does not exist</source>
        <translation>er kann nicht angelegt werden, da der übergeordnete Ordner nicht existiert</translation>
    </message>
    <message>
        <source>it cannot be made (%1)</source>
        <translation>er kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>cannot write the cards into %1: %2; give another with --out</source>
        <translation>die Karten können nicht in %1 geschrieben werden: %2; gib mit --out einen anderen an</translation>
    </message>
    <message>
        <source>%1 is in the way and is no card file; move it away, or --force replaces it</source>
        <translation>%1 ist im Weg und keine Kartendatei; verschiebe es, oder --force ersetzt es</translation>
    </message>
    <message>
        <source>cannot read the batch file %1: %2</source>
        <translation>die Stapeldatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the batch file %1 could not be read to its end: %2</source>
        <translation>die Stapeldatei %1 konnte nicht bis zum Ende gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>BatchFile</name>
    <message>
        <source>a quoted field is not closed; end it with &quot;</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen; beende es mit &quot;</translation>
    </message>
    <message>
        <source>text after a closing quote; put the whole field in quotes</source>
        <translation>Text nach einem schließenden Anführungszeichen; setze das ganze Feld in Anführungszeichen</translation>
    </message>
    <message>
        <source>more fields than the header names; put a field with commas in quotes</source>
        <translation>mehr Felder, als die Kopfzeile nennt; setze ein Feld mit Kommas in Anführungszeichen</translation>
    </message>
    <message>
        <source>longer than %1 bytes; put a shorter message in it</source>
        <translation>länger als %1 Bytes; schreibe eine kürzere Nachricht hinein</translation>
    </message>
    <message>
        <source>more than two TABs; a line is FRIEND, FRIEND&lt;TAB&gt;YOURS or FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS</source>
        <translation>mehr als zwei TABs; eine Zeile ist FRIEND, FRIEND&lt;TAB&gt;YOURS oder FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS</translation>
    </message>
    <message>
        <source>longer than %1 bytes; a line is FRIEND or FRIEND&lt;TAB&gt;YOURS</source>
        <translation>länger als %1 Bytes; eine Zeile ist FRIEND oder FRIEND&lt;TAB&gt;YOURS</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 cards  %2 cards/s</source>
        <translation>%1 Karten  %2 Karten/s</translation>
    </message>
    <message>
        <source>%1/%2  %3 cards/s  %4 left</source>
        <translation>%1/%2  %3 Karten/s  noch %4</translation>
    </message>
</context>
<context>
    <name>BatchSend</name>
    <message>
        <source>would send %1, skipped %2 (already sent), failed %3, unknown %4</source>
        <translation>würde %1 senden, %2 übersprungen (schon gesendet), %3 fehlgeschlagen, %4 unbekannt</translation>
    </message>
    <message>
        <source>sent %1, skipped %2 (already sent), failed %3, unknown %4</source>
        <translation>%1 gesendet, %2 übersprungen (schon gesendet), %3 fehlgeschlagen, %4 unbekannt</translation>
    </message>
    <message>
        <source>%1 (listed above)</source>
        <translation>%1 (oben aufgeführt)</translation>
    </message>
    <message>
        <source>dry run: %1</source>
        <translation>Probelauf: %1</translation>
    </message>
    <message>
        <source>to %1: %2</source>
        <translation>an %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n of them not tried: the batch stopped)</source>
        <translation>
            <numerusform>%1 (%n davon nicht versucht: der Stapel wurde angehalten)</numerusform>
            <numerusform>%1 (%n davon nicht versucht: der Stapel wurde angehalten)</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1</source>
        <translation>angehalten: %1</translation>
    </message>
    <message>
        <source>%1; not sent</source>
        <translation>%1; nicht gesendet</translation>
    </message>
    <message>
        <source>no e-mail address; give one after a second TAB (FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS) or in the address column</source>
        <translation>keine E-Mail-Adresse; gib eine nach einem zweiten TAB an (FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS) oder in der Adressspalte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one e-mail address; write one address such as mary@example.com</source>
        <translation>„%1“ ist nicht genau eine E-Mail-Adresse; schreibe eine Adresse wie mary@example.com</translation>
    </message>
    <message>
        <source>cannot read the card %1: %2; not sent</source>
        <translation>kann die Karte %1 nicht lesen: %2; nicht gesendet</translation>
    </message>
    <message>
        <source>%1: may have been delivered by an earlier run; not sent again without --resend-unknown</source>
        <translation>%1: wurde vielleicht schon bei einem früheren Lauf zugestellt; ohne --resend-unknown nicht erneut gesendet</translation>
    </message>
    <message>
        <source>%1: the same card to the same address as line %2; not sent twice</source>
        <translation>%1: dieselbe Karte an dieselbe Adresse wie Zeile %2; nicht doppelt gesendet</translation>
    </message>
    <message>
        <source>the mail server %1 did not answer within %2 s</source>
        <translation>der E-Mail-Server %1 hat nicht innerhalb von %2 s geantwortet</translation>
    </message>
    <message>
        <source>the connection to the mail server %1 broke (%2)</source>
        <translation>die Verbindung zum E-Mail-Server %1 ist abgebrochen (%2)</translation>
    </message>
    <message>
        <source>%1: may have been delivered: %2 once the whole message had gone out; not sent again without --resend-unknown</source>
        <translation>%1: wurde vielleicht zugestellt: %2, nachdem die ganze Nachricht hinausgegangen war; ohne --resend-unknown nicht erneut gesendet</translation>
    </message>
    <message>
        <source>the mail server refused it: %1</source>
        <translation>der E-Mail-Server hat sie abgelehnt: %1</translation>
    </message>
    <message>
        <source>%1: not sent: %2</source>
        <translation>%1: nicht gesendet: %2</translation>
    </message>
    <message>
        <source>cannot look for the other journals of sent mail: %1</source>
        <translation>kann nicht nach den anderen Versandprotokollen suchen: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>%1: %2 to %3 (card to be painted), message: %4</source>
        <translation>%1: %2 an %3 (Karte wird noch gemalt), Nachricht: %4</translation>
    </message>
    <message>
        <source>%1: %2 to %3, message: %4</source>
        <translation>%1: %2 an %3, Nachricht: %4</translation>
    </message>
    <message>
        <source>%1/%2  sent %3  failed %4  %5 left</source>
        <translation>%1/%2  gesendet %3  fehlgeschlagen %4  noch %5</translation>
    </message>
    <message>
        <source>--send needs a mail server: no smtp/host is set in %1. Set smtp/host (and smtp/from, smtp/user) there, as %2 shows; nothing was sent.</source>
        <translation>--send braucht einen E-Mail-Server: In %1 ist kein smtp/host gesetzt. Setze dort smtp/host (und smtp/from, smtp/user), wie %2 zeigt; nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>interrupted while reading the batch file; nothing was sent</source>
        <translation>beim Lesen der Stapeldatei unterbrochen; nichts wurde gesendet</translation>
    </message>
    <message>
        <source>interrupted; every message the server accepted is in the journal %1. Run the same command again to send the rest.</source>
        <translation>unterbrochen; jede Nachricht, die der Server angenommen hat, steht im Protokoll %1. Starte denselben Befehl noch einmal, um den Rest zu senden.</translation>
    </message>
    <message>
        <source>cannot keep the journal of sent mail %1: %2; stopped, so that nothing is sent twice</source>
        <translation>das Versandprotokoll %1 kann nicht geführt werden: %2; angehalten, damit nichts doppelt gesendet wird</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 skipped, %n written to %2 in %3 s, %4 cards/s</source>
        <translation>
            <numerusform>%1 übersprungen, %n geschrieben nach %2 in %3 s, %4 Karten/s</numerusform>
            <numerusform>%1 übersprungen, %n geschrieben nach %2 in %3 s, %4 Karten/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) written to %1 in %2 s, %3 cards/s</source>
        <translation>
            <numerusform>%n Karte nach %1 geschrieben in %2 s, %3 Karten/s</numerusform>
            <numerusform>%n Karten nach %1 geschrieben in %2 s, %3 Karten/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n line(s) failed</source>
        <translation>
            <numerusform>; %n Zeile fehlgeschlagen</numerusform>
            <numerusform>; %n Zeilen fehlgeschlagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>the two names together are longer than %1 characters; shorten them</source>
        <translation>die beiden Namen zusammen sind länger als %1 Zeichen; kürze sie</translation>
    </message>
    <message>
        <source>not UTF-8 text; save the file as UTF-8</source>
        <translation>kein UTF-8-Text; speichere die Datei als UTF-8</translation>
    </message>
</context>
<context>
    <name>CardSettings</name>
    <message>
        <source>the setting card/year in %1 is &quot;%2&quot;, not a year from %3 to %4. Correct it or leave it empty for the coming New Year.</source>
        <translation>die Einstellung card/year in %1 ist „%2“, kein Jahr von %3 bis %4. Korrigiere sie oder lass sie leer für das kommende neue Jahr.</translation>
    </message>
    <message>
        <source>the setting card/language in %1 is &quot;%2&quot;, not a language of the card&apos;s greeting. Choose one of %3, or leave it empty for English.</source>
        <translation>die Einstellung card/language in %1 ist „%2“, keine Sprache des Kartengrußes. Wähle eine von %3 oder lass sie leer für Englisch.</translation>
    </message>
    <message>
        <source>The setting card/language is &quot;%1&quot;, not a language of the card&apos;s greeting. This card greets in English. Choose one of %2, or leave it empty for English.</source>
        <translation>Die Einstellung card/language ist „%1“, keine Sprache des Kartengrußes. Diese Karte grüßt auf Englisch. Wähle eine von %2 oder lass sie leer für Englisch.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>there is no desktop clipboard to put the card on.</source>
        <translation>es gibt keine Zwischenablage des Desktops, in die die Karte gelegt werden kann.</translation>
    </message>
    <message>
        <source>the desktop&apos;s clipboard did not take the picture.</source>
        <translation>die Zwischenablage des Desktops hat das Bild nicht angenommen.</translation>
    </message>
    <message>
        <source>this build of Lumigram has no clipboard support. Save the card to a file instead.</source>
        <translation>diese Ausgabe von Lumigram kann die Zwischenablage nicht nutzen. Speichere die Karte stattdessen in eine Datei.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>also write the six canvases as DIR/Picture1-6.bmp</source>
        <translation>auch die sechs Leinwände als DIR/Picture1-6.bmp schreiben</translation>
    </message>
    <message>
        <source>print the seed of the two names and exit</source>
        <translation>den Startwert der zwei Namen ausgeben und beenden</translation>
    </message>
    <message>
        <source>write the painting as a film: FILE.mp4 or FILE.webp</source>
        <translation>das Malen als Film schreiben: FILE.mp4 oder FILE.webp</translation>
    </message>
    <message>
        <source>a card for each line of FILE (TAB-separated or CSV)</source>
        <translation>eine Karte für jede Zeile von FILE (durch TAB getrennt oder CSV)</translation>
    </message>
    <message>
        <source>YOURS for lines without a TAB (default empty)</source>
        <translation>YOURS für Zeilen ohne TAB (Standard: leer)</translation>
    </message>
    <message>
        <source>write the cards into DIR (default the output folder)</source>
        <translation>die Karten in DIR schreiben (Standard: der Ausgabeordner)</translation>
    </message>
    <message>
        <source>png (default), bmp, or a film: mp4, webp</source>
        <translation>png (Standard), bmp oder ein Film: mp4, webp</translation>
    </message>
    <message>
        <source>paint again the cards that are already there</source>
        <translation>die schon vorhandenen Karten neu malen</translation>
    </message>
    <message>
        <source>paint N cards at once (default one per core)</source>
        <translation>N Karten zugleich malen (Standard: eine je Kern)</translation>
    </message>
    <message>
        <source>mail each card to its line&apos;s address (SMTP)</source>
        <translation>jede Karte an die Adresse ihrer Zeile mailen (SMTP)</translation>
    </message>
    <message>
        <source>with --send: show what would be sent; send nothing</source>
        <translation>mit --send: zeigen, was gesendet würde; nichts senden</translation>
    </message>
    <message>
        <source>with --send: the text for lines without a message</source>
        <translation>mit --send: der Text für Zeilen ohne Nachricht</translation>
    </message>
    <message>
        <source>with --send: send again what may have arrived</source>
        <translation>mit --send: erneut senden, was vielleicht angekommen ist</translation>
    </message>
    <message>
        <source>the New Year to greet (default: the coming one)</source>
        <translation>das zu grüßende neue Jahr (Standard: das kommende)</translation>
    </message>
    <message>
        <source>the greeting&apos;s language: en (default), de, fr, ...</source>
        <translation>die Sprache des Grußes: en (Standard), de, fr, ...</translation>
    </message>
    <message>
        <source>the greeting&apos;s whole second line instead</source>
        <translation>stattdessen die ganze zweite Zeile des Grußes</translation>
    </message>
    <message>
        <source>the output folder (default ~/wimgx)</source>
        <translation>der Ausgabeordner (Standard: ~/wimgx)</translation>
    </message>
    <message>
        <source>a film&apos;s length in seconds, 3 to 600 (default 10)</source>
        <translation>die Länge eines Films in Sekunden, 3 bis 600 (Standard: 10)</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>the name given to --%1 is not UTF-8; give a UTF-8 name</source>
        <translation>der bei --%1 angegebene Name ist kein UTF-8; gib einen UTF-8-Namen an</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; give the name in UTF-8 (is the terminal set to a UTF-8 locale?)</source>
        <translation>%1 ist kein UTF-8-Text; gib den Namen in UTF-8 an (ist das Terminal auf eine UTF-8-Locale eingestellt?)</translation>
    </message>
    <message>
        <source>--batch takes no %1</source>
        <translation>--batch nimmt kein %1</translation>
    </message>
    <message>
        <source>%1 goes with --batch</source>
        <translation>%1 gehört zu --batch</translation>
    </message>
    <message>
        <source>%1 goes with --send</source>
        <translation>%1 gehört zu --send</translation>
    </message>
    <message>
        <source>will not write a PNG to a terminal; send it to a pipe or a file (-o - | display)</source>
        <translation>schreibe kein PNG in ein Terminal; leite es in eine Pipe oder Datei (-o - | display)</translation>
    </message>
    <message>
        <source>expected FRIEND [YOURS]</source>
        <translation>erwartet FRIEND [YOURS]</translation>
    </message>
    <message>
        <source>--film-seconds takes a number of seconds from 3 to 600</source>
        <translation>--film-seconds nimmt eine Sekundenzahl von 3 bis 600</translation>
    </message>
    <message>
        <source>--film takes no --layers or --seed</source>
        <translation>--film nimmt kein --layers oder --seed</translation>
    </message>
    <message>
        <source>--film writes no card to standard output; give -o a file</source>
        <translation>--film schreibt keine Karte in die Standardausgabe; gib -o eine Datei</translation>
    </message>
    <message>
        <source>--batch takes no FRIEND or YOURS</source>
        <translation>--batch nimmt kein FRIEND oder YOURS</translation>
    </message>
    <message>
        <source>--format is png, bmp, mp4 or webp</source>
        <translation>--format ist png, bmp, mp4 oder webp</translation>
    </message>
    <message>
        <source>--film-seconds goes with a film --format</source>
        <translation>--film-seconds gehört zu einem Film-Format bei --format</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1</source>
        <translation>--jobs nimmt eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>--year takes a year from 1 to 9999</source>
        <translation>--year nimmt ein Jahr von 1 bis 9999</translation>
    </message>
    <message>
        <source>--language takes one of %1</source>
        <translation>--language nimmt eine von %1</translation>
    </message>
    <message>
        <source>--film-seconds goes with --film</source>
        <translation>--film-seconds gehört zu --film</translation>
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
        <translation>Aufruf: %1 [OPTION]... [--] FRIEND [YOURS]
  oder: %1 --batch FILE [OPTION]...
Malt die Lumigram-Grußkarte für FRIEND von YOURS (dein eigener Name, standardmäßig
leer). Dieselben Namen ergeben immer dieselbe Karte. Ohne -o wird die Karte im
Ausgabeordner gespeichert und ihr Pfad ausgegeben.

Eine Karte:
%2
Eine Karte für jede Zeile einer Datei:
%3
Beides:
%4
Ein Name, der mit &apos;-&apos; beginnt, kommt nach &apos;--&apos;:
  %1 -- -Ann- John

Exit-Status: 0, wenn alles gut ging; 1, wenn eine Datei nicht geschrieben oder gelesen
werden konnte oder eine Zeile eines Stapels fehlschlug; 2 bei falschem Aufruf;
130, wenn Strg-C einen Stapel abbrach.

Vollständige Dokumentation (englisch): man %1
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Mehr Informationen mit „%1 --help“.</translation>
    </message>
    <message>
        <source>do not print the saved card&apos;s path or the film&apos;s size</source>
        <translation>den Pfad der gespeicherten Karte oder die Größe des Films nicht ausgeben</translation>
    </message>
    <message>
        <source>cannot write the film %1: %2</source>
        <translation>der Film %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; a name that starts with &apos;-&apos; goes after &apos;--&apos;</source>
        <translation>unbekannte Option „%1“; ein Name, der mit „-“ beginnt, kommt nach „--“</translation>
    </message>
    <message>
        <source>only lines K, K+N, K+2N, ...: part K of N run at once</source>
        <translation>nur die Zeilen K, K+N, K+2N, ...: Teil K von N gleichzeitigen Läufen</translation>
    </message>
    <message>
        <source>--shard takes K/N, whole numbers with 1 &lt;= K &lt;= N &lt;= %1, such as 2/8 for the second of eight parts</source>
        <translation>--shard nimmt K/N, ganze Zahlen mit 1 &lt;= K &lt;= N &lt;= %1, etwa 2/8 für den zweiten von acht Teilen</translation>
    </message>
    <message>
        <source>cannot write or read %1: %2</source>
        <translation>%1 kann nicht geschrieben oder gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot make the film %1: %2</source>
        <translation>der Film %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>cannot write the card to standard output; is the pipe closed?</source>
        <translation>die Karte kann nicht in die Standardausgabe geschrieben werden; ist die Pipe geschlossen?</translation>
    </message>
    <message>
        <source>write to FILE: .png, .jpg, .bmp, .pdf; - for stdout</source>
        <translation>in FILE schreiben: .png, .jpg, .bmp, .pdf; - für stdout</translation>
    </message>
    <message>
        <source>paint K times as sharp (K x K pixels each), 1 to 4</source>
        <translation>K-mal so scharf malen (je K x K Pixel), 1 bis 4</translation>
    </message>
    <message>
        <source>cannot tell the format of %1: give -o a name ending in %2, or .pdf</source>
        <translation>das Format von %1 ist nicht erkennbar: gib -o einen Namen mit der Endung %2 oder .pdf</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to %1</source>
        <translation>--scale nimmt eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>--film writes its card as a picture; give -o a .png, .jpg or .bmp name</source>
        <translation>--film schreibt seine Karte als Bild; gib -o einen Namen mit .png, .jpg oder .bmp</translation>
    </message>
    <message>
        <source>the card&apos;s palette strip could not be read back</source>
        <translation>der Palettenstreifen der Karte konnte nicht zurückgelesen werden</translation>
    </message>
</context>
<context>
    <name>CurlLibrary</name>
    <message>
        <source>unknown reason</source>
        <translation>unbekannter Grund</translation>
    </message>
    <message>
        <source>The mail library %1 could not be loaded (%2). Install libcurl (Debian: libcurl4) and try again.</source>
        <translation>Die E-Mail-Bibliothek %1 konnte nicht geladen werden (%2). Installiere libcurl (Debian: libcurl4) und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>The mail library %1 is too old (a function is missing). Install libcurl 7.85 or newer and try again.</source>
        <translation>Die E-Mail-Bibliothek %1 ist zu alt (eine Funktion fehlt). Installiere libcurl 7.85 oder neuer und versuche es noch einmal.</translation>
    </message>
</context>
<context>
    <name>DesktopMailClient</name>
    <message>
        <source>%1, or set up a mail server in %2 as %3 shows.</source>
        <translation>%1, oder richte in %2 einen E-Mail-Server ein, wie %3 zeigt.</translation>
    </message>
    <message>
        <source>%1, or set up a mail server in Preferences.</source>
        <translation>%1, oder richte in den Einstellungen einen E-Mail-Server ein.</translation>
    </message>
    <message>
        <source>The mail composer xdg-email could not be started, so the card was not sent. Check that xdg-utils is installed</source>
        <translation>Das E-Mail-Programm xdg-email konnte nicht gestartet werden, daher wurde die Karte nicht gesendet. Prüfe, ob xdg-utils installiert ist</translation>
    </message>
    <message>
        <source>No mail program is set up on this desktop, so the card was not sent. Choose a default mail program</source>
        <translation>Auf diesem Desktop ist kein E-Mail-Programm eingerichtet, daher wurde die Karte nicht gesendet. Wähle ein Standard-E-Mail-Programm</translation>
    </message>
    <message>
        <source>The mail composer could not find the card file, so the card was not sent. Save the card and try again.</source>
        <translation>Das E-Mail-Programm hat die Kartendatei nicht gefunden, daher wurde die Karte nicht gesendet. Speichere die Karte und versuche es erneut.</translation>
    </message>
    <message>
        <source>The mail composer (xdg-email) failed, so the card was not sent. Check the desktop&apos;s default mail program</source>
        <translation>Das E-Mail-Programm (xdg-email) ist gescheitert, daher wurde die Karte nicht gesendet. Prüfe das Standard-E-Mail-Programm des Desktops</translation>
    </message>
    <message>
        <source>No mail server is set up and the desktop&apos;s mail composer (xdg-email) was not found, so the card was not sent. Install xdg-utils</source>
        <translation>Es ist kein E-Mail-Server eingerichtet und das E-Mail-Programm des Desktops (xdg-email) wurde nicht gefunden, daher wurde die Karte nicht gesendet. Installiere xdg-utils</translation>
    </message>
</context>
<context>
    <name>Film</name>
    <message>
        <source>a film is .mp4 (H.264) or .webp (animated WebP)</source>
        <translation>ein Film ist .mp4 (H.264) oder .webp (animiertes WebP)</translation>
    </message>
</context>
<context>
    <name>FilmCommand</name>
    <message>
        <source>%1% of %2</source>
        <translation>%1 % von %2</translation>
    </message>
    <message>
        <source>Wrote %1 (%2)</source>
        <translation>%1 geschrieben (%2)</translation>
    </message>
</context>
<context>
    <name>MailClient</name>
    <message>
        <source>No friend&apos;s e-mail address was given, so the card was not sent. Try again and type an address such as %1.</source>
        <translation>Es wurde keine E-Mail-Adresse deines Gegenübers angegeben, daher wurde die Karte nicht gesendet. Versuche es noch einmal und gib eine Adresse wie %1 ein.</translation>
    </message>
    <message>
        <source>No cc address was given, so the card was not sent. Try again and type an address such as %1.</source>
        <translation>Es wurde keine Cc-Adresse angegeben, daher wurde die Karte nicht gesendet. Versuche es noch einmal und gib eine Adresse wie %1 ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid friend&apos;s e-mail address, so the card was not sent. Try again and type one address such as %2.</source>
        <translation>„%1“ ist keine gültige E-Mail-Adresse deines Gegenübers, daher wurde die Karte nicht gesendet. Versuche es noch einmal und gib eine Adresse wie %2 ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid cc address, so the card was not sent. Try again and type one address such as %2.</source>
        <translation>„%1“ ist keine gültige Cc-Adresse, daher wurde die Karte nicht gesendet. Versuche es noch einmal und gib eine Adresse wie %2 ein.</translation>
    </message>
</context>
<context>
    <name>MailSettings</name>
    <message>
        <source>the manual page (man lumigram, MAIL SETTINGS)</source>
        <translation>die Handbuchseite (man lumigram, MAIL SETTINGS)</translation>
    </message>
    <message>
        <source>is not a host name</source>
        <translation>ist kein Hostname</translation>
    </message>
    <message>
        <source>The mail setting %1 in %2 %3. Correct it (%4 shows an example) and try again.</source>
        <translation>Die E-Mail-Einstellung %1 in %2 %3. Korrigiere sie (%4 zeigt ein Beispiel) und versuche es erneut.</translation>
    </message>
    <message>
        <source>is not a file (it is a folder or a device)</source>
        <translation>ist keine Datei (sondern ein Ordner oder ein Gerät)</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The mail settings file %1 %2. Correct it like the example in %3, or move it away to send with the desktop&apos;s mail program.</source>
        <translation>Die E-Mail-Einstellungsdatei %1 %2. Korrigiere sie nach dem Beispiel, das %3 zeigt, oder verschiebe sie, um mit dem E-Mail-Programm des Desktops zu senden.</translation>
    </message>
    <message>
        <source>The mail settings file %1 could not be read. Check that it is a readable text file like the example in %2.</source>
        <translation>Die E-Mail-Einstellungsdatei %1 konnte nicht gelesen werden. Prüfe, ob sie eine lesbare Textdatei nach dem Beispiel ist, das %2 zeigt.</translation>
    </message>
    <message>
        <source>holds a password, which is never read from a file. Delete that line; the password comes from the environment variable LUMIGRAM_SMTP_PASSWORD or is asked for when sending</source>
        <translation>enthält ein Passwort, das nie aus einer Datei gelesen wird. Lösche diese Zeile; das Passwort kommt aus der Umgebungsvariablen LUMIGRAM_SMTP_PASSWORD oder wird beim Senden abgefragt</translation>
    </message>
    <message>
        <source>must be a number from 1 to 65535</source>
        <translation>muss eine Zahl von 1 bis 65535 sein</translation>
    </message>
    <message>
        <source>must be a number of seconds from 1 to %1</source>
        <translation>muss eine Anzahl Sekunden von 1 bis %1 sein</translation>
    </message>
    <message>
        <source>must be a number of messages a minute from 1 to %1</source>
        <translation>muss eine Anzahl Nachrichten pro Minute von 1 bis %1 sein</translation>
    </message>
    <message>
        <source>must be smtps, starttls or none</source>
        <translation>muss smtps, starttls oder none sein</translation>
    </message>
    <message>
        <source>The settings could not be written to %1. Make sure you may write to that folder, then try again.</source>
        <translation>Die Einstellungen konnten nicht in %1 geschrieben werden. Stelle sicher, dass du in diesen Ordner schreiben darfst, und versuche es dann erneut.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Mail server password</source>
        <translation>Passwort des E-Mail-Servers</translation>
    </message>
</context>
<context>
    <name>PrintCard</name>
    <message>
        <source>the printer &quot;%1&quot; could not start a page. Check that it is on and ready.</source>
        <translation>der Drucker „%1“ konnte keine Seite beginnen. Prüfe, ob er eingeschaltet und bereit ist.</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take the page. Check the printer&apos;s queue.</source>
        <translation>der Drucker „%1“ hat die Seite nicht angenommen. Prüfe die Warteschlange des Druckers.</translation>
    </message>
    <message>
        <source>Lumigram card</source>
        <translation>Lumigram-Karte</translation>
    </message>
    <message>
        <source>no default printer is set up. Add a printer in the system&apos;s printer settings and make it the default.</source>
        <translation>es ist kein Standarddrucker eingerichtet. Füge in den Druckereinstellungen des Systems einen Drucker hinzu und mache ihn zum Standard.</translation>
    </message>
</context>
<context>
    <name>PrintCardDialog</name>
    <message>
        <source>the print preview could not be drawn: %1</source>
        <translation>die Druckvorschau konnte nicht gezeichnet werden: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Making the film %1 …</source>
        <translation>Film %1 wird erstellt …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save film</source>
        <translation>Film speichern</translation>
    </message>
    <message>
        <source>MP4 film (*.mp4);;Animated WebP (*.webp)</source>
        <translation>MP4-Film (*.mp4);;Animiertes WebP (*.webp)</translation>
    </message>
    <message>
        <source>Copy the link to the web page that paints this card</source>
        <translation>Den Link zur Webseite kopieren, die diese Karte malt</translation>
    </message>
    <message>
        <source>Copy &amp;Web Link</source>
        <translation>&amp;Weblink kopieren</translation>
    </message>
    <message>
        <source>Copied the web link to the clipboard: %1</source>
        <translation>Weblink in die Zwischenablage kopiert: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written or read (%2). Make sure the folder %3 exists and that you may write to it, then try again.</source>
        <translation>Die Datei %1 konnte nicht geschrieben oder gelesen werden (%2). Prüfe, ob der Ordner %3 existiert und du darin schreiben darfst, und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Noch einmal versuchen</translation>
    </message>
    <message>
        <source>Show the Folder</source>
        <translation>Ordner zeigen</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Save &amp;Film…</source>
        <translation>&amp;Film speichern…</translation>
    </message>
    <message>
        <source>Nothing was saved</source>
        <translation>Nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>The film was cancelled; nothing was saved</source>
        <translation>Der Film wurde abgebrochen; nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>Saved the film %1 (%2)</source>
        <translation>Film %1 gespeichert (%2)</translation>
    </message>
    <message>
        <source>The film was not saved</source>
        <translation>Der Film wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 is no film Lumigram writes: %2.</source>
        <translation>%1 ist kein Film, den Lumigram schreibt: %2.</translation>
    </message>
</context>
<context>
    <name>SaveCard</name>
    <message>
        <source>it and the names up to %1 all hold other cards; move some away</source>
        <translation>diese und die Namen bis %1 enthalten alle andere Karten; verschiebe einige davon</translation>
    </message>
</context>
<context>
    <name>SaveCardAs</name>
    <message>
        <source>the name %1 ends in no picture format Lumigram writes. Choose a name ending in %2.</source>
        <translation>der Name %1 endet auf kein Bildformat, das Lumigram schreibt. Wähle einen Namen mit der Endung %2.</translation>
    </message>
    <message>
        <source>.png, .jpg (or .jpeg) or .bmp</source>
        <translation>.png, .jpg (oder .jpeg) oder .bmp</translation>
    </message>
</context>
<context>
    <name>SendJournal</name>
    <message>
        <source>cannot add to the journal of sent mail</source>
        <translation>kann nichts an das Versandprotokoll anfügen</translation>
    </message>
    <message>
        <source>cannot open the journal of sent mail: %1</source>
        <translation>kann das Versandprotokoll nicht öffnen: %1</translation>
    </message>
    <message>
        <source>another lumigram-card is sending with this journal; let it end first, so that nothing is sent twice</source>
        <translation>ein anderes lumigram-card sendet gerade mit diesem Protokoll; lass es erst fertig werden, damit nichts doppelt gesendet wird</translation>
    </message>
    <message>
        <source>cannot open the folder of the journal of sent mail</source>
        <translation>kann den Ordner des Versandprotokolls nicht öffnen</translation>
    </message>
    <message>
        <source>cannot flush the folder of the journal of sent mail</source>
        <translation>kann den Ordner des Versandprotokolls nicht auf die Platte schreiben</translation>
    </message>
    <message>
        <source>cannot read the journal of sent mail</source>
        <translation>kann das Versandprotokoll nicht lesen</translation>
    </message>
    <message>
        <source>the journal of sent mail was opened to be read only</source>
        <translation>das Versandprotokoll wurde nur zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>cannot flush the journal of sent mail to the disk</source>
        <translation>kann das Versandprotokoll nicht auf die Platte schreiben</translation>
    </message>
</context>
<context>
    <name>SendProgressDialog</name>
    <message>
        <source>Sending the card to the mail server %1 ...</source>
        <translation>Die Karte wird an den E-Mail-Server %1 gesendet …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>is too big to be a settings file</source>
        <translation>ist zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>the settings could not be written to %1. Make sure you may write to that folder, then try again.</source>
        <translation>die Einstellungen konnten nicht in %1 geschrieben werden. Stelle sicher, dass du in diesen Ordner schreiben darfst, und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>ist keine Textdatei</translation>
    </message>
    <message>
        <source>is not a settings file: line %1 is neither a [section], a key=value line nor a comment</source>
        <translation>ist keine Einstellungsdatei: Zeile %1 ist weder ein [Abschnitt] noch eine Zeile Schlüssel=Wert noch ein Kommentar</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Move it away; Lumigram makes a new one when settings are saved.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2. Verschiebe sie; Lumigram legt eine neue an, wenn Einstellungen gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>SmtpMailClient</name>
    <message>
        <source>The card file %1 is missing, so the card was not sent. Save the card and try again.</source>
        <translation>Die Kartendatei %1 fehlt, daher wurde die Karte nicht gesendet. Speichere die Karte und versuche es erneut.</translation>
    </message>
    <message>
        <source>%1; the card was not sent. %2</source>
        <translation>%1; die Karte wurde nicht gesendet. %2</translation>
    </message>
    <message>
        <source>%1 (%2); the card was not sent. %3</source>
        <translation>%1 (%2); die Karte wurde nicht gesendet. %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The mail server %1 could not be found</source>
        <translation>Der E-Mail-Server %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Check smtp/host in %1 and the network connection, then try again.</source>
        <translation>Prüfe smtp/host in %1 und die Netzwerkverbindung und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Check the mail server&apos;s name in Preferences and the network connection, then try again.</source>
        <translation>Prüfe den Namen des E-Mail-Servers in den Einstellungen und die Netzwerkverbindung und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>The mail server %1 could not be reached</source>
        <translation>Der E-Mail-Server %1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Check smtp/host and smtp/port in %1 and the network connection, then try again.</source>
        <translation>Prüfe smtp/host und smtp/port in %1 und die Netzwerkverbindung und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Check the mail server and its port in Preferences and the network connection, then try again.</source>
        <translation>Prüfe den E-Mail-Server und seinen Port in den Einstellungen und die Netzwerkverbindung und versuche es dann erneut.</translation>
    </message>
    <message numerus="yes">
        <source>The mail server %1 did not answer within %n second(s)</source>
        <translation>
            <numerusform>Der E-Mail-Server %1 hat nicht innerhalb von %n Sekunde geantwortet</numerusform>
            <numerusform>Der E-Mail-Server %1 hat nicht innerhalb von %n Sekunden geantwortet</numerusform>
        </translation>
    </message>
    <message>
        <source>Check smtp/host and smtp/port in %1 and the network connection, then try again. For a slow server, raise smtp/timeout there.</source>
        <translation>Prüfe smtp/host und smtp/port in %1 und die Netzwerkverbindung und versuche es dann erneut. Erhöhe dort für einen langsamen Server smtp/timeout.</translation>
    </message>
    <message>
        <source>Check the mail server and its port in Preferences and the network connection, then try again. For a slow server, wait longer there.</source>
        <translation>Prüfe den E-Mail-Server und seinen Port in den Einstellungen und die Netzwerkverbindung und versuche es dann erneut. Stelle dort für einen langsamen Server eine längere Wartezeit ein.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the login of %2</source>
        <translation>Der E-Mail-Server %1 hat die Anmeldung von %2 abgelehnt</translation>
    </message>
    <message>
        <source>Check smtp/user in %1 and the password (typed, or in %2), then try again.</source>
        <translation>Prüfe smtp/user in %1 und das Passwort (eingetippt oder in %2) und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Check the login in Preferences and the password (typed, or in %1), then try again.</source>
        <translation>Prüfe die Anmeldung in den Einstellungen und das Passwort (eingetippt oder in %1) und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>The mail server %1 does not offer encryption (STARTTLS)</source>
        <translation>Der E-Mail-Server %1 bietet keine Verschlüsselung (STARTTLS) an</translation>
    </message>
    <message>
        <source>Set smtp/tls and smtp/port in %1 to the secure server your mail provider names.</source>
        <translation>Stelle smtp/tls und smtp/port in %1 auf den sicheren Server ein, den dein E-Mail-Anbieter nennt.</translation>
    </message>
    <message>
        <source>Set the encryption and the port in Preferences to the secure server your mail provider names.</source>
        <translation>Stelle die Verschlüsselung und den Port in den Einstellungen auf den sicheren Server ein, den dein E-Mail-Anbieter nennt.</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity</source>
        <translation>Der E-Mail-Server %1 konnte seine Identität nicht nachweisen</translation>
    </message>
    <message>
        <source>Check that smtp/host in %1 is your mail provider&apos;s server name.</source>
        <translation>Prüfe, ob smtp/host in %1 der Servername deines E-Mail-Anbieters ist.</translation>
    </message>
    <message>
        <source>Check in Preferences that the mail server is your mail provider&apos;s server name.</source>
        <translation>Prüfe in den Einstellungen, ob der E-Mail-Server der Servername deines E-Mail-Anbieters ist.</translation>
    </message>
    <message>
        <source>No secure connection to the mail server %1 could be made</source>
        <translation>Es konnte keine sichere Verbindung zum E-Mail-Server %1 hergestellt werden</translation>
    </message>
    <message>
        <source>Check smtp/tls and smtp/port in %1.</source>
        <translation>Prüfe smtp/tls und smtp/port in %1.</translation>
    </message>
    <message>
        <source>Check the encryption and the port in Preferences.</source>
        <translation>Prüfe die Verschlüsselung und den Port in den Einstellungen.</translation>
    </message>
    <message>
        <source>The card file could not be read while sending</source>
        <translation>Die Kartendatei konnte beim Senden nicht gelesen werden</translation>
    </message>
    <message>
        <source>Save the card and try again.</source>
        <translation>Speichere die Karte und versuche es erneut.</translation>
    </message>
    <message>
        <source>it answered &quot;%1&quot;</source>
        <translation>er antwortete „%1“</translation>
    </message>
    <message>
        <source>The mail server %1 asks for a login</source>
        <translation>Der E-Mail-Server %1 verlangt eine Anmeldung</translation>
    </message>
    <message>
        <source>Set smtp/user in %1 to your account name.</source>
        <translation>Trage in %1 bei smtp/user deinen Kontonamen ein.</translation>
    </message>
    <message>
        <source>Set the login in Preferences to your account name.</source>
        <translation>Trage in den Einstellungen bei der Anmeldung deinen Kontonamen ein.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the address %2</source>
        <translation>Der E-Mail-Server %1 hat die Adresse %2 abgelehnt</translation>
    </message>
    <message>
        <source>The mail server %1 refused the address %2 or %3</source>
        <translation>Der E-Mail-Server %1 hat die Adresse %2 oder %3 abgelehnt</translation>
    </message>
    <message>
        <source>Check the address and try again.</source>
        <translation>Prüfe die Adresse und versuche es erneut.</translation>
    </message>
    <message>
        <source>The mail server %1 did not accept the card</source>
        <translation>Der E-Mail-Server %1 hat die Karte nicht angenommen</translation>
    </message>
    <message>
        <source>Check the mail settings in %1 and try again.</source>
        <translation>Prüfe die E-Mail-Einstellungen in %1 und versuche es erneut.</translation>
    </message>
    <message>
        <source>Check the mail settings in Preferences and try again.</source>
        <translation>Prüfe die E-Mail-Einstellungen in den Einstellungen und versuche es erneut.</translation>
    </message>
    <message>
        <source>The whole card went out to the mail server %1, but the conversation ended (%2) before the server confirmed it, so whether it was delivered is unknown: it may have arrived. Ask your friend or look in your sent mail before sending it again.</source>
        <translation>Die ganze Karte ging an den E-Mail-Server %1, aber die Verbindung endete (%2), bevor der Server sie bestätigt hat. Ob sie zugestellt wurde, ist daher unbekannt: Sie kann angekommen sein. Frag deinen Freund oder sieh in deinen gesendeten E-Mails nach, bevor du sie noch einmal sendest.</translation>
    </message>
    <message>
        <source>The sending to the mail server %1 was cancelled; the card was not sent. It stays saved; send it again when you like.</source>
        <translation>Das Senden an den E-Mail-Server %1 wurde abgebrochen; die Karte wurde nicht gesendet. Sie bleibt gespeichert; sende sie erneut, wann du möchtest.</translation>
    </message>
</context>
<context>
    <name>SmtpSession</name>
    <message>
        <source>The mail library could not start; nothing was sent. Try again.</source>
        <translation>Die E-Mail-Bibliothek konnte nicht starten; es wurde nichts gesendet. Versuche es erneut.</translation>
    </message>
    <message>
        <source>The mail library could not start: %1.</source>
        <translation>Die E-Mail-Bibliothek konnte nicht starten: %1.</translation>
    </message>
    <message>
        <source>The mail could not be prepared: %1.</source>
        <translation>Die E-Mail konnte nicht vorbereitet werden: %1.</translation>
    </message>
    <message>
        <source>The mail server name &quot;%1&quot; is not a host name. Correct smtp/host in %2.</source>
        <translation>Der Name des E-Mail-Servers „%1“ ist kein Hostname. Korrigiere smtp/host in %2.</translation>
    </message>
    <message>
        <source>The mail server name &quot;%1&quot; is not a host name. Correct it in Preferences.</source>
        <translation>Der Name des E-Mail-Servers „%1“ ist kein Hostname. Korrigiere ihn in den Einstellungen.</translation>
    </message>
    <message>
        <source>The mail server %1 is set up without encryption (smtp/tls = none), which is only allowed for a server on this computer; nothing was sent. Set smtp/tls to smtps or starttls in %2.</source>
        <translation>Der E-Mail-Server %1 ist ohne Verschlüsselung eingerichtet (smtp/tls = none), was nur für einen Server auf diesem Computer erlaubt ist; es wurde nichts gesendet. Setze smtp/tls in %2 auf smtps oder starttls.</translation>
    </message>
    <message>
        <source>The mail server %1 is set up without encryption, which is only allowed for a server on this computer; nothing was sent. Choose TLS or STARTTLS in Preferences.</source>
        <translation>Der E-Mail-Server %1 ist ohne Verschlüsselung eingerichtet, was nur für einen Server auf diesem Computer erlaubt ist; es wurde nichts gesendet. Wähle in den Einstellungen TLS oder STARTTLS.</translation>
    </message>
    <message>
        <source>No sender address is set up, so the card was not sent. Set smtp/from to your own e-mail address in %1.</source>
        <translation>Es ist keine Absenderadresse eingerichtet, daher wurde die Karte nicht gesendet. Setze smtp/from in %1 auf deine eigene E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>No sender address is set up, so the card was not sent. Set From to your own e-mail address in Preferences.</source>
        <translation>Es ist keine Absenderadresse eingerichtet, daher wurde die Karte nicht gesendet. Trage in den Einstellungen unter Von deine eigene E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>The sender address &quot;%1&quot; in smtp/from is not one e-mail address, so the card was not sent. Write one address such as anna@example.com in %2.</source>
        <translation>Die Absenderadresse „%1“ in smtp/from ist nicht genau eine E-Mail-Adresse, daher wurde die Karte nicht gesendet. Schreibe in %2 eine Adresse wie anna@example.com.</translation>
    </message>
    <message>
        <source>Password of %1 at the mail server %2:</source>
        <translation>Passwort von %1 beim E-Mail-Server %2:</translation>
    </message>
    <message>
        <source>No password was given for %1 at %2, so the card was not sent. Try again and type the password, or set the environment variable %3 before starting Lumigram.</source>
        <translation>Für %1 bei %2 wurde kein Passwort angegeben, daher wurde die Karte nicht gesendet. Versuche es erneut und gib das Passwort ein, oder setze die Umgebungsvariable %3, bevor du Lumigram startest.</translation>
    </message>
    <message>
        <source>The mail could not be prepared; nothing was sent. Try again.</source>
        <translation>Die E-Mail konnte nicht vorbereitet werden; es wurde nichts gesendet. Versuche es erneut.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>StripFolder</name>
    <message>
        <source>cannot make a temporary folder for the palette strip in %1: %2; set TMPDIR to a folder you can write</source>
        <translation>kann in %1 keinen temporären Ordner für den Palettenstreifen anlegen: %2; setze TMPDIR auf einen Ordner, in den du schreiben kannst</translation>
    </message>
    <message>
        <source>cannot lock the temporary folder %1: %2</source>
        <translation>kann den temporären Ordner %1 nicht sperren: %2</translation>
    </message>
</context>
<context>
    <name>WebMail</name>
    <message>
        <source>The web mail host &quot;%1&quot; is not a host name. Correct webmail/host in the mail settings.</source>
        <translation>Der Webmail-Server „%1“ ist kein Hostname. Korrigiere webmail/host in den E-Mail-Einstellungen.</translation>
    </message>
    <message>
        <source>The web mail host &quot;%1&quot; is not a host name. Correct it in Preferences.</source>
        <translation>Der Webmail-Server „%1“ ist kein Hostname. Korrigiere ihn in den Einstellungen.</translation>
    </message>
    <message>
        <source>The web mail page %1 could not be opened: no web browser could be started. Set a default browser for this desktop, or open the page in a browser by hand.</source>
        <translation>Die Webmail-Seite %1 konnte nicht geöffnet werden: Es ließ sich kein Webbrowser starten. Lege einen Standardbrowser für diesen Desktop fest oder öffne die Seite von Hand in einem Browser.</translation>
    </message>
    <message>
        <source>The folder %1 could not be shown: no file manager could be started. Open it by hand.</source>
        <translation>Der Ordner %1 konnte nicht angezeigt werden: Es ließ sich kein Dateimanager starten. Öffne ihn von Hand.</translation>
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
        <translation>Aufruf: lumigram [OPTION]
Öffnet das Lumigram-Fenster, das aus zwei Namen eine persönliche Weihnachts- und
Neujahrskarte malt; dieselben Namen ergeben immer dieselbe Karte.

  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden

Karten ohne Fenster: lumigram-card --help
Vollständige Dokumentation (englisch): man lumigram
</translation>
    </message>
    <message>
        <source>lumigram: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or paint cards without a window with lumigram-card.
</source>
        <translation>lumigram: kein Bildschirm, auf dem das Fenster aufgehen kann (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).
Starte es aus einer Desktop-Sitzung, oder male Karten ohne Fenster mit lumigram-card.
</translation>
    </message>
</context>
<context>
    <name>lumigram::ComposeDialog</name>
    <message>
        <source>Send greetings</source>
        <translation>Grüße senden</translation>
    </message>
    <message>
        <source>friend@example.com</source>
        <translation>freundin@example.com</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;An:</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>&amp;Nachricht:</translation>
    </message>
    <message>
        <source>Attachment:</source>
        <translation>Anhang:</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Type your friend&apos;s e-mail address, such as mary@example.com.</source>
        <translation>Gib die E-Mail-Adresse deiner Freundin oder deines Freundes ein, etwa mary@example.com.</translation>
    </message>
    <message>
        <source>This is not one e-mail address. Type one address, such as mary@example.com.</source>
        <translation>Das ist keine einzelne E-Mail-Adresse. Gib eine Adresse ein, etwa mary@example.com.</translation>
    </message>
    <message>
        <source>Attach the &amp;film of the painting (MP4)</source>
        <translation>Den &amp;Film des Malens anhängen (MP4)</translation>
    </message>
</context>
<context>
    <name>lumigram::MainWindow</name>
    <message>
        <source>Paint a new card: asks your friend&apos;s name and yours (Ctrl+N)</source>
        <translation>Eine neue Karte malen: fragt nach dem Namen deines Gegenübers und deinem (Strg+N)</translation>
    </message>
    <message>
        <source>Save the card as a BMP picture in %1 (Ctrl+S; Save As: Ctrl+Shift+S)</source>
        <translation>Die Karte als BMP-Bild in %1 speichern (Strg+S; Speichern unter: Strg+Umschalt+S)</translation>
    </message>
    <message>
        <source>Copy the card to the clipboard as a picture (Ctrl+C)</source>
        <translation>Die Karte als Bild in die Zwischenablage kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Send the card to a friend by e-mail</source>
        <translation>Die Karte per E-Mail an jemanden senden</translation>
    </message>
    <message>
        <source>Open your web mail inbox in the browser, to send a saved card from there</source>
        <translation>Deinen Webmail-Posteingang im Browser öffnen, um eine gespeicherte Karte von dort zu senden</translation>
    </message>
    <message>
        <source>Print the card on the default printer (Ctrl+P: choose printer and paper)</source>
        <translation>Die Karte auf dem Standarddrucker drucken (Strg+P: Drucker und Papier wählen)</translation>
    </message>
    <message>
        <source>Close Lumigram (Ctrl+Q)</source>
        <translation>Lumigram schließen (Strg+Q)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Card for %1 from %2</source>
        <translation>Karte für %1 von %2</translation>
    </message>
    <message>
        <source>Make a card first with new</source>
        <translation>Erstelle zuerst eine Karte mit „neu“</translation>
    </message>
    <message>
        <source>No card painted: the names were cancelled</source>
        <translation>Keine Karte gemalt: Die Namen wurden abgebrochen</translation>
    </message>
    <message>
        <source>No new card: the names were cancelled, the card before is kept</source>
        <translation>Keine neue Karte: Die Namen wurden abgebrochen, die vorige Karte bleibt</translation>
    </message>
    <message>
        <source>&amp;New card</source>
        <translation>&amp;Neue Karte</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Send by &amp;mail…</source>
        <translation>Per &amp;E-Mail senden…</translation>
    </message>
    <message>
        <source>Open &amp;web mail</source>
        <translation>&amp;Webmail öffnen</translation>
    </message>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>E&amp;instellungen…</translation>
    </message>
    <message>
        <source>&amp;About Lumigram</source>
        <translation>&amp;Über Lumigram</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Save the card as</source>
        <translation>Karte speichern unter</translation>
    </message>
    <message>
        <source>Copied the card to the clipboard</source>
        <translation>Karte in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Sent the card to the printer %1</source>
        <translation>Karte an den Drucker %1 gesendet</translation>
    </message>
    <message>
        <source>Your mail program has the card: send it from there</source>
        <translation>Dein E-Mail-Programm hat die Karte: Sende sie von dort</translation>
    </message>
    <message>
        <source>Your mail program has the card for %1: send it from there</source>
        <translation>Dein E-Mail-Programm hat die Karte für %1: Sende sie von dort</translation>
    </message>
    <message>
        <source>Sent the card to %1</source>
        <translation>Karte an %1 gesendet</translation>
    </message>
    <message>
        <source>Opening your mail program with the card…</source>
        <translation>Dein E-Mail-Programm wird mit der Karte geöffnet…</translation>
    </message>
    <message>
        <source>Opening the web mail inbox in your browser…</source>
        <translation>Webmail-Posteingang wird im Browser geöffnet…</translation>
    </message>
    <message>
        <source>Opened the web mail inbox in your browser</source>
        <translation>Webmail-Posteingang im Browser geöffnet</translation>
    </message>
    <message>
        <source>Saved the preferences; the next card uses them</source>
        <translation>Einstellungen gespeichert; die nächste Karte verwendet sie</translation>
    </message>
    <message>
        <source>About Lumigram</source>
        <translation>Über Lumigram</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Lumigram %1&lt;/h3&gt;&lt;p&gt;Paints a personal Christmas and New Year card as generative art from two names: the same names always give the same card.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumigram %1&lt;/h3&gt;&lt;p&gt;Malt aus zwei Namen eine persönliche Weihnachts- und Neujahrskarte als generative Kunst: Dieselben Namen ergeben immer dieselbe Karte.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Your desktop sends mail with a web browser, which cannot take the card. The card is saved as %1; attach it by hand, or set up sending in Preferences.</source>
        <translation>Dein Desktop versendet E-Mails über einen Webbrowser, der die Karte nicht übernehmen kann. Die Karte ist als %1 gespeichert; hänge sie von Hand an oder richte das Senden in den Einstellungen ein.</translation>
    </message>
    <message>
        <source>Open &amp;Preferences</source>
        <translation>&amp;Einstellungen öffnen</translation>
    </message>
    <message>
        <source>&amp;Show the card&apos;s file</source>
        <translation>Datei der Karte &amp;zeigen</translation>
    </message>
    <message>
        <source>The card was not sent; it is saved as %1</source>
        <translation>Die Karte wurde nicht gesendet; sie ist als %1 gespeichert</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Main menu (F10)</source>
        <translation>Hauptmenü (F10)</translation>
    </message>
    <message>
        <source>Open the main menu</source>
        <translation>Das Hauptmenü öffnen</translation>
    </message>
    <message>
        <source>The greeting card. Right-click it or press F10 for more commands.</source>
        <translation>Die Grußkarte. Rechtsklick oder F10 für weitere Befehle.</translation>
    </message>
    <message>
        <source>Painting… click the card or press Esc to finish now</source>
        <translation>Es wird gemalt… Klicke auf die Karte oder drücke Esc, um sofort fertig zu werden</translation>
    </message>
    <message>
        <source>Painted the card for %1 from %2</source>
        <translation>Karte für %1 von %2 gemalt</translation>
    </message>
    <message>
        <source>The new card was not painted</source>
        <translation>Die neue Karte wurde nicht gemalt</translation>
    </message>
    <message>
        <source>The card&apos;s settings could not be read</source>
        <translation>Die Einstellungen der Karte konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Click on the card, Space on it</source>
        <translation>Klick auf die Karte, Leertaste auf ihr</translation>
    </message>
    <message>
        <source>Finish the painting now</source>
        <translation>Das Malen sofort beenden</translation>
    </message>
    <message>
        <source>Right-click on the card, Menu key</source>
        <translation>Rechtsklick auf die Karte, Menütaste</translation>
    </message>
    <message>
        <source>The card&apos;s menu</source>
        <translation>Das Menü der Karte</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move between the buttons and the card</source>
        <translation>Zwischen den Knöpfen und der Karte wechseln</translation>
    </message>
    <message>
        <source>Space, Enter on a button</source>
        <translation>Leertaste, Eingabe auf einem Knopf</translation>
    </message>
    <message>
        <source>Press it</source>
        <translation>Ihn drücken</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>The card&apos;s file was not shown</source>
        <translation>Die Datei der Karte wurde nicht gezeigt</translation>
    </message>
    <message>
        <source>The card was not saved</source>
        <translation>Die Karte wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>Nothing was saved</source>
        <translation>Nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>The card was not copied</source>
        <translation>Die Karte wurde nicht kopiert</translation>
    </message>
    <message>
        <source>The card was not printed</source>
        <translation>Die Karte wurde nicht gedruckt</translation>
    </message>
    <message>
        <source>Nothing was printed</source>
        <translation>Nichts wurde gedruckt</translation>
    </message>
    <message>
        <source>The card was not sent</source>
        <translation>Die Karte wurde nicht gesendet</translation>
    </message>
    <message>
        <source>Nothing was sent</source>
        <translation>Nichts wurde gesendet</translation>
    </message>
    <message>
        <source>Nothing was sent: the film was cancelled</source>
        <translation>Nichts wurde gesendet: Der Film wurde abgebrochen</translation>
    </message>
    <message>
        <source>The card was not handed to your mail program</source>
        <translation>Die Karte wurde nicht an dein E-Mail-Programm übergeben</translation>
    </message>
    <message>
        <source>Sending the card to %1…</source>
        <translation>Karte wird an %1 gesendet…</translation>
    </message>
    <message>
        <source>The web mail inbox was not opened</source>
        <translation>Der Webmail-Posteingang wurde nicht geöffnet</translation>
    </message>
    <message>
        <source>The preferences were left as they were</source>
        <translation>Die Einstellungen blieben, wie sie waren</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>save %1</source>
        <translation>speichern in %1</translation>
    </message>
    <message>
        <source>save to clipboard</source>
        <translation>in die Zwischenablage</translation>
    </message>
    <message>
        <source>send greetings - use mail client</source>
        <translation>Grüße senden – mit E-Mail-Programm</translation>
    </message>
    <message>
        <source>send greetings - use GMAIL</source>
        <translation>Grüße senden – mit GMAIL</translation>
    </message>
    <message>
        <source>print</source>
        <translation>drucken</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>No card yet: press new to paint one</source>
        <translation>Noch keine Karte: Drücke „neu“, um eine zu malen</translation>
    </message>
    <message>
        <source>PNG picture, %1 × %2 (*.png)</source>
        <translation>PNG-Bild, %1 × %2 (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture, %1 × %2 (*.jpg *.jpeg)</source>
        <translation>JPEG-Bild, %1 × %2 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture, %1 × %2 (*.bmp)</source>
        <translation>BMP-Bild, %1 × %2 (*.bmp)</translation>
    </message>
    <message>
        <source>This card names the coming New Year; correct the setting in Preferences.</source>
        <translation>Diese Karte nennt das kommende neue Jahr; korrigiere die Einstellung in den Einstellungen.</translation>
    </message>
    <message>
        <source>ENTER YOUR FRIEND&apos;S NAME AND SURNAME</source>
        <translation>GIB VOR- UND NACHNAMEN DEINES GEGENÜBERS EIN</translation>
    </message>
    <message>
        <source>CASE SENSITIVE (Mary not equal mary)</source>
        <translation>GROSS- UND KLEINSCHREIBUNG ZÄHLT (Mary ist nicht gleich mary)</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME AND SURNAME</source>
        <translation>GIB DEINEN VOR- UND NACHNAMEN EIN</translation>
    </message>
    <message>
        <source>Your two names are %1 characters together; at most %2 fit</source>
        <translation>Deine beiden Namen haben zusammen %1 Zeichen; höchstens %2 passen</translation>
    </message>
</context>
<context>
    <name>lumigram::PreferencesDialog</name>
    <message>
        <source>Lumigram preferences</source>
        <translation>Lumigram-Einstellungen</translation>
    </message>
    <message>
        <source>the coming New Year (%1)</source>
        <translation>das kommende neue Jahr (%1)</translation>
    </message>
    <message>
        <source>none: your desktop&apos;s mail program sends the card</source>
        <translation>keiner: Das E-Mail-Programm deines Desktops sendet die Karte</translation>
    </message>
    <message>
        <source>the usual port</source>
        <translation>der übliche Port</translation>
    </message>
    <message>
        <source>TLS from the start (smtps)</source>
        <translation>TLS von Anfang an (smtps)</translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>none (this computer only)</source>
        <translation>keine (nur dieser Computer)</translation>
    </message>
    <message>
        <source>none: no login</source>
        <translation>keine: ohne Anmeldung</translation>
    </message>
    <message>
        <source>the login name, when it is an address</source>
        <translation>der Anmeldename, wenn er eine Adresse ist</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>New &amp;Year:</source>
        <translation>Neues &amp;Jahr:</translation>
    </message>
    <message>
        <source>Greeting &amp;language:</source>
        <translation>&amp;Sprache des Grußes:</translation>
    </message>
    <message>
        <source>&amp;Greeting line:</source>
        <translation>&amp;Grußzeile:</translation>
    </message>
    <message>
        <source>Mail &amp;server:</source>
        <translation>E-Mail-&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Encryption:</source>
        <translation>&amp;Verschlüsselung:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Anmeldung:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;Wait for the server:</source>
        <translation>Auf den Server &amp;warten:</translation>
    </message>
    <message>
        <source>The password is never stored: it is asked for when the card is sent.</source>
        <translation>Das Passwort wird nie gespeichert: Es wird beim Senden der Karte abgefragt.</translation>
    </message>
    <message>
        <source>Shown with the defaults, as the file could not be read: %1</source>
        <translation>Mit den Standardwerten angezeigt, da die Datei nicht gelesen werden konnte: %1</translation>
    </message>
    <message>
        <source>The mail server is not a host name.</source>
        <translation>Der E-Mail-Server ist kein Hostname.</translation>
    </message>
    <message>
        <source>From is not one e-mail address.</source>
        <translation>„Von“ ist keine einzelne E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>The web mail host is not a host name.</source>
        <translation>Der Webmail-Host ist kein Hostname.</translation>
    </message>
    <message>
        <source>Without encryption only a mail server on this computer can be used: choose TLS or STARTTLS.</source>
        <translation>Ohne Verschlüsselung kann nur ein E-Mail-Server auf diesem Computer verwendet werden: Wähle TLS oder STARTTLS.</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>as fast as the computer can</source>
        <translation>so schnell der Computer kann</translation>
    </message>
    <message>
        <source>&amp;Painting takes:</source>
        <translation>&amp;Malen dauert:</translation>
    </message>
    <message>
        <source>&amp;Mail</source>
        <translation>E-&amp;Mail</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Web mail &amp;host:</source>
        <translation>Webmail-&amp;Host:</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>none: no web links (https://…)</source>
        <translation>keine: keine Weblinks (https://…)</translation>
    </message>
    <message>
        <source>Web &amp;page&apos;s address:</source>
        <translation>&amp;Adresse der Webseite:</translation>
    </message>
    <message>
        <source>The page that paints a card in the browser; Copy Web Link puts a link to it, with the card&apos;s names, on the clipboard.</source>
        <translation>Die Seite, die eine Karte im Browser malt; „Weblink kopieren“ legt einen Link zu ihr, mit den Namen der Karte, in die Zwischenablage.</translation>
    </message>
    <message>
        <source>The web page&apos;s address is no address of a web page: it starts with https:// or http://.</source>
        <translation>Die Adresse der Webseite ist keine Adresse einer Webseite: Sie beginnt mit https:// oder http://.</translation>
    </message>
</context>
<context>
    <name>lumigram::PrintCardDialog</name>
    <message>
        <source>Print the card</source>
        <translation>Karte drucken</translation>
    </message>
    <message>
        <source>&amp;Fit to page</source>
        <translation>An Seite &amp;anpassen</translation>
    </message>
    <message>
        <source>Off: the card 26 mm from the paper&apos;s top left, 141 × 106 mm. On: as large as the page allows.</source>
        <translation>Aus: die Karte 26 mm von der oberen linken Ecke des Papiers, 141 × 106 mm. An: so groß, wie die Seite erlaubt.</translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation>&amp;Drucker:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
</TS>
