<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Batch</name>
    <message numerus="yes">
        <source>interrupted after %n card(s)</source>
        <translation>
            <numerusform>przerwano po %n kartce</numerusform>
            <numerusform>przerwano po %n kartkach</numerusform>
            <numerusform>przerwano po %n kartkach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>interrupted after %n of %1 cards</source>
        <translation>
            <numerusform>przerwano po %n z %1 kartek</numerusform>
            <numerusform>przerwano po %n z %1 kartek</numerusform>
            <numerusform>przerwano po %n z %1 kartek</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the cards written are whole. Run the batch again to paint the rest: cards already there are skipped unless --force is given.</source>
        <translation>%1; zapisane kartki są kompletne. Uruchom partię ponownie, aby namalować resztę: istniejące kartki są pomijane, chyba że podasz --force.</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>znajduje się w systemie plików tylko do odczytu</translation>
    </message>
    <message>
        <source>it is not writable (%1)</source>
        <translation>nie można w nim zapisywać (%1)</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>to plik, a nie folder</translation>
    </message>
    <message>
        <source>it cannot be made, as the file system is read-only</source>
        <translation>nie można go utworzyć, bo system plików jest tylko do odczytu</translation>
    </message>
    <message>
        <source>it cannot be made, as the folder above it does not exist</source>
        <translation>nie można go utworzyć, bo folder nadrzędny nie istnieje</translation>
    </message>
    <message>
        <source>it cannot be made (%1)</source>
        <translation>nie można go utworzyć (%1)</translation>
    </message>
    <message>
        <source>cannot write the cards into %1: %2; give another with --out</source>
        <translation>nie można zapisać kartek w %1: %2; podaj inny przez --out</translation>
    </message>
    <message>
        <source>%1 is in the way and is no card file; move it away, or --force replaces it</source>
        <translation>%1 przeszkadza i nie jest plikiem kartki; przenieś go gdzie indziej albo --force go zastąpi</translation>
    </message>
    <message>
        <source>cannot read the batch file %1: %2</source>
        <translation>nie można odczytać pliku partii %1: %2</translation>
    </message>
    <message>
        <source>the batch file %1 could not be read to its end: %2</source>
        <translation>nie udało się odczytać pliku partii %1 do końca: %2</translation>
    </message>
</context>
<context>
    <name>BatchFile</name>
    <message>
        <source>a quoted field is not closed; end it with &quot;</source>
        <translation>pole w cudzysłowie nie jest zamknięte; zakończ je znakiem &quot;</translation>
    </message>
    <message>
        <source>text after a closing quote; put the whole field in quotes</source>
        <translation>tekst po zamykającym cudzysłowie; ujmij całe pole w cudzysłów</translation>
    </message>
    <message>
        <source>more fields than the header names; put a field with commas in quotes</source>
        <translation>więcej pól, niż wymienia nagłówek; ujmij pole z przecinkami w cudzysłów</translation>
    </message>
    <message>
        <source>longer than %1 bytes; put a shorter message in it</source>
        <translation>dłuższy niż %1 bajtów; wpisz w nim krótszą wiadomość</translation>
    </message>
    <message>
        <source>more than two TABs; a line is FRIEND, FRIEND&lt;TAB&gt;YOURS or FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS</source>
        <translation>więcej niż dwa znaki TAB; wiersz to FRIEND, FRIEND&lt;TAB&gt;YOURS lub FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS</translation>
    </message>
    <message>
        <source>longer than %1 bytes; a line is FRIEND or FRIEND&lt;TAB&gt;YOURS</source>
        <translation>dłuższy niż %1 bajtów; wiersz to FRIEND lub FRIEND&lt;TAB&gt;YOURS</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, nie plik</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 cards  %2 cards/s</source>
        <translation>%1 kartek  %2 kartek/s</translation>
    </message>
    <message>
        <source>%1/%2  %3 cards/s  %4 left</source>
        <translation>%1/%2  %3 kartek/s  zostało %4</translation>
    </message>
</context>
<context>
    <name>BatchSend</name>
    <message>
        <source>would send %1, skipped %2 (already sent), failed %3, unknown %4</source>
        <translation>do wysłania %1, pominięte %2 (już wysłane), nieudane %3, nieznane %4</translation>
    </message>
    <message>
        <source>sent %1, skipped %2 (already sent), failed %3, unknown %4</source>
        <translation>wysłane %1, pominięte %2 (już wysłane), nieudane %3, nieznane %4</translation>
    </message>
    <message>
        <source>%1 (listed above)</source>
        <translation>%1 (wymienione wyżej)</translation>
    </message>
    <message>
        <source>dry run: %1</source>
        <translation>próba na sucho: %1</translation>
    </message>
    <message>
        <source>to %1: %2</source>
        <translation>do %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n of them not tried: the batch stopped)</source>
        <translation>
            <numerusform>%1 (%n z nich nie próbowano: partia została zatrzymana)</numerusform>
            <numerusform>%1 (%n z nich nie próbowano: partia została zatrzymana)</numerusform>
            <numerusform>%1 (%n z nich nie próbowano: partia została zatrzymana)</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1</source>
        <translation>zatrzymano: %1</translation>
    </message>
    <message>
        <source>%1; not sent</source>
        <translation>%1; nie wysłano</translation>
    </message>
    <message>
        <source>no e-mail address; give one after a second TAB (FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS) or in the address column</source>
        <translation>brak adresu e-mail; podaj go po drugim znaku TAB (FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS) albo w kolumnie adresów</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one e-mail address; write one address such as mary@example.com</source>
        <translation>„%1” nie jest pojedynczym adresem e-mail; wpisz jeden adres, na przykład mary@example.com</translation>
    </message>
    <message>
        <source>cannot read the card %1: %2; not sent</source>
        <translation>nie można odczytać kartki %1: %2; nie wysłano</translation>
    </message>
    <message>
        <source>%1: may have been delivered by an earlier run; not sent again without --resend-unknown</source>
        <translation>%1: mogła zostać dostarczona przy wcześniejszym uruchomieniu; bez --resend-unknown nie wysłano ponownie</translation>
    </message>
    <message>
        <source>%1: the same card to the same address as line %2; not sent twice</source>
        <translation>%1: ta sama kartka na ten sam adres co w wierszu %2; nie wysłano dwa razy</translation>
    </message>
    <message>
        <source>the mail server %1 did not answer within %2 s</source>
        <translation>serwer poczty %1 nie odpowiedział w ciągu %2 s</translation>
    </message>
    <message>
        <source>the connection to the mail server %1 broke (%2)</source>
        <translation>połączenie z serwerem poczty %1 zostało przerwane (%2)</translation>
    </message>
    <message>
        <source>%1: may have been delivered: %2 once the whole message had gone out; not sent again without --resend-unknown</source>
        <translation>%1: mogła zostać dostarczona: %2, gdy cała wiadomość już wyszła; bez --resend-unknown nie wysłano ponownie</translation>
    </message>
    <message>
        <source>the mail server refused it: %1</source>
        <translation>serwer poczty ją odrzucił: %1</translation>
    </message>
    <message>
        <source>%1: not sent: %2</source>
        <translation>%1: nie wysłano: %2</translation>
    </message>
    <message>
        <source>cannot look for the other journals of sent mail: %1</source>
        <translation>nie można wyszukać pozostałych dzienników wysłanej poczty: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>%1: %2 to %3 (card to be painted), message: %4</source>
        <translation>%1: %2 do %3 (kartka do namalowania), wiadomość: %4</translation>
    </message>
    <message>
        <source>%1: %2 to %3, message: %4</source>
        <translation>%1: %2 do %3, wiadomość: %4</translation>
    </message>
    <message>
        <source>%1/%2  sent %3  failed %4  %5 left</source>
        <translation>%1/%2  wysłano %3  błędy %4  zostało %5</translation>
    </message>
    <message>
        <source>--send needs a mail server: no smtp/host is set in %1. Set smtp/host (and smtp/from, smtp/user) there, as %2 shows; nothing was sent.</source>
        <translation>--send wymaga serwera poczty: w %1 nie ustawiono smtp/host. Ustaw tam smtp/host (oraz smtp/from, smtp/user), jak pokazuje %2; nic nie wysłano.</translation>
    </message>
    <message>
        <source>interrupted while reading the batch file; nothing was sent</source>
        <translation>przerwano podczas odczytu pliku partii; nic nie wysłano</translation>
    </message>
    <message>
        <source>interrupted; every message the server accepted is in the journal %1. Run the same command again to send the rest.</source>
        <translation>przerwano; każda wiadomość przyjęta przez serwer jest w dzienniku %1. Uruchom to samo polecenie ponownie, aby wysłać resztę.</translation>
    </message>
    <message>
        <source>cannot keep the journal of sent mail %1: %2; stopped, so that nothing is sent twice</source>
        <translation>nie można prowadzić dziennika wysłanej poczty %1: %2; zatrzymano, aby nic nie zostało wysłane dwa razy</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 skipped, %n written to %2 in %3 s, %4 cards/s</source>
        <translation>
            <numerusform>pominięto %1, zapisano %n w %2 w %3 s, %4 kartek/s</numerusform>
            <numerusform>pominięto %1, zapisano %n w %2 w %3 s, %4 kartek/s</numerusform>
            <numerusform>pominięto %1, zapisano %n w %2 w %3 s, %4 kartek/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) written to %1 in %2 s, %3 cards/s</source>
        <translation>
            <numerusform>Zapisano %n kartkę w %1 w %2 s, %3 kartek/s</numerusform>
            <numerusform>Zapisano %n kartki w %1 w %2 s, %3 kartek/s</numerusform>
            <numerusform>Zapisano %n kartek w %1 w %2 s, %3 kartek/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n line(s) failed</source>
        <translation>
            <numerusform>; %n wiersz nie powiódł się</numerusform>
            <numerusform>; %n wiersze nie powiodły się</numerusform>
            <numerusform>; %n wierszy nie powiodło się</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>the two names together are longer than %1 characters; shorten them</source>
        <translation>oba imiona razem mają więcej niż %1 znaków; skróć je</translation>
    </message>
    <message>
        <source>not UTF-8 text; save the file as UTF-8</source>
        <translation>to nie jest tekst UTF-8; zapisz plik jako UTF-8</translation>
    </message>
</context>
<context>
    <name>CardSettings</name>
    <message>
        <source>the setting card/year in %1 is &quot;%2&quot;, not a year from %3 to %4. Correct it or leave it empty for the coming New Year.</source>
        <translation>ustawienie card/year w %1 ma wartość „%2”, a nie rok od %3 do %4. Popraw je albo zostaw puste dla nadchodzącego Nowego Roku.</translation>
    </message>
    <message>
        <source>the setting card/language in %1 is &quot;%2&quot;, not a language of the card&apos;s greeting. Choose one of %3, or leave it empty for English.</source>
        <translation>ustawienie card/language w %1 ma wartość „%2”, a nie język życzeń kartki. Wybierz jeden z %3 albo zostaw puste dla angielskiego.</translation>
    </message>
    <message>
        <source>The setting card/language is &quot;%1&quot;, not a language of the card&apos;s greeting. This card greets in English. Choose one of %2, or leave it empty for English.</source>
        <translation>Ustawienie card/language ma wartość „%1”, a nie język życzeń kartki. Ta kartka składa życzenia po angielsku. Wybierz jeden z %2 albo zostaw puste dla angielskiego.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>there is no desktop clipboard to put the card on.</source>
        <translation>nie ma schowka pulpitu, do którego można by włożyć kartkę.</translation>
    </message>
    <message>
        <source>the desktop&apos;s clipboard did not take the picture.</source>
        <translation>schowek pulpitu nie przyjął obrazu.</translation>
    </message>
    <message>
        <source>this build of Lumigram has no clipboard support. Save the card to a file instead.</source>
        <translation>ta wersja Lumigram nie obsługuje schowka. Zamiast tego zapisz kartkę do pliku.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>also write the six canvases as DIR/Picture1-6.bmp</source>
        <translation>zapisz też sześć płócien jako DIR/Picture1-6.bmp</translation>
    </message>
    <message>
        <source>print the seed of the two names and exit</source>
        <translation>wypisz ziarno dwóch imion i zakończ</translation>
    </message>
    <message>
        <source>write the painting as a film: FILE.mp4 or FILE.webp</source>
        <translation>zapisz malowanie jako film: FILE.mp4 lub FILE.webp</translation>
    </message>
    <message>
        <source>a card for each line of FILE (TAB-separated or CSV)</source>
        <translation>kartka dla każdego wiersza FILE (rozdzielanego TAB lub CSV)</translation>
    </message>
    <message>
        <source>YOURS for lines without a TAB (default empty)</source>
        <translation>YOURS dla wierszy bez TAB (domyślnie puste)</translation>
    </message>
    <message>
        <source>write the cards into DIR (default the output folder)</source>
        <translation>zapisz kartki do DIR (domyślnie folder wyjściowy)</translation>
    </message>
    <message>
        <source>png (default), bmp, or a film: mp4, webp</source>
        <translation>png (domyślnie), bmp lub film: mp4, webp</translation>
    </message>
    <message>
        <source>paint again the cards that are already there</source>
        <translation>namaluj ponownie kartki, które już istnieją</translation>
    </message>
    <message>
        <source>paint N cards at once (default one per core)</source>
        <translation>maluj N kartek naraz (domyślnie jedną na rdzeń)</translation>
    </message>
    <message>
        <source>mail each card to its line&apos;s address (SMTP)</source>
        <translation>wyślij każdą kartkę na adres z jej wiersza (SMTP)</translation>
    </message>
    <message>
        <source>with --send: show what would be sent; send nothing</source>
        <translation>z --send: pokaż, co zostałoby wysłane; nic nie wysyłaj</translation>
    </message>
    <message>
        <source>with --send: the text for lines without a message</source>
        <translation>z --send: tekst dla wierszy bez wiadomości</translation>
    </message>
    <message>
        <source>with --send: send again what may have arrived</source>
        <translation>z --send: wyślij ponownie to, co mogło dotrzeć</translation>
    </message>
    <message>
        <source>the New Year to greet (default: the coming one)</source>
        <translation>Nowy Rok w życzeniach (domyślnie nadchodzący)</translation>
    </message>
    <message>
        <source>the greeting&apos;s language: en (default), de, fr, ...</source>
        <translation>język życzeń: en (domyślnie), de, fr, ...</translation>
    </message>
    <message>
        <source>the greeting&apos;s whole second line instead</source>
        <translation>zamiast tego cały drugi wiersz życzeń</translation>
    </message>
    <message>
        <source>the output folder (default ~/wimgx)</source>
        <translation>folder wyjściowy (domyślnie ~/wimgx)</translation>
    </message>
    <message>
        <source>a film&apos;s length in seconds, 3 to 600 (default 10)</source>
        <translation>długość filmu w sekundach, od 3 do 600 (domyślnie 10)</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>pokaż tę pomoc i zakończ</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>pokaż wersję i zakończ</translation>
    </message>
    <message>
        <source>the name given to --%1 is not UTF-8; give a UTF-8 name</source>
        <translation>nazwa podana w --%1 nie jest w UTF-8; podaj nazwę w UTF-8</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; give the name in UTF-8 (is the terminal set to a UTF-8 locale?)</source>
        <translation>%1 nie jest tekstem UTF-8; podaj imię w UTF-8 (czy terminal używa lokalizacji UTF-8?)</translation>
    </message>
    <message>
        <source>--batch takes no %1</source>
        <translation>--batch nie przyjmuje %1</translation>
    </message>
    <message>
        <source>%1 goes with --batch</source>
        <translation>%1 działa tylko z --batch</translation>
    </message>
    <message>
        <source>%1 goes with --send</source>
        <translation>%1 działa tylko z --send</translation>
    </message>
    <message>
        <source>will not write a PNG to a terminal; send it to a pipe or a file (-o - | display)</source>
        <translation>nie zapiszę PNG do terminala; skieruj go do potoku lub pliku (-o - | display)</translation>
    </message>
    <message>
        <source>expected FRIEND [YOURS]</source>
        <translation>oczekiwano FRIEND [YOURS]</translation>
    </message>
    <message>
        <source>--film-seconds takes a number of seconds from 3 to 600</source>
        <translation>--film-seconds przyjmuje liczbę sekund od 3 do 600</translation>
    </message>
    <message>
        <source>--film takes no --layers or --seed</source>
        <translation>--film nie przyjmuje --layers ani --seed</translation>
    </message>
    <message>
        <source>--film writes no card to standard output; give -o a file</source>
        <translation>--film nie zapisuje kartki na standardowe wyjście; podaj plik w -o</translation>
    </message>
    <message>
        <source>--batch takes no FRIEND or YOURS</source>
        <translation>--batch nie przyjmuje FRIEND ani YOURS</translation>
    </message>
    <message>
        <source>--format is png, bmp, mp4 or webp</source>
        <translation>--format to png, bmp, mp4 lub webp</translation>
    </message>
    <message>
        <source>--film-seconds goes with a film --format</source>
        <translation>--film-seconds działa tylko z filmowym --format</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1</source>
        <translation>--jobs przyjmuje liczbę całkowitą od 1 do %1</translation>
    </message>
    <message>
        <source>--year takes a year from 1 to 9999</source>
        <translation>--year przyjmuje rok od 1 do 9999</translation>
    </message>
    <message>
        <source>--language takes one of %1</source>
        <translation>--language przyjmuje jedną z wartości: %1</translation>
    </message>
    <message>
        <source>--film-seconds goes with --film</source>
        <translation>--film-seconds działa tylko z --film</translation>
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
        <translation>Użycie: %1 [OPCJA]... [--] FRIEND [YOURS]
   lub: %1 --batch FILE [OPCJA]...
Maluje kartkę z życzeniami Lumigram dla FRIEND od YOURS (twoje imię, domyślnie
puste). Te same imiona zawsze dają tę samą kartkę. Bez -o kartka jest zapisywana
w folderze wyjściowym, a jej ścieżka wypisywana.

Jedna kartka:
%2
Kartka dla każdego wiersza pliku:
%3
Oba tryby:
%4
Imię zaczynające się od &apos;-&apos; podaje się po &apos;--&apos;:
  %1 -- -Ann- John

Kod wyjścia: 0, jeśli wszystko się udało; 1, jeśli nie udało się zapisać lub odczytać
pliku albo wiersz partii się nie powiódł; 2 przy błędnym użyciu; 130, jeśli Ctrl-C
przerwał partię.

Pełna dokumentacja (po angielsku): man %1
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Spróbuj &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>do not print the saved card&apos;s path or the film&apos;s size</source>
        <translation>nie wypisuj ścieżki zapisanej kartki ani rozmiaru filmu</translation>
    </message>
    <message>
        <source>cannot write the film %1: %2</source>
        <translation>nie można zapisać filmu %1: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; a name that starts with &apos;-&apos; goes after &apos;--&apos;</source>
        <translation>nieznana opcja „%1”; imię zaczynające się od „-” podaje się po „--”</translation>
    </message>
    <message>
        <source>only lines K, K+N, K+2N, ...: part K of N run at once</source>
        <translation>tylko wiersze K, K+N, K+2N, ...: część K z N uruchomień naraz</translation>
    </message>
    <message>
        <source>--shard takes K/N, whole numbers with 1 &lt;= K &lt;= N &lt;= %1, such as 2/8 for the second of eight parts</source>
        <translation>--shard przyjmuje K/N, liczby całkowite, 1 &lt;= K &lt;= N &lt;= %1, na przykład 2/8 dla drugiej z ośmiu części</translation>
    </message>
    <message>
        <source>cannot write or read %1: %2</source>
        <translation>nie można zapisać ani odczytać %1: %2</translation>
    </message>
    <message>
        <source>cannot make the film %1: %2</source>
        <translation>nie można utworzyć filmu %1: %2</translation>
    </message>
    <message>
        <source>cannot write the card to standard output; is the pipe closed?</source>
        <translation>nie można zapisać kartki na standardowe wyjście; czy potok jest zamknięty?</translation>
    </message>
    <message>
        <source>write to FILE: .png, .jpg, .bmp, .pdf; - for stdout</source>
        <translation>zapisz do FILE: .png, .jpg, .bmp, .pdf; - dla stdout</translation>
    </message>
    <message>
        <source>paint K times as sharp (K x K pixels each), 1 to 4</source>
        <translation>maluj K razy ostrzej (po K x K pikseli), od 1 do 4</translation>
    </message>
    <message>
        <source>cannot tell the format of %1: give -o a name ending in %2, or .pdf</source>
        <translation>nie można rozpoznać formatu %1: podaj w -o nazwę kończącą się na %2 lub .pdf</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to %1</source>
        <translation>--scale przyjmuje liczbę całkowitą od 1 do %1</translation>
    </message>
    <message>
        <source>--film writes its card as a picture; give -o a .png, .jpg or .bmp name</source>
        <translation>--film zapisuje swoją kartkę jako obraz; podaj w -o nazwę .png, .jpg lub .bmp</translation>
    </message>
    <message>
        <source>the card&apos;s palette strip could not be read back</source>
        <translation>nie udało się ponownie odczytać paska palety kartki</translation>
    </message>
</context>
<context>
    <name>CurlLibrary</name>
    <message>
        <source>unknown reason</source>
        <translation>nieznana przyczyna</translation>
    </message>
    <message>
        <source>The mail library %1 could not be loaded (%2). Install libcurl (Debian: libcurl4) and try again.</source>
        <translation>Nie udało się wczytać biblioteki poczty %1 (%2). Zainstaluj libcurl (Debian: libcurl4) i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The mail library %1 is too old (a function is missing). Install libcurl 7.85 or newer and try again.</source>
        <translation>Biblioteka poczty %1 jest zbyt stara (brakuje funkcji). Zainstaluj libcurl 7.85 lub nowszą i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>DesktopMailClient</name>
    <message>
        <source>%1, or set up a mail server in %2 as %3 shows.</source>
        <translation>%1 albo skonfiguruj serwer poczty w %2, jak pokazuje %3.</translation>
    </message>
    <message>
        <source>%1, or set up a mail server in Preferences.</source>
        <translation>%1 albo skonfiguruj serwer poczty w Preferencjach.</translation>
    </message>
    <message>
        <source>The mail composer xdg-email could not be started, so the card was not sent. Check that xdg-utils is installed</source>
        <translation>Nie udało się uruchomić edytora wiadomości xdg-email, więc kartka nie została wysłana. Sprawdź, czy xdg-utils jest zainstalowany</translation>
    </message>
    <message>
        <source>No mail program is set up on this desktop, so the card was not sent. Choose a default mail program</source>
        <translation>Na tym pulpicie nie skonfigurowano programu pocztowego, więc kartka nie została wysłana. Wybierz domyślny program pocztowy</translation>
    </message>
    <message>
        <source>The mail composer could not find the card file, so the card was not sent. Save the card and try again.</source>
        <translation>Edytor wiadomości nie znalazł pliku kartki, więc kartka nie została wysłana. Zapisz kartkę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The mail composer (xdg-email) failed, so the card was not sent. Check the desktop&apos;s default mail program</source>
        <translation>Edytor wiadomości (xdg-email) zawiódł, więc kartka nie została wysłana. Sprawdź domyślny program pocztowy pulpitu</translation>
    </message>
    <message>
        <source>No mail server is set up and the desktop&apos;s mail composer (xdg-email) was not found, so the card was not sent. Install xdg-utils</source>
        <translation>Nie skonfigurowano serwera poczty, a edytora wiadomości pulpitu (xdg-email) nie znaleziono, więc kartka nie została wysłana. Zainstaluj xdg-utils</translation>
    </message>
</context>
<context>
    <name>Film</name>
    <message>
        <source>a film is .mp4 (H.264) or .webp (animated WebP)</source>
        <translation>film to .mp4 (H.264) lub .webp (animowany WebP)</translation>
    </message>
</context>
<context>
    <name>FilmCommand</name>
    <message>
        <source>%1% of %2</source>
        <translation>%1% z %2</translation>
    </message>
    <message>
        <source>Wrote %1 (%2)</source>
        <translation>Zapisano %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MailClient</name>
    <message>
        <source>No friend&apos;s e-mail address was given, so the card was not sent. Try again and type an address such as %1.</source>
        <translation>Nie podano adresu e-mail przyjaciela, więc kartka nie została wysłana. Spróbuj ponownie i wpisz adres, na przykład %1.</translation>
    </message>
    <message>
        <source>No cc address was given, so the card was not sent. Try again and type an address such as %1.</source>
        <translation>Nie podano adresu do wiadomości (DW), więc kartka nie została wysłana. Spróbuj ponownie i wpisz adres, na przykład %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid friend&apos;s e-mail address, so the card was not sent. Try again and type one address such as %2.</source>
        <translation>„%1” nie jest prawidłowym adresem e-mail przyjaciela, więc kartka nie została wysłana. Spróbuj ponownie i wpisz jeden adres, na przykład %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid cc address, so the card was not sent. Try again and type one address such as %2.</source>
        <translation>„%1” nie jest prawidłowym adresem do wiadomości (DW), więc kartka nie została wysłana. Spróbuj ponownie i wpisz jeden adres, na przykład %2.</translation>
    </message>
</context>
<context>
    <name>MailSettings</name>
    <message>
        <source>the manual page (man lumigram, MAIL SETTINGS)</source>
        <translation>strona podręcznika (man lumigram, MAIL SETTINGS)</translation>
    </message>
    <message>
        <source>is not a host name</source>
        <translation>nie jest nazwą hosta</translation>
    </message>
    <message>
        <source>The mail setting %1 in %2 %3. Correct it (%4 shows an example) and try again.</source>
        <translation>Ustawienie poczty %1 w %2 %3. Popraw je (%4 pokazuje przykład) i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>is not a file (it is a folder or a device)</source>
        <translation>nie jest plikiem (to folder lub urządzenie)</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>nie dał się odczytać</translation>
    </message>
    <message>
        <source>The mail settings file %1 %2. Correct it like the example in %3, or move it away to send with the desktop&apos;s mail program.</source>
        <translation>Plik ustawień poczty %1 %2. Popraw go według przykładu, który pokazuje %3, albo przenieś go gdzie indziej, aby wysyłać programem pocztowym pulpitu.</translation>
    </message>
    <message>
        <source>The mail settings file %1 could not be read. Check that it is a readable text file like the example in %2.</source>
        <translation>Nie udało się odczytać pliku ustawień poczty %1. Sprawdź, czy jest to czytelny plik tekstowy jak przykład, który pokazuje %2.</translation>
    </message>
    <message>
        <source>holds a password, which is never read from a file. Delete that line; the password comes from the environment variable LUMIGRAM_SMTP_PASSWORD or is asked for when sending</source>
        <translation>zawiera hasło, którego nigdy nie czyta się z pliku. Usuń ten wiersz; hasło pochodzi ze zmiennej środowiskowej LUMIGRAM_SMTP_PASSWORD albo jest pobierane przy wysyłaniu</translation>
    </message>
    <message>
        <source>must be a number from 1 to 65535</source>
        <translation>musi być liczbą od 1 do 65535</translation>
    </message>
    <message>
        <source>must be a number of seconds from 1 to %1</source>
        <translation>musi być liczbą sekund od 1 do %1</translation>
    </message>
    <message>
        <source>must be a number of messages a minute from 1 to %1</source>
        <translation>musi być liczbą wiadomości na minutę od 1 do %1</translation>
    </message>
    <message>
        <source>must be smtps, starttls or none</source>
        <translation>musi mieć wartość smtps, starttls lub none</translation>
    </message>
    <message>
        <source>The settings could not be written to %1. Make sure you may write to that folder, then try again.</source>
        <translation>Nie udało się zapisać ustawień w %1. Upewnij się, że możesz zapisywać w tym folderze, a potem spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Mail server password</source>
        <translation>Hasło serwera poczty</translation>
    </message>
</context>
<context>
    <name>PrintCard</name>
    <message>
        <source>the printer &quot;%1&quot; could not start a page. Check that it is on and ready.</source>
        <translation>drukarka „%1” nie mogła rozpocząć strony. Sprawdź, czy jest włączona i gotowa.</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take the page. Check the printer&apos;s queue.</source>
        <translation>drukarka „%1” nie przyjęła strony. Sprawdź kolejkę drukarki.</translation>
    </message>
    <message>
        <source>Lumigram card</source>
        <translation>Kartka Lumigram</translation>
    </message>
    <message>
        <source>no default printer is set up. Add a printer in the system&apos;s printer settings and make it the default.</source>
        <translation>nie skonfigurowano drukarki domyślnej. Dodaj drukarkę w ustawieniach drukarek systemu i ustaw ją jako domyślną.</translation>
    </message>
</context>
<context>
    <name>PrintCardDialog</name>
    <message>
        <source>the print preview could not be drawn: %1</source>
        <translation>nie udało się narysować podglądu wydruku: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Making the film %1 …</source>
        <translation>Tworzenie filmu %1 …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save film</source>
        <translation>Zapisz film</translation>
    </message>
    <message>
        <source>MP4 film (*.mp4);;Animated WebP (*.webp)</source>
        <translation>Film MP4 (*.mp4);;Animowany WebP (*.webp)</translation>
    </message>
    <message>
        <source>Copy the link to the web page that paints this card</source>
        <translation>Skopiuj link do strony, która maluje tę kartkę</translation>
    </message>
    <message>
        <source>Copy &amp;Web Link</source>
        <translation>Kopiuj link do &amp;strony</translation>
    </message>
    <message>
        <source>Copied the web link to the clipboard: %1</source>
        <translation>Skopiowano link do schowka: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written or read (%2). Make sure the folder %3 exists and that you may write to it, then try again.</source>
        <translation>Nie można zapisać ani odczytać pliku %1 (%2). Sprawdź, czy folder %3 istnieje i czy możesz w nim zapisywać, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Otwórz Preferencje</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Show the Folder</source>
        <translation>Pokaż folder</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Save &amp;Film…</source>
        <translation>Zapisz &amp;film…</translation>
    </message>
    <message>
        <source>Nothing was saved</source>
        <translation>Nic nie zapisano</translation>
    </message>
    <message>
        <source>The film was cancelled; nothing was saved</source>
        <translation>Film anulowano; nic nie zapisano</translation>
    </message>
    <message>
        <source>Saved the film %1 (%2)</source>
        <translation>Zapisano film %1 (%2)</translation>
    </message>
    <message>
        <source>The film was not saved</source>
        <translation>Filmu nie zapisano</translation>
    </message>
    <message>
        <source>%1 is no film Lumigram writes: %2.</source>
        <translation>%1 nie jest filmem, który Lumigram zapisuje: %2.</translation>
    </message>
</context>
<context>
    <name>SaveCard</name>
    <message>
        <source>it and the names up to %1 all hold other cards; move some away</source>
        <translation>ta i nazwy aż do %1 zawierają inne kartki; przenieś kilka gdzie indziej</translation>
    </message>
</context>
<context>
    <name>SaveCardAs</name>
    <message>
        <source>the name %1 ends in no picture format Lumigram writes. Choose a name ending in %2.</source>
        <translation>nazwa %1 nie kończy się na żaden format obrazu, który Lumigram zapisuje. Wybierz nazwę kończącą się na %2.</translation>
    </message>
    <message>
        <source>.png, .jpg (or .jpeg) or .bmp</source>
        <translation>.png, .jpg (lub .jpeg) lub .bmp</translation>
    </message>
</context>
<context>
    <name>SendJournal</name>
    <message>
        <source>cannot add to the journal of sent mail</source>
        <translation>nie można dopisać do dziennika wysłanej poczty</translation>
    </message>
    <message>
        <source>cannot open the journal of sent mail: %1</source>
        <translation>nie można otworzyć dziennika wysłanej poczty: %1</translation>
    </message>
    <message>
        <source>another lumigram-card is sending with this journal; let it end first, so that nothing is sent twice</source>
        <translation>inny lumigram-card wysyła już z tym dziennikiem; poczekaj, aż skończy, żeby nic nie zostało wysłane dwa razy</translation>
    </message>
    <message>
        <source>cannot open the folder of the journal of sent mail</source>
        <translation>nie można otworzyć folderu dziennika wysłanej poczty</translation>
    </message>
    <message>
        <source>cannot flush the folder of the journal of sent mail</source>
        <translation>nie można zapisać na dysk folderu dziennika wysłanej poczty</translation>
    </message>
    <message>
        <source>cannot read the journal of sent mail</source>
        <translation>nie można odczytać dziennika wysłanej poczty</translation>
    </message>
    <message>
        <source>the journal of sent mail was opened to be read only</source>
        <translation>dziennik wysłanej poczty otwarto tylko do odczytu</translation>
    </message>
    <message>
        <source>cannot flush the journal of sent mail to the disk</source>
        <translation>nie można zapisać dziennika wysłanej poczty na dysk</translation>
    </message>
</context>
<context>
    <name>SendProgressDialog</name>
    <message>
        <source>Sending the card to the mail server %1 ...</source>
        <translation>Wysyłanie kartki do serwera poczty %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>is too big to be a settings file</source>
        <translation>jest zbyt duży, by być plikiem ustawień</translation>
    </message>
    <message>
        <source>the settings could not be written to %1. Make sure you may write to that folder, then try again.</source>
        <translation>nie udało się zapisać ustawień w %1. Upewnij się, że możesz zapisywać w tym folderze, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>nie jest plikiem tekstowym</translation>
    </message>
    <message>
        <source>is not a settings file: line %1 is neither a [section], a key=value line nor a comment</source>
        <translation>nie jest plikiem ustawień: wiersz %1 nie jest ani [sekcją], ani wierszem klucz=wartość, ani komentarzem</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Move it away; Lumigram makes a new one when settings are saved.</source>
        <translation>Nie można odczytać pliku ustawień %1: %2. Przenieś go gdzie indziej; Lumigram utworzy nowy przy zapisie ustawień.</translation>
    </message>
</context>
<context>
    <name>SmtpMailClient</name>
    <message>
        <source>The card file %1 is missing, so the card was not sent. Save the card and try again.</source>
        <translation>Brakuje pliku kartki %1, więc kartka nie została wysłana. Zapisz kartkę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1; the card was not sent. %2</source>
        <translation>%1; kartka nie została wysłana. %2</translation>
    </message>
    <message>
        <source>%1 (%2); the card was not sent. %3</source>
        <translation>%1 (%2); kartka nie została wysłana. %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The mail server %1 could not be found</source>
        <translation>Nie znaleziono serwera poczty %1</translation>
    </message>
    <message>
        <source>Check smtp/host in %1 and the network connection, then try again.</source>
        <translation>Sprawdź smtp/host w %1 i połączenie sieciowe, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Check the mail server&apos;s name in Preferences and the network connection, then try again.</source>
        <translation>Sprawdź nazwę serwera poczty w Preferencjach i połączenie sieciowe, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The mail server %1 could not be reached</source>
        <translation>Nie można połączyć się z serwerem poczty %1</translation>
    </message>
    <message>
        <source>Check smtp/host and smtp/port in %1 and the network connection, then try again.</source>
        <translation>Sprawdź smtp/host i smtp/port w %1 oraz połączenie sieciowe, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Check the mail server and its port in Preferences and the network connection, then try again.</source>
        <translation>Sprawdź serwer poczty i jego port w Preferencjach oraz połączenie sieciowe, a potem spróbuj ponownie.</translation>
    </message>
    <message numerus="yes">
        <source>The mail server %1 did not answer within %n second(s)</source>
        <translation>
            <numerusform>Serwer poczty %1 nie odpowiedział w ciągu %n sekundy</numerusform>
            <numerusform>Serwer poczty %1 nie odpowiedział w ciągu %n sekund</numerusform>
            <numerusform>Serwer poczty %1 nie odpowiedział w ciągu %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Check smtp/host and smtp/port in %1 and the network connection, then try again. For a slow server, raise smtp/timeout there.</source>
        <translation>Sprawdź smtp/host i smtp/port w %1 oraz połączenie sieciowe, a potem spróbuj ponownie. Dla wolnego serwera zwiększ tam smtp/timeout.</translation>
    </message>
    <message>
        <source>Check the mail server and its port in Preferences and the network connection, then try again. For a slow server, wait longer there.</source>
        <translation>Sprawdź serwer poczty i jego port w Preferencjach oraz połączenie sieciowe, a potem spróbuj ponownie. Dla wolnego serwera ustaw tam dłuższy czas oczekiwania.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the login of %2</source>
        <translation>Serwer poczty %1 odrzucił logowanie użytkownika %2</translation>
    </message>
    <message>
        <source>Check smtp/user in %1 and the password (typed, or in %2), then try again.</source>
        <translation>Sprawdź smtp/user w %1 i hasło (wpisane lub w %2), a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Check the login in Preferences and the password (typed, or in %1), then try again.</source>
        <translation>Sprawdź login w Preferencjach i hasło (wpisane lub w %1), a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The mail server %1 does not offer encryption (STARTTLS)</source>
        <translation>Serwer poczty %1 nie oferuje szyfrowania (STARTTLS)</translation>
    </message>
    <message>
        <source>Set smtp/tls and smtp/port in %1 to the secure server your mail provider names.</source>
        <translation>Ustaw smtp/tls i smtp/port w %1 na bezpieczny serwer, który podaje twój dostawca poczty.</translation>
    </message>
    <message>
        <source>Set the encryption and the port in Preferences to the secure server your mail provider names.</source>
        <translation>Ustaw szyfrowanie i port w Preferencjach na bezpieczny serwer, który podaje twój dostawca poczty.</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity</source>
        <translation>Serwer poczty %1 nie potwierdził swojej tożsamości</translation>
    </message>
    <message>
        <source>Check that smtp/host in %1 is your mail provider&apos;s server name.</source>
        <translation>Sprawdź, czy smtp/host w %1 to nazwa serwera twojego dostawcy poczty.</translation>
    </message>
    <message>
        <source>Check in Preferences that the mail server is your mail provider&apos;s server name.</source>
        <translation>Sprawdź w Preferencjach, czy serwer poczty to nazwa serwera twojego dostawcy poczty.</translation>
    </message>
    <message>
        <source>No secure connection to the mail server %1 could be made</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia z serwerem poczty %1</translation>
    </message>
    <message>
        <source>Check smtp/tls and smtp/port in %1.</source>
        <translation>Sprawdź smtp/tls i smtp/port w %1.</translation>
    </message>
    <message>
        <source>Check the encryption and the port in Preferences.</source>
        <translation>Sprawdź szyfrowanie i port w Preferencjach.</translation>
    </message>
    <message>
        <source>The card file could not be read while sending</source>
        <translation>Nie udało się odczytać pliku kartki podczas wysyłania</translation>
    </message>
    <message>
        <source>Save the card and try again.</source>
        <translation>Zapisz kartkę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>it answered &quot;%1&quot;</source>
        <translation>odpowiedział „%1”</translation>
    </message>
    <message>
        <source>The mail server %1 asks for a login</source>
        <translation>Serwer poczty %1 wymaga zalogowania</translation>
    </message>
    <message>
        <source>Set smtp/user in %1 to your account name.</source>
        <translation>Ustaw smtp/user w %1 na nazwę swojego konta.</translation>
    </message>
    <message>
        <source>Set the login in Preferences to your account name.</source>
        <translation>Ustaw login w Preferencjach na nazwę swojego konta.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the address %2</source>
        <translation>Serwer poczty %1 odrzucił adres %2</translation>
    </message>
    <message>
        <source>The mail server %1 refused the address %2 or %3</source>
        <translation>Serwer poczty %1 odrzucił adres %2 lub %3</translation>
    </message>
    <message>
        <source>Check the address and try again.</source>
        <translation>Sprawdź adres i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The mail server %1 did not accept the card</source>
        <translation>Serwer poczty %1 nie przyjął kartki</translation>
    </message>
    <message>
        <source>Check the mail settings in %1 and try again.</source>
        <translation>Sprawdź ustawienia poczty w %1 i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Check the mail settings in Preferences and try again.</source>
        <translation>Sprawdź ustawienia poczty w Preferencjach i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The whole card went out to the mail server %1, but the conversation ended (%2) before the server confirmed it, so whether it was delivered is unknown: it may have arrived. Ask your friend or look in your sent mail before sending it again.</source>
        <translation>Cała kartka trafiła do serwera poczty %1, ale połączenie zakończyło się (%2), zanim serwer ją potwierdził, więc nie wiadomo, czy została doręczona: mogła dotrzeć. Zapytaj przyjaciela albo zajrzyj do wysłanej poczty, zanim wyślesz ją ponownie.</translation>
    </message>
    <message>
        <source>The sending to the mail server %1 was cancelled; the card was not sent. It stays saved; send it again when you like.</source>
        <translation>Wysyłanie do serwera poczty %1 zostało anulowane; kartka nie została wysłana. Pozostaje zapisana; wyślij ją ponownie, kiedy zechcesz.</translation>
    </message>
</context>
<context>
    <name>SmtpSession</name>
    <message>
        <source>The mail library could not start; nothing was sent. Try again.</source>
        <translation>Nie udało się uruchomić biblioteki poczty; nic nie zostało wysłane. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The mail library could not start: %1.</source>
        <translation>Nie udało się uruchomić biblioteki poczty: %1.</translation>
    </message>
    <message>
        <source>The mail could not be prepared: %1.</source>
        <translation>Nie udało się przygotować wiadomości: %1.</translation>
    </message>
    <message>
        <source>The mail server name &quot;%1&quot; is not a host name. Correct smtp/host in %2.</source>
        <translation>Nazwa serwera poczty „%1” nie jest nazwą hosta. Popraw smtp/host w %2.</translation>
    </message>
    <message>
        <source>The mail server name &quot;%1&quot; is not a host name. Correct it in Preferences.</source>
        <translation>Nazwa serwera poczty „%1” nie jest nazwą hosta. Popraw ją w Preferencjach.</translation>
    </message>
    <message>
        <source>The mail server %1 is set up without encryption (smtp/tls = none), which is only allowed for a server on this computer; nothing was sent. Set smtp/tls to smtps or starttls in %2.</source>
        <translation>Serwer poczty %1 jest skonfigurowany bez szyfrowania (smtp/tls = none), co jest dozwolone tylko dla serwera na tym komputerze; nic nie zostało wysłane. Ustaw smtp/tls na smtps lub starttls w %2.</translation>
    </message>
    <message>
        <source>The mail server %1 is set up without encryption, which is only allowed for a server on this computer; nothing was sent. Choose TLS or STARTTLS in Preferences.</source>
        <translation>Serwer poczty %1 jest skonfigurowany bez szyfrowania, co jest dozwolone tylko dla serwera na tym komputerze; nic nie zostało wysłane. Wybierz TLS lub STARTTLS w Preferencjach.</translation>
    </message>
    <message>
        <source>No sender address is set up, so the card was not sent. Set smtp/from to your own e-mail address in %1.</source>
        <translation>Nie skonfigurowano adresu nadawcy, więc kartka nie została wysłana. Ustaw smtp/from na swój adres e-mail w %1.</translation>
    </message>
    <message>
        <source>No sender address is set up, so the card was not sent. Set From to your own e-mail address in Preferences.</source>
        <translation>Nie skonfigurowano adresu nadawcy, więc kartka nie została wysłana. Wpisz swój adres e-mail w polu Od w Preferencjach.</translation>
    </message>
    <message>
        <source>The sender address &quot;%1&quot; in smtp/from is not one e-mail address, so the card was not sent. Write one address such as anna@example.com in %2.</source>
        <translation>Adres nadawcy „%1” w smtp/from nie jest pojedynczym adresem e-mail, więc kartka nie została wysłana. Wpisz jeden adres, na przykład anna@example.com, w %2.</translation>
    </message>
    <message>
        <source>Password of %1 at the mail server %2:</source>
        <translation>Hasło użytkownika %1 na serwerze poczty %2:</translation>
    </message>
    <message>
        <source>No password was given for %1 at %2, so the card was not sent. Try again and type the password, or set the environment variable %3 before starting Lumigram.</source>
        <translation>Nie podano hasła dla %1 na %2, więc kartka nie została wysłana. Spróbuj ponownie i wpisz hasło albo ustaw zmienną środowiskową %3 przed uruchomieniem Lumigram.</translation>
    </message>
    <message>
        <source>The mail could not be prepared; nothing was sent. Try again.</source>
        <translation>Nie udało się przygotować wiadomości; nic nie zostało wysłane. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
</context>
<context>
    <name>StripFolder</name>
    <message>
        <source>cannot make a temporary folder for the palette strip in %1: %2; set TMPDIR to a folder you can write</source>
        <translation>nie można utworzyć folderu tymczasowego na pasek palety w %1: %2; ustaw TMPDIR na folder, w którym możesz zapisywać</translation>
    </message>
    <message>
        <source>cannot lock the temporary folder %1: %2</source>
        <translation>nie można zablokować folderu tymczasowego %1: %2</translation>
    </message>
</context>
<context>
    <name>WebMail</name>
    <message>
        <source>The web mail host &quot;%1&quot; is not a host name. Correct webmail/host in the mail settings.</source>
        <translation>Host poczty w przeglądarce „%1” nie jest nazwą hosta. Popraw webmail/host w ustawieniach poczty.</translation>
    </message>
    <message>
        <source>The web mail host &quot;%1&quot; is not a host name. Correct it in Preferences.</source>
        <translation>Host poczty w przeglądarce „%1” nie jest nazwą hosta. Popraw go w Preferencjach.</translation>
    </message>
    <message>
        <source>The web mail page %1 could not be opened: no web browser could be started. Set a default browser for this desktop, or open the page in a browser by hand.</source>
        <translation>Nie udało się otworzyć strony poczty %1: nie można było uruchomić żadnej przeglądarki. Ustaw domyślną przeglądarkę dla tego pulpitu albo otwórz stronę ręcznie w przeglądarce.</translation>
    </message>
    <message>
        <source>The folder %1 could not be shown: no file manager could be started. Open it by hand.</source>
        <translation>Nie udało się pokazać folderu %1: nie można było uruchomić żadnego menedżera plików. Otwórz go ręcznie.</translation>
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
        <translation>Użycie: lumigram [OPCJA]
Otwiera okno Lumigram, które maluje z dwóch imion osobistą kartkę
bożonarodzeniową i noworoczną; te same imiona zawsze dają tę samą kartkę.

  -h, --help     pokaż tę pomoc i zakończ
  -v, --version  pokaż wersję i zakończ

Kartki bez okna: lumigram-card --help
Pełna dokumentacja (po angielsku): man lumigram
</translation>
    </message>
    <message>
        <source>lumigram: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or paint cards without a window with lumigram-card.
</source>
        <translation>lumigram: brak ekranu, na którym można otworzyć okno (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY).
Uruchom go z sesji pulpitu albo maluj kartki bez okna poleceniem lumigram-card.
</translation>
    </message>
</context>
<context>
    <name>lumigram::ComposeDialog</name>
    <message>
        <source>Send greetings</source>
        <translation>Wyślij życzenia</translation>
    </message>
    <message>
        <source>friend@example.com</source>
        <translation>przyjaciel@example.com</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Do:</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>&amp;Wiadomość:</translation>
    </message>
    <message>
        <source>Attachment:</source>
        <translation>Załącznik:</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Wyślij</translation>
    </message>
    <message>
        <source>Type your friend&apos;s e-mail address, such as mary@example.com.</source>
        <translation>Wpisz adres e-mail przyjaciela, na przykład mary@example.com.</translation>
    </message>
    <message>
        <source>This is not one e-mail address. Type one address, such as mary@example.com.</source>
        <translation>To nie jest jeden adres e-mail. Wpisz jeden adres, na przykład mary@example.com.</translation>
    </message>
    <message>
        <source>Attach the &amp;film of the painting (MP4)</source>
        <translation>Dołącz &amp;film z malowania (MP4)</translation>
    </message>
</context>
<context>
    <name>lumigram::MainWindow</name>
    <message>
        <source>Paint a new card: asks your friend&apos;s name and yours (Ctrl+N)</source>
        <translation>Namaluj nową kartkę: pyta o imię przyjaciela i twoje (Ctrl+N)</translation>
    </message>
    <message>
        <source>Save the card as a BMP picture in %1 (Ctrl+S; Save As: Ctrl+Shift+S)</source>
        <translation>Zapisz kartkę jako obraz BMP w %1 (Ctrl+S; Zapisz jako: Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Copy the card to the clipboard as a picture (Ctrl+C)</source>
        <translation>Skopiuj kartkę do schowka jako obraz (Ctrl+C)</translation>
    </message>
    <message>
        <source>Send the card to a friend by e-mail</source>
        <translation>Wyślij kartkę przyjacielowi e-mailem</translation>
    </message>
    <message>
        <source>Open your web mail inbox in the browser, to send a saved card from there</source>
        <translation>Otwórz skrzynkę poczty w przeglądarce, aby wysłać stamtąd zapisaną kartkę</translation>
    </message>
    <message>
        <source>Print the card on the default printer (Ctrl+P: choose printer and paper)</source>
        <translation>Wydrukuj kartkę na drukarce domyślnej (Ctrl+P: wybór drukarki i papieru)</translation>
    </message>
    <message>
        <source>Close Lumigram (Ctrl+Q)</source>
        <translation>Zamknij Lumigram (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Card for %1 from %2</source>
        <translation>Kartka dla %1 od %2</translation>
    </message>
    <message>
        <source>Make a card first with new</source>
        <translation>Najpierw utwórz kartkę przyciskiem „nowa”</translation>
    </message>
    <message>
        <source>No card painted: the names were cancelled</source>
        <translation>Nie namalowano kartki: anulowano podawanie imion</translation>
    </message>
    <message>
        <source>No new card: the names were cancelled, the card before is kept</source>
        <translation>Brak nowej kartki: anulowano podawanie imion, poprzednia kartka zostaje</translation>
    </message>
    <message>
        <source>&amp;New card</source>
        <translation>&amp;Nowa kartka</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Zapisz &amp;jako…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>Send by &amp;mail…</source>
        <translation>Wyślij e-&amp;mailem…</translation>
    </message>
    <message>
        <source>Open &amp;web mail</source>
        <translation>Otwórz pocztę w &amp;przeglądarce</translation>
    </message>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Pr&amp;eferencje…</translation>
    </message>
    <message>
        <source>&amp;About Lumigram</source>
        <translation>&amp;O programie Lumigram</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Save the card as</source>
        <translation>Zapisz kartkę jako</translation>
    </message>
    <message>
        <source>Copied the card to the clipboard</source>
        <translation>Skopiowano kartkę do schowka</translation>
    </message>
    <message>
        <source>Sent the card to the printer %1</source>
        <translation>Wysłano kartkę do drukarki %1</translation>
    </message>
    <message>
        <source>Your mail program has the card: send it from there</source>
        <translation>Program pocztowy ma kartkę: wyślij ją stamtąd</translation>
    </message>
    <message>
        <source>Your mail program has the card for %1: send it from there</source>
        <translation>Program pocztowy ma kartkę dla %1: wyślij ją stamtąd</translation>
    </message>
    <message>
        <source>Sent the card to %1</source>
        <translation>Wysłano kartkę do %1</translation>
    </message>
    <message>
        <source>Opening your mail program with the card…</source>
        <translation>Otwieranie programu pocztowego z kartką…</translation>
    </message>
    <message>
        <source>Opening the web mail inbox in your browser…</source>
        <translation>Otwieranie skrzynki poczty w przeglądarce…</translation>
    </message>
    <message>
        <source>Opened the web mail inbox in your browser</source>
        <translation>Otwarto skrzynkę poczty w przeglądarce</translation>
    </message>
    <message>
        <source>Saved the preferences; the next card uses them</source>
        <translation>Zapisano preferencje; następna kartka z nich skorzysta</translation>
    </message>
    <message>
        <source>About Lumigram</source>
        <translation>O programie Lumigram</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Lumigram %1&lt;/h3&gt;&lt;p&gt;Paints a personal Christmas and New Year card as generative art from two names: the same names always give the same card.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumigram %1&lt;/h3&gt;&lt;p&gt;Maluje z dwóch imion osobistą kartkę bożonarodzeniową i noworoczną jako sztukę generatywną: te same imiona zawsze dają tę samą kartkę.&lt;/p&gt;&lt;p&gt;Wolne oprogramowanie na licencji GNU General Public License w wersji 3 lub późniejszej (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Your desktop sends mail with a web browser, which cannot take the card. The card is saved as %1; attach it by hand, or set up sending in Preferences.</source>
        <translation>Twój pulpit wysyła pocztę przez przeglądarkę, która nie przyjmie kartki. Kartka jest zapisana jako %1; dołącz ją ręcznie albo skonfiguruj wysyłanie w Preferencjach.</translation>
    </message>
    <message>
        <source>Open &amp;Preferences</source>
        <translation>Otwórz &amp;Preferencje</translation>
    </message>
    <message>
        <source>&amp;Show the card&apos;s file</source>
        <translation>&amp;Pokaż plik kartki</translation>
    </message>
    <message>
        <source>The card was not sent; it is saved as %1</source>
        <translation>Kartki nie wysłano; jest zapisana jako %1</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu główne</translation>
    </message>
    <message>
        <source>Main menu (F10)</source>
        <translation>Menu główne (F10)</translation>
    </message>
    <message>
        <source>Open the main menu</source>
        <translation>Otwórz menu główne</translation>
    </message>
    <message>
        <source>The greeting card. Right-click it or press F10 for more commands.</source>
        <translation>Kartka z życzeniami. Kliknij prawym przyciskiem lub naciśnij F10, aby zobaczyć więcej poleceń.</translation>
    </message>
    <message>
        <source>Painting… click the card or press Esc to finish now</source>
        <translation>Malowanie… kliknij kartkę lub naciśnij Esc, aby zakończyć teraz</translation>
    </message>
    <message>
        <source>Painted the card for %1 from %2</source>
        <translation>Namalowano kartkę dla %1 od %2</translation>
    </message>
    <message>
        <source>The new card was not painted</source>
        <translation>Nowej kartki nie namalowano</translation>
    </message>
    <message>
        <source>The card&apos;s settings could not be read</source>
        <translation>Nie można odczytać ustawień kartki</translation>
    </message>
    <message>
        <source>Click on the card, Space on it</source>
        <translation>Kliknięcie kartki, Spacja na niej</translation>
    </message>
    <message>
        <source>Finish the painting now</source>
        <translation>Zakończ malowanie teraz</translation>
    </message>
    <message>
        <source>Right-click on the card, Menu key</source>
        <translation>Prawy klik na kartce, klawisz menu</translation>
    </message>
    <message>
        <source>The card&apos;s menu</source>
        <translation>Menu kartki</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Move between the buttons and the card</source>
        <translation>Przechodzenie między przyciskami a kartką</translation>
    </message>
    <message>
        <source>Space, Enter on a button</source>
        <translation>Spacja, Enter na przycisku</translation>
    </message>
    <message>
        <source>Press it</source>
        <translation>Naciśnij go</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>S&amp;króty klawiszowe</translation>
    </message>
    <message>
        <source>The card&apos;s file was not shown</source>
        <translation>Nie pokazano pliku kartki</translation>
    </message>
    <message>
        <source>The card was not saved</source>
        <translation>Kartki nie zapisano</translation>
    </message>
    <message>
        <source>Nothing was saved</source>
        <translation>Nic nie zapisano</translation>
    </message>
    <message>
        <source>The card was not copied</source>
        <translation>Kartki nie skopiowano</translation>
    </message>
    <message>
        <source>The card was not printed</source>
        <translation>Kartki nie wydrukowano</translation>
    </message>
    <message>
        <source>Nothing was printed</source>
        <translation>Nic nie wydrukowano</translation>
    </message>
    <message>
        <source>The card was not sent</source>
        <translation>Kartki nie wysłano</translation>
    </message>
    <message>
        <source>Nothing was sent</source>
        <translation>Nic nie wysłano</translation>
    </message>
    <message>
        <source>Nothing was sent: the film was cancelled</source>
        <translation>Nic nie wysłano: film anulowano</translation>
    </message>
    <message>
        <source>The card was not handed to your mail program</source>
        <translation>Kartki nie przekazano do programu pocztowego</translation>
    </message>
    <message>
        <source>Sending the card to %1…</source>
        <translation>Wysyłanie kartki do %1…</translation>
    </message>
    <message>
        <source>The web mail inbox was not opened</source>
        <translation>Nie otwarto skrzynki poczty w przeglądarce</translation>
    </message>
    <message>
        <source>The preferences were left as they were</source>
        <translation>Preferencje pozostały bez zmian</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nowa</translation>
    </message>
    <message>
        <source>save %1</source>
        <translation>zapisz w %1</translation>
    </message>
    <message>
        <source>save to clipboard</source>
        <translation>kopiuj do schowka</translation>
    </message>
    <message>
        <source>send greetings - use mail client</source>
        <translation>wyślij życzenia – program pocztowy</translation>
    </message>
    <message>
        <source>send greetings - use GMAIL</source>
        <translation>wyślij życzenia – przez GMAIL</translation>
    </message>
    <message>
        <source>print</source>
        <translation>drukuj</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>zakończ</translation>
    </message>
    <message>
        <source>No card yet: press new to paint one</source>
        <translation>Nie ma jeszcze kartki: naciśnij „nowa”, aby ją namalować</translation>
    </message>
    <message>
        <source>PNG picture, %1 × %2 (*.png)</source>
        <translation>Obraz PNG, %1 × %2 (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture, %1 × %2 (*.jpg *.jpeg)</source>
        <translation>Obraz JPEG, %1 × %2 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture, %1 × %2 (*.bmp)</source>
        <translation>Obraz BMP, %1 × %2 (*.bmp)</translation>
    </message>
    <message>
        <source>This card names the coming New Year; correct the setting in Preferences.</source>
        <translation>Ta kartka wymienia nadchodzący Nowy Rok; popraw ustawienie w Preferencjach.</translation>
    </message>
    <message>
        <source>ENTER YOUR FRIEND&apos;S NAME AND SURNAME</source>
        <translation>WPISZ IMIĘ I NAZWISKO PRZYJACIELA</translation>
    </message>
    <message>
        <source>CASE SENSITIVE (Mary not equal mary)</source>
        <translation>WIELKOŚĆ LITER MA ZNACZENIE (Mary to nie to samo co mary)</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME AND SURNAME</source>
        <translation>WPISZ SWOJE IMIĘ I NAZWISKO</translation>
    </message>
    <message>
        <source>Your two names are %1 characters together; at most %2 fit</source>
        <translation>Twoje dwa imiona mają razem %1 znaków; mieści się najwyżej %2</translation>
    </message>
</context>
<context>
    <name>lumigram::PreferencesDialog</name>
    <message>
        <source>Lumigram preferences</source>
        <translation>Preferencje Lumigram</translation>
    </message>
    <message>
        <source>the coming New Year (%1)</source>
        <translation>nadchodzący Nowy Rok (%1)</translation>
    </message>
    <message>
        <source>none: your desktop&apos;s mail program sends the card</source>
        <translation>brak: kartkę wyśle program pocztowy pulpitu</translation>
    </message>
    <message>
        <source>the usual port</source>
        <translation>zwykły port</translation>
    </message>
    <message>
        <source>TLS from the start (smtps)</source>
        <translation>TLS od początku (smtps)</translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>none (this computer only)</source>
        <translation>brak (tylko ten komputer)</translation>
    </message>
    <message>
        <source>none: no login</source>
        <translation>brak: bez logowania</translation>
    </message>
    <message>
        <source>the login name, when it is an address</source>
        <translation>login, jeśli jest adresem</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>New &amp;Year:</source>
        <translation>Nowy &amp;Rok:</translation>
    </message>
    <message>
        <source>Greeting &amp;language:</source>
        <translation>&amp;Język życzeń:</translation>
    </message>
    <message>
        <source>&amp;Greeting line:</source>
        <translation>Wiersz ż&amp;yczeń:</translation>
    </message>
    <message>
        <source>Mail &amp;server:</source>
        <translation>&amp;Serwer poczty:</translation>
    </message>
    <message>
        <source>&amp;Encryption:</source>
        <translation>Sz&amp;yfrowanie:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Od:</translation>
    </message>
    <message>
        <source>&amp;Wait for the server:</source>
        <translation>&amp;Czekaj na serwer:</translation>
    </message>
    <message>
        <source>The password is never stored: it is asked for when the card is sent.</source>
        <translation>Hasło nigdy nie jest zapisywane: program pyta o nie przy wysyłaniu kartki.</translation>
    </message>
    <message>
        <source>Shown with the defaults, as the file could not be read: %1</source>
        <translation>Pokazano wartości domyślne, ponieważ nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>The mail server is not a host name.</source>
        <translation>Serwer poczty nie jest nazwą hosta.</translation>
    </message>
    <message>
        <source>From is not one e-mail address.</source>
        <translation>„Od” nie jest jednym adresem e-mail.</translation>
    </message>
    <message>
        <source>The web mail host is not a host name.</source>
        <translation>Host poczty w przeglądarce nie jest nazwą hosta.</translation>
    </message>
    <message>
        <source>Without encryption only a mail server on this computer can be used: choose TLS or STARTTLS.</source>
        <translation>Bez szyfrowania można używać tylko serwera poczty na tym komputerze: wybierz TLS lub STARTTLS.</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>&amp;Kartka</translation>
    </message>
    <message>
        <source>as fast as the computer can</source>
        <translation>tak szybko, jak potrafi komputer</translation>
    </message>
    <message>
        <source>&amp;Painting takes:</source>
        <translation>&amp;Malowanie trwa:</translation>
    </message>
    <message>
        <source>&amp;Mail</source>
        <translation>&amp;Poczta</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Web mail &amp;host:</source>
        <translation>&amp;Host poczty w przeglądarce:</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Strona</translation>
    </message>
    <message>
        <source>none: no web links (https://…)</source>
        <translation>brak: bez linków do strony (https://…)</translation>
    </message>
    <message>
        <source>Web &amp;page&apos;s address:</source>
        <translation>&amp;Adres strony:</translation>
    </message>
    <message>
        <source>The page that paints a card in the browser; Copy Web Link puts a link to it, with the card&apos;s names, on the clipboard.</source>
        <translation>Strona, która maluje kartkę w przeglądarce; „Kopiuj link do strony” umieszcza w schowku link do niej z imionami z kartki.</translation>
    </message>
    <message>
        <source>The web page&apos;s address is no address of a web page: it starts with https:// or http://.</source>
        <translation>Adres strony nie jest adresem strony internetowej: zaczyna się od https:// lub http://.</translation>
    </message>
</context>
<context>
    <name>lumigram::PrintCardDialog</name>
    <message>
        <source>Print the card</source>
        <translation>Drukuj kartkę</translation>
    </message>
    <message>
        <source>&amp;Fit to page</source>
        <translation>&amp;Dopasuj do strony</translation>
    </message>
    <message>
        <source>Off: the card 26 mm from the paper&apos;s top left, 141 × 106 mm. On: as large as the page allows.</source>
        <translation>Wyłączone: kartka 26 mm od lewego górnego rogu papieru, 141 × 106 mm. Włączone: tak duża, jak pozwala strona.</translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation>D&amp;rukarka:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
</context>
</TS>
