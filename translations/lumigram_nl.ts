<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Batch</name>
    <message numerus="yes">
        <source>interrupted after %n card(s)</source>
        <translation>
            <numerusform>onderbroken na %n kaart</numerusform>
            <numerusform>onderbroken na %n kaarten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>interrupted after %n of %1 cards</source>
        <translation>
            <numerusform>onderbroken na %n van %1 kaarten</numerusform>
            <numerusform>onderbroken na %n van %1 kaarten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the cards written are whole. Run the batch again to paint the rest: cards already there are skipped unless --force is given.</source>
        <translation>%1; de geschreven kaarten zijn heel. Start de reeks opnieuw om de rest te schilderen: kaarten die er al zijn worden overgeslagen, tenzij met --force.</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>hij staat op een alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>it is not writable (%1)</source>
        <translation>er kan niet in geschreven worden (%1)</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>het is een bestand, geen map</translation>
    </message>
    <message>
        <source>it cannot be made, as the file system is read-only</source>
        <translation>hij kan niet worden gemaakt, want het bestandssysteem is alleen-lezen</translation>
    </message>
    <message>
        <source>it cannot be made, as the folder above it does not exist</source>
        <translation>hij kan niet worden gemaakt, want de bovenliggende map bestaat niet</translation>
    </message>
    <message>
        <source>it cannot be made (%1)</source>
        <translation>hij kan niet worden gemaakt (%1)</translation>
    </message>
    <message>
        <source>cannot write the cards into %1: %2; give another with --out</source>
        <translation>de kaarten kunnen niet in %1 worden geschreven: %2; geef met --out een andere op</translation>
    </message>
    <message>
        <source>%1 is in the way and is no card file; move it away, or --force replaces it</source>
        <translation>%1 staat in de weg en is geen kaartbestand; verplaats het, of --force vervangt het</translation>
    </message>
    <message>
        <source>cannot read the batch file %1: %2</source>
        <translation>het reeksbestand %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>the batch file %1 could not be read to its end: %2</source>
        <translation>het reeksbestand %1 kon niet tot het einde worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>BatchFile</name>
    <message>
        <source>a quoted field is not closed; end it with &quot;</source>
        <translation>een veld tussen aanhalingstekens is niet gesloten; sluit het af met &quot;</translation>
    </message>
    <message>
        <source>text after a closing quote; put the whole field in quotes</source>
        <translation>tekst na een sluitend aanhalingsteken; zet het hele veld tussen aanhalingstekens</translation>
    </message>
    <message>
        <source>more fields than the header names; put a field with commas in quotes</source>
        <translation>meer velden dan de kopregel noemt; zet een veld met komma’s tussen aanhalingstekens</translation>
    </message>
    <message>
        <source>longer than %1 bytes; put a shorter message in it</source>
        <translation>langer dan %1 bytes; zet er een korter bericht in</translation>
    </message>
    <message>
        <source>more than two TABs; a line is FRIEND, FRIEND&lt;TAB&gt;YOURS or FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS</source>
        <translation>meer dan twee TABs; een regel is FRIEND, FRIEND&lt;TAB&gt;YOURS of FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS</translation>
    </message>
    <message>
        <source>longer than %1 bytes; a line is FRIEND or FRIEND&lt;TAB&gt;YOURS</source>
        <translation>langer dan %1 bytes; een regel is FRIEND of FRIEND&lt;TAB&gt;YOURS</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>het is een map, geen bestand</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 cards  %2 cards/s</source>
        <translation>%1 kaarten  %2 kaarten/s</translation>
    </message>
    <message>
        <source>%1/%2  %3 cards/s  %4 left</source>
        <translation>%1/%2  %3 kaarten/s  nog %4</translation>
    </message>
</context>
<context>
    <name>BatchSend</name>
    <message>
        <source>would send %1, skipped %2 (already sent), failed %3, unknown %4</source>
        <translation>zou %1 versturen, overgeslagen %2 (al verstuurd), mislukt %3, onbekend %4</translation>
    </message>
    <message>
        <source>sent %1, skipped %2 (already sent), failed %3, unknown %4</source>
        <translation>verstuurd %1, overgeslagen %2 (al verstuurd), mislukt %3, onbekend %4</translation>
    </message>
    <message>
        <source>%1 (listed above)</source>
        <translation>%1 (hierboven vermeld)</translation>
    </message>
    <message>
        <source>dry run: %1</source>
        <translation>proefrun: %1</translation>
    </message>
    <message>
        <source>to %1: %2</source>
        <translation>naar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n of them not tried: the batch stopped)</source>
        <translation>
            <numerusform>%1 (%n daarvan niet geprobeerd: de reeks is gestopt)</numerusform>
            <numerusform>%1 (%n daarvan niet geprobeerd: de reeks is gestopt)</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1</source>
        <translation>gestopt: %1</translation>
    </message>
    <message>
        <source>%1; not sent</source>
        <translation>%1; niet verstuurd</translation>
    </message>
    <message>
        <source>no e-mail address; give one after a second TAB (FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS) or in the address column</source>
        <translation>geen e-mailadres; geef er een na een tweede TAB (FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS) of in de adreskolom</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one e-mail address; write one address such as mary@example.com</source>
        <translation>‘%1’ is niet één e-mailadres; schrijf één adres, zoals mary@example.com</translation>
    </message>
    <message>
        <source>cannot read the card %1: %2; not sent</source>
        <translation>kan de kaart %1 niet lezen: %2; niet verstuurd</translation>
    </message>
    <message>
        <source>%1: may have been delivered by an earlier run; not sent again without --resend-unknown</source>
        <translation>%1: is mogelijk al bij een eerdere run bezorgd; zonder --resend-unknown niet opnieuw verstuurd</translation>
    </message>
    <message>
        <source>%1: the same card to the same address as line %2; not sent twice</source>
        <translation>%1: dezelfde kaart naar hetzelfde adres als regel %2; niet twee keer verstuurd</translation>
    </message>
    <message>
        <source>the mail server %1 did not answer within %2 s</source>
        <translation>de mailserver %1 heeft niet binnen %2 s geantwoord</translation>
    </message>
    <message>
        <source>the connection to the mail server %1 broke (%2)</source>
        <translation>de verbinding met de mailserver %1 is verbroken (%2)</translation>
    </message>
    <message>
        <source>%1: may have been delivered: %2 once the whole message had gone out; not sent again without --resend-unknown</source>
        <translation>%1: is mogelijk bezorgd: %2 nadat het hele bericht al was verstuurd; zonder --resend-unknown niet opnieuw verstuurd</translation>
    </message>
    <message>
        <source>the mail server refused it: %1</source>
        <translation>de mailserver heeft hem geweigerd: %1</translation>
    </message>
    <message>
        <source>%1: not sent: %2</source>
        <translation>%1: niet verstuurd: %2</translation>
    </message>
    <message>
        <source>cannot look for the other journals of sent mail: %1</source>
        <translation>kan niet naar de andere logboeken van verzonden mail zoeken: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>%1: %2 to %3 (card to be painted), message: %4</source>
        <translation>%1: %2 aan %3 (kaart nog te schilderen), bericht: %4</translation>
    </message>
    <message>
        <source>%1: %2 to %3, message: %4</source>
        <translation>%1: %2 aan %3, bericht: %4</translation>
    </message>
    <message>
        <source>%1/%2  sent %3  failed %4  %5 left</source>
        <translation>%1/%2  verstuurd %3  mislukt %4  nog %5</translation>
    </message>
    <message>
        <source>--send needs a mail server: no smtp/host is set in %1. Set smtp/host (and smtp/from, smtp/user) there, as %2 shows; nothing was sent.</source>
        <translation>--send heeft een mailserver nodig: in %1 is geen smtp/host ingesteld. Stel daar smtp/host in (en smtp/from, smtp/user), zoals %2 laat zien; er is niets verstuurd.</translation>
    </message>
    <message>
        <source>interrupted while reading the batch file; nothing was sent</source>
        <translation>onderbroken tijdens het lezen van het reeksbestand; er is niets verstuurd</translation>
    </message>
    <message>
        <source>interrupted; every message the server accepted is in the journal %1. Run the same command again to send the rest.</source>
        <translation>onderbroken; elk bericht dat de server aannam, staat in het logboek %1. Voer dezelfde opdracht opnieuw uit om de rest te versturen.</translation>
    </message>
    <message>
        <source>cannot keep the journal of sent mail %1: %2; stopped, so that nothing is sent twice</source>
        <translation>het logboek van verzonden mail %1 kan niet worden bijgehouden: %2; gestopt, zodat niets twee keer wordt verstuurd</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 skipped, %n written to %2 in %3 s, %4 cards/s</source>
        <translation>
            <numerusform>%1 overgeslagen, %n geschreven naar %2 in %3 s, %4 kaarten/s</numerusform>
            <numerusform>%1 overgeslagen, %n geschreven naar %2 in %3 s, %4 kaarten/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) written to %1 in %2 s, %3 cards/s</source>
        <translation>
            <numerusform>%n kaart geschreven naar %1 in %2 s, %3 kaarten/s</numerusform>
            <numerusform>%n kaarten geschreven naar %1 in %2 s, %3 kaarten/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n line(s) failed</source>
        <translation>
            <numerusform>; %n regel mislukt</numerusform>
            <numerusform>; %n regels mislukt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>the two names together are longer than %1 characters; shorten them</source>
        <translation>de twee namen samen zijn langer dan %1 tekens; maak ze korter</translation>
    </message>
    <message>
        <source>not UTF-8 text; save the file as UTF-8</source>
        <translation>geen UTF-8-tekst; sla het bestand op als UTF-8</translation>
    </message>
</context>
<context>
    <name>CardSettings</name>
    <message>
        <source>the setting card/year in %1 is &quot;%2&quot;, not a year from %3 to %4. Correct it or leave it empty for the coming New Year.</source>
        <translation>de instelling card/year in %1 is ‘%2’, geen jaar van %3 tot %4. Corrigeer haar of laat haar leeg voor het komende nieuwe jaar.</translation>
    </message>
    <message>
        <source>the setting card/language in %1 is &quot;%2&quot;, not a language of the card&apos;s greeting. Choose one of %3, or leave it empty for English.</source>
        <translation>de instelling card/language in %1 is ‘%2’, geen taal van de groet op de kaart. Kies er een uit %3, of laat haar leeg voor Engels.</translation>
    </message>
    <message>
        <source>The setting card/language is &quot;%1&quot;, not a language of the card&apos;s greeting. This card greets in English. Choose one of %2, or leave it empty for English.</source>
        <translation>De instelling card/language is ‘%1’, geen taal van de groet op de kaart. Deze kaart groet in het Engels. Kies er een uit %2, of laat haar leeg voor Engels.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>there is no desktop clipboard to put the card on.</source>
        <translation>er is geen klembord van het bureaublad om de kaart op te zetten.</translation>
    </message>
    <message>
        <source>the desktop&apos;s clipboard did not take the picture.</source>
        <translation>het klembord van het bureaublad heeft de afbeelding niet aangenomen.</translation>
    </message>
    <message>
        <source>this build of Lumigram has no clipboard support. Save the card to a file instead.</source>
        <translation>deze versie van Lumigram ondersteunt het klembord niet. Sla de kaart in plaats daarvan op in een bestand.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>also write the six canvases as DIR/Picture1-6.bmp</source>
        <translation>ook de zes doeken schrijven als DIR/Picture1-6.bmp</translation>
    </message>
    <message>
        <source>print the seed of the two names and exit</source>
        <translation>het zaadgetal van de twee namen tonen en stoppen</translation>
    </message>
    <message>
        <source>write the painting as a film: FILE.mp4 or FILE.webp</source>
        <translation>het schilderen als film schrijven: FILE.mp4 of FILE.webp</translation>
    </message>
    <message>
        <source>a card for each line of FILE (TAB-separated or CSV)</source>
        <translation>een kaart voor elke regel van FILE (door TAB gescheiden of CSV)</translation>
    </message>
    <message>
        <source>YOURS for lines without a TAB (default empty)</source>
        <translation>YOURS voor regels zonder TAB (standaard leeg)</translation>
    </message>
    <message>
        <source>write the cards into DIR (default the output folder)</source>
        <translation>de kaarten in DIR schrijven (standaard de uitvoermap)</translation>
    </message>
    <message>
        <source>png (default), bmp, or a film: mp4, webp</source>
        <translation>png (standaard), bmp of een film: mp4, webp</translation>
    </message>
    <message>
        <source>paint again the cards that are already there</source>
        <translation>de kaarten die er al zijn opnieuw schilderen</translation>
    </message>
    <message>
        <source>paint N cards at once (default one per core)</source>
        <translation>N kaarten tegelijk schilderen (standaard één per kern)</translation>
    </message>
    <message>
        <source>mail each card to its line&apos;s address (SMTP)</source>
        <translation>elke kaart mailen naar het adres op zijn regel (SMTP)</translation>
    </message>
    <message>
        <source>with --send: show what would be sent; send nothing</source>
        <translation>met --send: tonen wat verstuurd zou worden; niets versturen</translation>
    </message>
    <message>
        <source>with --send: the text for lines without a message</source>
        <translation>met --send: de tekst voor regels zonder bericht</translation>
    </message>
    <message>
        <source>with --send: send again what may have arrived</source>
        <translation>met --send: opnieuw versturen wat misschien is aangekomen</translation>
    </message>
    <message>
        <source>the New Year to greet (default: the coming one)</source>
        <translation>het nieuwe jaar om te begroeten (standaard het komende)</translation>
    </message>
    <message>
        <source>the greeting&apos;s language: en (default), de, fr, ...</source>
        <translation>de taal van de groet: en (standaard), de, fr, ...</translation>
    </message>
    <message>
        <source>the greeting&apos;s whole second line instead</source>
        <translation>in plaats daarvan de hele tweede regel van de groet</translation>
    </message>
    <message>
        <source>the output folder (default ~/wimgx)</source>
        <translation>de uitvoermap (standaard ~/wimgx)</translation>
    </message>
    <message>
        <source>a film&apos;s length in seconds, 3 to 600 (default 10)</source>
        <translation>de lengte van een film in seconden, 3 tot 600 (standaard 10)</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>deze hulp tonen en stoppen</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>de versie tonen en stoppen</translation>
    </message>
    <message>
        <source>the name given to --%1 is not UTF-8; give a UTF-8 name</source>
        <translation>de naam bij --%1 is geen UTF-8; geef een UTF-8-naam</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; give the name in UTF-8 (is the terminal set to a UTF-8 locale?)</source>
        <translation>%1 is geen UTF-8-tekst; geef de naam in UTF-8 (staat de terminal op een UTF-8-locale?)</translation>
    </message>
    <message>
        <source>--batch takes no %1</source>
        <translation>--batch neemt geen %1</translation>
    </message>
    <message>
        <source>%1 goes with --batch</source>
        <translation>%1 hoort bij --batch</translation>
    </message>
    <message>
        <source>%1 goes with --send</source>
        <translation>%1 hoort bij --send</translation>
    </message>
    <message>
        <source>will not write a PNG to a terminal; send it to a pipe or a file (-o - | display)</source>
        <translation>schrijft geen PNG naar een terminal; stuur het naar een pipe of een bestand (-o - | display)</translation>
    </message>
    <message>
        <source>expected FRIEND [YOURS]</source>
        <translation>verwacht: FRIEND [YOURS]</translation>
    </message>
    <message>
        <source>--film-seconds takes a number of seconds from 3 to 600</source>
        <translation>--film-seconds neemt een aantal seconden van 3 tot 600</translation>
    </message>
    <message>
        <source>--film takes no --layers or --seed</source>
        <translation>--film neemt geen --layers of --seed</translation>
    </message>
    <message>
        <source>--film writes no card to standard output; give -o a file</source>
        <translation>--film schrijft geen kaart naar standaarduitvoer; geef -o een bestand</translation>
    </message>
    <message>
        <source>--batch takes no FRIEND or YOURS</source>
        <translation>--batch neemt geen FRIEND of YOURS</translation>
    </message>
    <message>
        <source>--format is png, bmp, mp4 or webp</source>
        <translation>--format is png, bmp, mp4 of webp</translation>
    </message>
    <message>
        <source>--film-seconds goes with a film --format</source>
        <translation>--film-seconds hoort bij een film-formaat in --format</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1</source>
        <translation>--jobs neemt een geheel getal van 1 tot %1</translation>
    </message>
    <message>
        <source>--year takes a year from 1 to 9999</source>
        <translation>--year neemt een jaar van 1 tot 9999</translation>
    </message>
    <message>
        <source>--language takes one of %1</source>
        <translation>--language neemt een van %1</translation>
    </message>
    <message>
        <source>--film-seconds goes with --film</source>
        <translation>--film-seconds hoort bij --film</translation>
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
        <translation>Gebruik: %1 [OPTIE]... [--] FRIEND [YOURS]
    of:  %1 --batch FILE [OPTIE]...
Schildert de Lumigram-wenskaart voor FRIEND van YOURS (je eigen naam, standaard
leeg). Dezelfde namen geven altijd dezelfde kaart. Zonder -o wordt de kaart in de
uitvoermap opgeslagen en het pad getoond.

Eén kaart:
%2
Een kaart voor elke regel van een bestand:
%3
Beide:
%4
Een naam die met &apos;-&apos; begint, komt na &apos;--&apos;:
  %1 -- -Ann- John

Afsluitstatus: 0 als alles goed ging; 1 als een bestand niet geschreven of gelezen
kon worden, of een regel van een reeks mislukte; 2 bij verkeerd gebruik; 130 als
Ctrl-C een reeks stopte.

Volledige documentatie (Engels): man %1
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Probeer &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>do not print the saved card&apos;s path or the film&apos;s size</source>
        <translation>het pad van de opgeslagen kaart of de grootte van de film niet tonen</translation>
    </message>
    <message>
        <source>cannot write the film %1: %2</source>
        <translation>de film %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; a name that starts with &apos;-&apos; goes after &apos;--&apos;</source>
        <translation>onbekende optie ‘%1’; een naam die met ‘-’ begint, komt na ‘--’</translation>
    </message>
    <message>
        <source>only lines K, K+N, K+2N, ...: part K of N run at once</source>
        <translation>alleen de regels K, K+N, K+2N, ...: deel K van N gelijktijdige runs</translation>
    </message>
    <message>
        <source>--shard takes K/N, whole numbers with 1 &lt;= K &lt;= N &lt;= %1, such as 2/8 for the second of eight parts</source>
        <translation>--shard neemt K/N, gehele getallen met 1 &lt;= K &lt;= N &lt;= %1, bijvoorbeeld 2/8 voor het tweede van acht delen</translation>
    </message>
    <message>
        <source>cannot write or read %1: %2</source>
        <translation>%1 kan niet worden geschreven of gelezen: %2</translation>
    </message>
    <message>
        <source>cannot make the film %1: %2</source>
        <translation>de film %1 kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>cannot write the card to standard output; is the pipe closed?</source>
        <translation>de kaart kan niet naar standaarduitvoer worden geschreven; is de pipe gesloten?</translation>
    </message>
    <message>
        <source>write to FILE: .png, .jpg, .bmp, .pdf; - for stdout</source>
        <translation>naar FILE schrijven: .png, .jpg, .bmp, .pdf; - voor stdout</translation>
    </message>
    <message>
        <source>paint K times as sharp (K x K pixels each), 1 to 4</source>
        <translation>K keer zo scherp schilderen (elk K x K pixels), 1 tot 4</translation>
    </message>
    <message>
        <source>cannot tell the format of %1: give -o a name ending in %2, or .pdf</source>
        <translation>het formaat van %1 is niet te bepalen: geef -o een naam die eindigt op %2 of .pdf</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to %1</source>
        <translation>--scale neemt een geheel getal van 1 tot %1</translation>
    </message>
    <message>
        <source>--film writes its card as a picture; give -o a .png, .jpg or .bmp name</source>
        <translation>--film schrijft zijn kaart als afbeelding; geef -o een naam op .png, .jpg of .bmp</translation>
    </message>
    <message>
        <source>the card&apos;s palette strip could not be read back</source>
        <translation>de paletstrook van de kaart kon niet worden teruggelezen</translation>
    </message>
</context>
<context>
    <name>CurlLibrary</name>
    <message>
        <source>unknown reason</source>
        <translation>onbekende reden</translation>
    </message>
    <message>
        <source>The mail library %1 could not be loaded (%2). Install libcurl (Debian: libcurl4) and try again.</source>
        <translation>De mailbibliotheek %1 kon niet worden geladen (%2). Installeer libcurl (Debian: libcurl4) en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The mail library %1 is too old (a function is missing). Install libcurl 7.85 or newer and try again.</source>
        <translation>De mailbibliotheek %1 is te oud (er ontbreekt een functie). Installeer libcurl 7.85 of nieuwer en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>DesktopMailClient</name>
    <message>
        <source>%1, or set up a mail server in %2 as %3 shows.</source>
        <translation>%1, of stel een mailserver in in %2 zoals %3 laat zien.</translation>
    </message>
    <message>
        <source>%1, or set up a mail server in Preferences.</source>
        <translation>%1, of stel een mailserver in in Voorkeuren.</translation>
    </message>
    <message>
        <source>The mail composer xdg-email could not be started, so the card was not sent. Check that xdg-utils is installed</source>
        <translation>Het mailprogramma xdg-email kon niet worden gestart, dus de kaart is niet verstuurd. Controleer of xdg-utils is geïnstalleerd</translation>
    </message>
    <message>
        <source>No mail program is set up on this desktop, so the card was not sent. Choose a default mail program</source>
        <translation>Op dit bureaublad is geen mailprogramma ingesteld, dus de kaart is niet verstuurd. Kies een standaardmailprogramma</translation>
    </message>
    <message>
        <source>The mail composer could not find the card file, so the card was not sent. Save the card and try again.</source>
        <translation>Het mailprogramma kon het kaartbestand niet vinden, dus de kaart is niet verstuurd. Sla de kaart op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The mail composer (xdg-email) failed, so the card was not sent. Check the desktop&apos;s default mail program</source>
        <translation>Het mailprogramma (xdg-email) is mislukt, dus de kaart is niet verstuurd. Controleer het standaardmailprogramma van het bureaublad</translation>
    </message>
    <message>
        <source>No mail server is set up and the desktop&apos;s mail composer (xdg-email) was not found, so the card was not sent. Install xdg-utils</source>
        <translation>Er is geen mailserver ingesteld en het mailprogramma van het bureaublad (xdg-email) is niet gevonden, dus de kaart is niet verstuurd. Installeer xdg-utils</translation>
    </message>
</context>
<context>
    <name>Film</name>
    <message>
        <source>a film is .mp4 (H.264) or .webp (animated WebP)</source>
        <translation>een film is .mp4 (H.264) of .webp (geanimeerde WebP)</translation>
    </message>
</context>
<context>
    <name>FilmCommand</name>
    <message>
        <source>%1% of %2</source>
        <translation>%1% van %2</translation>
    </message>
    <message>
        <source>Wrote %1 (%2)</source>
        <translation>%1 geschreven (%2)</translation>
    </message>
</context>
<context>
    <name>MailClient</name>
    <message>
        <source>No friend&apos;s e-mail address was given, so the card was not sent. Try again and type an address such as %1.</source>
        <translation>Er is geen e-mailadres van je vriend opgegeven, dus de kaart is niet verstuurd. Probeer het opnieuw en typ een adres zoals %1.</translation>
    </message>
    <message>
        <source>No cc address was given, so the card was not sent. Try again and type an address such as %1.</source>
        <translation>Er is geen cc-adres opgegeven, dus de kaart is niet verstuurd. Probeer het opnieuw en typ een adres zoals %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid friend&apos;s e-mail address, so the card was not sent. Try again and type one address such as %2.</source>
        <translation>‘%1’ is geen geldig e-mailadres van je vriend, dus de kaart is niet verstuurd. Probeer het opnieuw en typ één adres zoals %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid cc address, so the card was not sent. Try again and type one address such as %2.</source>
        <translation>‘%1’ is geen geldig cc-adres, dus de kaart is niet verstuurd. Probeer het opnieuw en typ één adres zoals %2.</translation>
    </message>
</context>
<context>
    <name>MailSettings</name>
    <message>
        <source>the manual page (man lumigram, MAIL SETTINGS)</source>
        <translation>de handleidingpagina (man lumigram, MAIL SETTINGS)</translation>
    </message>
    <message>
        <source>is not a host name</source>
        <translation>is geen hostnaam</translation>
    </message>
    <message>
        <source>The mail setting %1 in %2 %3. Correct it (%4 shows an example) and try again.</source>
        <translation>De mailinstelling %1 in %2 %3. Corrigeer hem (%4 geeft een voorbeeld) en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>is not a file (it is a folder or a device)</source>
        <translation>is geen bestand (het is een map of een apparaat)</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>kon niet worden gelezen</translation>
    </message>
    <message>
        <source>The mail settings file %1 %2. Correct it like the example in %3, or move it away to send with the desktop&apos;s mail program.</source>
        <translation>Het mailinstellingenbestand %1 %2. Corrigeer het naar het voorbeeld dat %3 geeft, of verplaats het om met het mailprogramma van het bureaublad te versturen.</translation>
    </message>
    <message>
        <source>The mail settings file %1 could not be read. Check that it is a readable text file like the example in %2.</source>
        <translation>Het mailinstellingenbestand %1 kon niet worden gelezen. Controleer of het een leesbaar tekstbestand is zoals het voorbeeld dat %2 geeft.</translation>
    </message>
    <message>
        <source>holds a password, which is never read from a file. Delete that line; the password comes from the environment variable LUMIGRAM_SMTP_PASSWORD or is asked for when sending</source>
        <translation>bevat een wachtwoord, dat nooit uit een bestand wordt gelezen. Verwijder die regel; het wachtwoord komt uit de omgevingsvariabele LUMIGRAM_SMTP_PASSWORD of wordt bij het versturen gevraagd</translation>
    </message>
    <message>
        <source>must be a number from 1 to 65535</source>
        <translation>moet een getal van 1 tot en met 65535 zijn</translation>
    </message>
    <message>
        <source>must be a number of seconds from 1 to %1</source>
        <translation>moet een aantal seconden van 1 tot en met %1 zijn</translation>
    </message>
    <message>
        <source>must be a number of messages a minute from 1 to %1</source>
        <translation>moet een aantal berichten per minuut van 1 tot en met %1 zijn</translation>
    </message>
    <message>
        <source>must be smtps, starttls or none</source>
        <translation>moet smtps, starttls of none zijn</translation>
    </message>
    <message>
        <source>The settings could not be written to %1. Make sure you may write to that folder, then try again.</source>
        <translation>De instellingen konden niet naar %1 worden geschreven. Zorg dat je in die map mag schrijven en probeer het dan opnieuw.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Mail server password</source>
        <translation>Wachtwoord van de mailserver</translation>
    </message>
</context>
<context>
    <name>PrintCard</name>
    <message>
        <source>the printer &quot;%1&quot; could not start a page. Check that it is on and ready.</source>
        <translation>de printer ‘%1’ kon geen pagina beginnen. Controleer of hij aanstaat en gereed is.</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take the page. Check the printer&apos;s queue.</source>
        <translation>de printer ‘%1’ heeft de pagina niet aangenomen. Controleer de wachtrij van de printer.</translation>
    </message>
    <message>
        <source>Lumigram card</source>
        <translation>Lumigram-kaart</translation>
    </message>
    <message>
        <source>no default printer is set up. Add a printer in the system&apos;s printer settings and make it the default.</source>
        <translation>er is geen standaardprinter ingesteld. Voeg een printer toe in de printerinstellingen van het systeem en maak hem de standaardprinter.</translation>
    </message>
</context>
<context>
    <name>PrintCardDialog</name>
    <message>
        <source>the print preview could not be drawn: %1</source>
        <translation>het afdrukvoorbeeld kon niet worden getekend: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Making the film %1 …</source>
        <translation>Film %1 wordt gemaakt …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save film</source>
        <translation>Film opslaan</translation>
    </message>
    <message>
        <source>MP4 film (*.mp4);;Animated WebP (*.webp)</source>
        <translation>MP4-film (*.mp4);;Geanimeerde WebP (*.webp)</translation>
    </message>
    <message>
        <source>Copy the link to the web page that paints this card</source>
        <translation>De link kopiëren naar de webpagina die deze kaart schildert</translation>
    </message>
    <message>
        <source>Copy &amp;Web Link</source>
        <translation>&amp;Weblink kopiëren</translation>
    </message>
    <message>
        <source>Copied the web link to the clipboard: %1</source>
        <translation>Weblink naar het klembord gekopieerd: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written or read (%2). Make sure the folder %3 exists and that you may write to it, then try again.</source>
        <translation>Het bestand %1 kon niet worden geschreven of gelezen (%2). Controleer of de map %3 bestaat en of je erin mag schrijven, en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Voorkeuren openen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Show the Folder</source>
        <translation>Map tonen</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <source>Save &amp;Film…</source>
        <translation>&amp;Film opslaan…</translation>
    </message>
    <message>
        <source>Nothing was saved</source>
        <translation>Er is niets opgeslagen</translation>
    </message>
    <message>
        <source>The film was cancelled; nothing was saved</source>
        <translation>De film is geannuleerd; er is niets opgeslagen</translation>
    </message>
    <message>
        <source>Saved the film %1 (%2)</source>
        <translation>Film %1 opgeslagen (%2)</translation>
    </message>
    <message>
        <source>The film was not saved</source>
        <translation>De film is niet opgeslagen</translation>
    </message>
    <message>
        <source>%1 is no film Lumigram writes: %2.</source>
        <translation>%1 is geen film die Lumigram schrijft: %2.</translation>
    </message>
</context>
<context>
    <name>SaveCard</name>
    <message>
        <source>it and the names up to %1 all hold other cards; move some away</source>
        <translation>deze en de namen tot en met %1 bevatten allemaal andere kaarten; verplaats er een paar</translation>
    </message>
</context>
<context>
    <name>SaveCardAs</name>
    <message>
        <source>the name %1 ends in no picture format Lumigram writes. Choose a name ending in %2.</source>
        <translation>de naam %1 eindigt niet op een beeldformaat dat Lumigram schrijft. Kies een naam die eindigt op %2.</translation>
    </message>
    <message>
        <source>.png, .jpg (or .jpeg) or .bmp</source>
        <translation>.png, .jpg (of .jpeg) of .bmp</translation>
    </message>
</context>
<context>
    <name>SendJournal</name>
    <message>
        <source>cannot add to the journal of sent mail</source>
        <translation>kan niets toevoegen aan het logboek van verzonden mail</translation>
    </message>
    <message>
        <source>cannot open the journal of sent mail: %1</source>
        <translation>kan het logboek van verzonden mail niet openen: %1</translation>
    </message>
    <message>
        <source>another lumigram-card is sending with this journal; let it end first, so that nothing is sent twice</source>
        <translation>een andere lumigram-card verstuurt al met dit logboek; laat die eerst klaar zijn, zodat niets twee keer wordt verstuurd</translation>
    </message>
    <message>
        <source>cannot open the folder of the journal of sent mail</source>
        <translation>kan de map van het logboek van verzonden mail niet openen</translation>
    </message>
    <message>
        <source>cannot flush the folder of the journal of sent mail</source>
        <translation>kan de map van het logboek van verzonden mail niet naar de schijf schrijven</translation>
    </message>
    <message>
        <source>cannot read the journal of sent mail</source>
        <translation>kan het logboek van verzonden mail niet lezen</translation>
    </message>
    <message>
        <source>the journal of sent mail was opened to be read only</source>
        <translation>het logboek van verzonden mail is alleen-lezen geopend</translation>
    </message>
    <message>
        <source>cannot flush the journal of sent mail to the disk</source>
        <translation>kan het logboek van verzonden mail niet naar de schijf schrijven</translation>
    </message>
</context>
<context>
    <name>SendProgressDialog</name>
    <message>
        <source>Sending the card to the mail server %1 ...</source>
        <translation>De kaart wordt naar de mailserver %1 verstuurd…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>is too big to be a settings file</source>
        <translation>is te groot voor een instellingenbestand</translation>
    </message>
    <message>
        <source>the settings could not be written to %1. Make sure you may write to that folder, then try again.</source>
        <translation>de instellingen konden niet naar %1 worden geschreven. Zorg dat je in die map mag schrijven en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>is geen tekstbestand</translation>
    </message>
    <message>
        <source>is not a settings file: line %1 is neither a [section], a key=value line nor a comment</source>
        <translation>is geen instellingenbestand: regel %1 is geen [sectie], geen regel sleutel=waarde en geen commentaar</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Move it away; Lumigram makes a new one when settings are saved.</source>
        <translation>Het instellingenbestand %1 kan niet worden gelezen: %2. Verplaats het; Lumigram maakt een nieuw aan wanneer instellingen worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>SmtpMailClient</name>
    <message>
        <source>The card file %1 is missing, so the card was not sent. Save the card and try again.</source>
        <translation>Het kaartbestand %1 ontbreekt, dus de kaart is niet verstuurd. Sla de kaart op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1; the card was not sent. %2</source>
        <translation>%1; de kaart is niet verstuurd. %2</translation>
    </message>
    <message>
        <source>%1 (%2); the card was not sent. %3</source>
        <translation>%1 (%2); de kaart is niet verstuurd. %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The mail server %1 could not be found</source>
        <translation>De mailserver %1 is niet gevonden</translation>
    </message>
    <message>
        <source>Check smtp/host in %1 and the network connection, then try again.</source>
        <translation>Controleer smtp/host in %1 en de netwerkverbinding en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Check the mail server&apos;s name in Preferences and the network connection, then try again.</source>
        <translation>Controleer de naam van de mailserver in Voorkeuren en de netwerkverbinding en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>The mail server %1 could not be reached</source>
        <translation>De mailserver %1 is niet bereikbaar</translation>
    </message>
    <message>
        <source>Check smtp/host and smtp/port in %1 and the network connection, then try again.</source>
        <translation>Controleer smtp/host en smtp/port in %1 en de netwerkverbinding en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Check the mail server and its port in Preferences and the network connection, then try again.</source>
        <translation>Controleer de mailserver en de poort ervan in Voorkeuren en de netwerkverbinding en probeer het dan opnieuw.</translation>
    </message>
    <message numerus="yes">
        <source>The mail server %1 did not answer within %n second(s)</source>
        <translation>
            <numerusform>De mailserver %1 heeft niet binnen %n seconde geantwoord</numerusform>
            <numerusform>De mailserver %1 heeft niet binnen %n seconden geantwoord</numerusform>
        </translation>
    </message>
    <message>
        <source>Check smtp/host and smtp/port in %1 and the network connection, then try again. For a slow server, raise smtp/timeout there.</source>
        <translation>Controleer smtp/host en smtp/port in %1 en de netwerkverbinding en probeer het dan opnieuw. Verhoog daar smtp/timeout voor een trage server.</translation>
    </message>
    <message>
        <source>Check the mail server and its port in Preferences and the network connection, then try again. For a slow server, wait longer there.</source>
        <translation>Controleer de mailserver en de poort ervan in Voorkeuren en de netwerkverbinding en probeer het dan opnieuw. Stel daar voor een trage server een langere wachttijd in.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the login of %2</source>
        <translation>De mailserver %1 heeft de aanmelding van %2 geweigerd</translation>
    </message>
    <message>
        <source>Check smtp/user in %1 and the password (typed, or in %2), then try again.</source>
        <translation>Controleer smtp/user in %1 en het wachtwoord (getypt, of in %2) en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Check the login in Preferences and the password (typed, or in %1), then try again.</source>
        <translation>Controleer de aanmelding in Voorkeuren en het wachtwoord (getypt, of in %1) en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>The mail server %1 does not offer encryption (STARTTLS)</source>
        <translation>De mailserver %1 biedt geen versleuteling (STARTTLS) aan</translation>
    </message>
    <message>
        <source>Set smtp/tls and smtp/port in %1 to the secure server your mail provider names.</source>
        <translation>Stel smtp/tls en smtp/port in %1 in op de beveiligde server die je mailprovider opgeeft.</translation>
    </message>
    <message>
        <source>Set the encryption and the port in Preferences to the secure server your mail provider names.</source>
        <translation>Stel de versleuteling en de poort in Voorkeuren in op de beveiligde server die je mailprovider opgeeft.</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity</source>
        <translation>De mailserver %1 kon zijn identiteit niet bewijzen</translation>
    </message>
    <message>
        <source>Check that smtp/host in %1 is your mail provider&apos;s server name.</source>
        <translation>Controleer of smtp/host in %1 de servernaam van je mailprovider is.</translation>
    </message>
    <message>
        <source>Check in Preferences that the mail server is your mail provider&apos;s server name.</source>
        <translation>Controleer in Voorkeuren of de mailserver de servernaam van je mailprovider is.</translation>
    </message>
    <message>
        <source>No secure connection to the mail server %1 could be made</source>
        <translation>Er kon geen beveiligde verbinding met de mailserver %1 worden gemaakt</translation>
    </message>
    <message>
        <source>Check smtp/tls and smtp/port in %1.</source>
        <translation>Controleer smtp/tls en smtp/port in %1.</translation>
    </message>
    <message>
        <source>Check the encryption and the port in Preferences.</source>
        <translation>Controleer de versleuteling en de poort in Voorkeuren.</translation>
    </message>
    <message>
        <source>The card file could not be read while sending</source>
        <translation>Het kaartbestand kon tijdens het versturen niet worden gelezen</translation>
    </message>
    <message>
        <source>Save the card and try again.</source>
        <translation>Sla de kaart op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>it answered &quot;%1&quot;</source>
        <translation>hij antwoordde ‘%1’</translation>
    </message>
    <message>
        <source>The mail server %1 asks for a login</source>
        <translation>De mailserver %1 vraagt om aanmelding</translation>
    </message>
    <message>
        <source>Set smtp/user in %1 to your account name.</source>
        <translation>Stel smtp/user in %1 in op je accountnaam.</translation>
    </message>
    <message>
        <source>Set the login in Preferences to your account name.</source>
        <translation>Stel de aanmelding in Voorkeuren in op je accountnaam.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the address %2</source>
        <translation>De mailserver %1 heeft het adres %2 geweigerd</translation>
    </message>
    <message>
        <source>The mail server %1 refused the address %2 or %3</source>
        <translation>De mailserver %1 heeft het adres %2 of %3 geweigerd</translation>
    </message>
    <message>
        <source>Check the address and try again.</source>
        <translation>Controleer het adres en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The mail server %1 did not accept the card</source>
        <translation>De mailserver %1 heeft de kaart niet aangenomen</translation>
    </message>
    <message>
        <source>Check the mail settings in %1 and try again.</source>
        <translation>Controleer de mailinstellingen in %1 en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Check the mail settings in Preferences and try again.</source>
        <translation>Controleer de mailinstellingen in Voorkeuren en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The whole card went out to the mail server %1, but the conversation ended (%2) before the server confirmed it, so whether it was delivered is unknown: it may have arrived. Ask your friend or look in your sent mail before sending it again.</source>
        <translation>De hele kaart is naar de mailserver %1 gegaan, maar het gesprek eindigde (%2) voordat de server hem bevestigde, dus het is onbekend of hij is bezorgd: hij kan zijn aangekomen. Vraag het je vriend of kijk in je verzonden mail voordat je hem opnieuw verstuurt.</translation>
    </message>
    <message>
        <source>The sending to the mail server %1 was cancelled; the card was not sent. It stays saved; send it again when you like.</source>
        <translation>Het versturen naar de mailserver %1 is geannuleerd; de kaart is niet verstuurd. Hij blijft opgeslagen; verstuur hem opnieuw wanneer je wilt.</translation>
    </message>
</context>
<context>
    <name>SmtpSession</name>
    <message>
        <source>The mail library could not start; nothing was sent. Try again.</source>
        <translation>De mailbibliotheek kon niet starten; er is niets verstuurd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The mail library could not start: %1.</source>
        <translation>De mailbibliotheek kon niet starten: %1.</translation>
    </message>
    <message>
        <source>The mail could not be prepared: %1.</source>
        <translation>De mail kon niet worden voorbereid: %1.</translation>
    </message>
    <message>
        <source>The mail server name &quot;%1&quot; is not a host name. Correct smtp/host in %2.</source>
        <translation>De naam van de mailserver ‘%1’ is geen hostnaam. Corrigeer smtp/host in %2.</translation>
    </message>
    <message>
        <source>The mail server name &quot;%1&quot; is not a host name. Correct it in Preferences.</source>
        <translation>De naam van de mailserver ‘%1’ is geen hostnaam. Corrigeer hem in Voorkeuren.</translation>
    </message>
    <message>
        <source>The mail server %1 is set up without encryption (smtp/tls = none), which is only allowed for a server on this computer; nothing was sent. Set smtp/tls to smtps or starttls in %2.</source>
        <translation>De mailserver %1 is ingesteld zonder versleuteling (smtp/tls = none), wat alleen mag voor een server op deze computer; er is niets verstuurd. Zet smtp/tls op smtps of starttls in %2.</translation>
    </message>
    <message>
        <source>The mail server %1 is set up without encryption, which is only allowed for a server on this computer; nothing was sent. Choose TLS or STARTTLS in Preferences.</source>
        <translation>De mailserver %1 is ingesteld zonder versleuteling, wat alleen mag voor een server op deze computer; er is niets verstuurd. Kies TLS of STARTTLS in Voorkeuren.</translation>
    </message>
    <message>
        <source>No sender address is set up, so the card was not sent. Set smtp/from to your own e-mail address in %1.</source>
        <translation>Er is geen afzenderadres ingesteld, dus de kaart is niet verstuurd. Zet smtp/from op je eigen e-mailadres in %1.</translation>
    </message>
    <message>
        <source>No sender address is set up, so the card was not sent. Set From to your own e-mail address in Preferences.</source>
        <translation>Er is geen afzenderadres ingesteld, dus de kaart is niet verstuurd. Vul bij Van je eigen e-mailadres in, in Voorkeuren.</translation>
    </message>
    <message>
        <source>The sender address &quot;%1&quot; in smtp/from is not one e-mail address, so the card was not sent. Write one address such as anna@example.com in %2.</source>
        <translation>Het afzenderadres ‘%1’ in smtp/from is niet één e-mailadres, dus de kaart is niet verstuurd. Schrijf één adres, zoals anna@example.com, in %2.</translation>
    </message>
    <message>
        <source>Password of %1 at the mail server %2:</source>
        <translation>Wachtwoord van %1 op de mailserver %2:</translation>
    </message>
    <message>
        <source>No password was given for %1 at %2, so the card was not sent. Try again and type the password, or set the environment variable %3 before starting Lumigram.</source>
        <translation>Er is geen wachtwoord opgegeven voor %1 op %2, dus de kaart is niet verstuurd. Probeer het opnieuw en typ het wachtwoord, of stel de omgevingsvariabele %3 in voordat je Lumigram start.</translation>
    </message>
    <message>
        <source>The mail could not be prepared; nothing was sent. Try again.</source>
        <translation>De mail kon niet worden voorbereid; er is niets verstuurd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>StripFolder</name>
    <message>
        <source>cannot make a temporary folder for the palette strip in %1: %2; set TMPDIR to a folder you can write</source>
        <translation>kan in %1 geen tijdelijke map voor de paletstrook maken: %2; zet TMPDIR op een map waarin je kunt schrijven</translation>
    </message>
    <message>
        <source>cannot lock the temporary folder %1: %2</source>
        <translation>kan de tijdelijke map %1 niet vergrendelen: %2</translation>
    </message>
</context>
<context>
    <name>WebMail</name>
    <message>
        <source>The web mail host &quot;%1&quot; is not a host name. Correct webmail/host in the mail settings.</source>
        <translation>De webmailhost ‘%1’ is geen hostnaam. Corrigeer webmail/host in de mailinstellingen.</translation>
    </message>
    <message>
        <source>The web mail host &quot;%1&quot; is not a host name. Correct it in Preferences.</source>
        <translation>De webmailhost ‘%1’ is geen hostnaam. Corrigeer hem in Voorkeuren.</translation>
    </message>
    <message>
        <source>The web mail page %1 could not be opened: no web browser could be started. Set a default browser for this desktop, or open the page in a browser by hand.</source>
        <translation>De webmailpagina %1 kon niet worden geopend: er kon geen webbrowser worden gestart. Stel een standaardbrowser in voor dit bureaublad of open de pagina zelf in een browser.</translation>
    </message>
    <message>
        <source>The folder %1 could not be shown: no file manager could be started. Open it by hand.</source>
        <translation>De map %1 kon niet worden getoond: er kon geen bestandsbeheerder worden gestart. Open hem zelf.</translation>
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
        <translation>Gebruik: lumigram [OPTIE]
Opent het Lumigram-venster, dat uit twee namen een persoonlijke kerst- en
nieuwjaarskaart schildert; dezelfde namen geven altijd dezelfde kaart.

  -h, --help     deze hulp tonen en stoppen
  -v, --version  de versie tonen en stoppen

Kaarten zonder venster: lumigram-card --help
Volledige documentatie (Engels): man lumigram
</translation>
    </message>
    <message>
        <source>lumigram: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or paint cards without a window with lumigram-card.
</source>
        <translation>lumigram: geen beeldscherm om het venster op te openen (DISPLAY noch WAYLAND_DISPLAY is ingesteld).
Start het vanuit een bureaubladsessie, of schilder kaarten zonder venster met lumigram-card.
</translation>
    </message>
</context>
<context>
    <name>lumigram::ComposeDialog</name>
    <message>
        <source>Send greetings</source>
        <translation>Groeten versturen</translation>
    </message>
    <message>
        <source>friend@example.com</source>
        <translation>vriend@example.com</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Aan:</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>&amp;Bericht:</translation>
    </message>
    <message>
        <source>Attachment:</source>
        <translation>Bijlage:</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Versturen</translation>
    </message>
    <message>
        <source>Type your friend&apos;s e-mail address, such as mary@example.com.</source>
        <translation>Typ het e-mailadres van je vriend, bijvoorbeeld mary@example.com.</translation>
    </message>
    <message>
        <source>This is not one e-mail address. Type one address, such as mary@example.com.</source>
        <translation>Dit is niet één e-mailadres. Typ één adres, bijvoorbeeld mary@example.com.</translation>
    </message>
    <message>
        <source>Attach the &amp;film of the painting (MP4)</source>
        <translation>De &amp;film van het schilderen bijvoegen (MP4)</translation>
    </message>
</context>
<context>
    <name>lumigram::MainWindow</name>
    <message>
        <source>Paint a new card: asks your friend&apos;s name and yours (Ctrl+N)</source>
        <translation>Een nieuwe kaart schilderen: vraagt de naam van je vriend en de jouwe (Ctrl+N)</translation>
    </message>
    <message>
        <source>Save the card as a BMP picture in %1 (Ctrl+S; Save As: Ctrl+Shift+S)</source>
        <translation>De kaart als BMP-afbeelding opslaan in %1 (Ctrl+S; Opslaan als: Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Copy the card to the clipboard as a picture (Ctrl+C)</source>
        <translation>De kaart als afbeelding naar het klembord kopiëren (Ctrl+C)</translation>
    </message>
    <message>
        <source>Send the card to a friend by e-mail</source>
        <translation>De kaart per e-mail naar een vriend sturen</translation>
    </message>
    <message>
        <source>Open your web mail inbox in the browser, to send a saved card from there</source>
        <translation>Je webmail-inbox in de browser openen om daar een opgeslagen kaart te versturen</translation>
    </message>
    <message>
        <source>Print the card on the default printer (Ctrl+P: choose printer and paper)</source>
        <translation>De kaart op de standaardprinter afdrukken (Ctrl+P: printer en papier kiezen)</translation>
    </message>
    <message>
        <source>Close Lumigram (Ctrl+Q)</source>
        <translation>Lumigram sluiten (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Card for %1 from %2</source>
        <translation>Kaart voor %1 van %2</translation>
    </message>
    <message>
        <source>Make a card first with new</source>
        <translation>Maak eerst een kaart met ‘nieuw’</translation>
    </message>
    <message>
        <source>No card painted: the names were cancelled</source>
        <translation>Geen kaart geschilderd: de namen zijn geannuleerd</translation>
    </message>
    <message>
        <source>No new card: the names were cancelled, the card before is kept</source>
        <translation>Geen nieuwe kaart: de namen zijn geannuleerd, de vorige kaart blijft</translation>
    </message>
    <message>
        <source>&amp;New card</source>
        <translation>&amp;Nieuwe kaart</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <source>Send by &amp;mail…</source>
        <translation>Per &amp;e-mail versturen…</translation>
    </message>
    <message>
        <source>Open &amp;web mail</source>
        <translation>&amp;Webmail openen</translation>
    </message>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Voo&amp;rkeuren…</translation>
    </message>
    <message>
        <source>&amp;About Lumigram</source>
        <translation>&amp;Over Lumigram</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>Save the card as</source>
        <translation>Kaart opslaan als</translation>
    </message>
    <message>
        <source>Copied the card to the clipboard</source>
        <translation>Kaart naar het klembord gekopieerd</translation>
    </message>
    <message>
        <source>Sent the card to the printer %1</source>
        <translation>Kaart naar printer %1 gestuurd</translation>
    </message>
    <message>
        <source>Your mail program has the card: send it from there</source>
        <translation>Je e-mailprogramma heeft de kaart: verstuur hem vanuit daar</translation>
    </message>
    <message>
        <source>Your mail program has the card for %1: send it from there</source>
        <translation>Je e-mailprogramma heeft de kaart voor %1: verstuur hem vanuit daar</translation>
    </message>
    <message>
        <source>Sent the card to %1</source>
        <translation>Kaart verstuurd naar %1</translation>
    </message>
    <message>
        <source>Opening your mail program with the card…</source>
        <translation>Je e-mailprogramma wordt met de kaart geopend…</translation>
    </message>
    <message>
        <source>Opening the web mail inbox in your browser…</source>
        <translation>Webmail-inbox wordt in je browser geopend…</translation>
    </message>
    <message>
        <source>Opened the web mail inbox in your browser</source>
        <translation>Webmail-inbox in je browser geopend</translation>
    </message>
    <message>
        <source>Saved the preferences; the next card uses them</source>
        <translation>Voorkeuren opgeslagen; de volgende kaart gebruikt ze</translation>
    </message>
    <message>
        <source>About Lumigram</source>
        <translation>Over Lumigram</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Lumigram %1&lt;/h3&gt;&lt;p&gt;Paints a personal Christmas and New Year card as generative art from two names: the same names always give the same card.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumigram %1&lt;/h3&gt;&lt;p&gt;Schildert uit twee namen een persoonlijke kerst- en nieuwjaarskaart als generatieve kunst: dezelfde namen geven altijd dezelfde kaart.&lt;/p&gt;&lt;p&gt;Vrije software onder de GNU General Public License, versie 3 of later (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Your desktop sends mail with a web browser, which cannot take the card. The card is saved as %1; attach it by hand, or set up sending in Preferences.</source>
        <translation>Je bureaublad verstuurt e-mail met een webbrowser, die de kaart niet kan overnemen. De kaart is opgeslagen als %1; voeg hem met de hand toe of stel het versturen in bij Voorkeuren.</translation>
    </message>
    <message>
        <source>Open &amp;Preferences</source>
        <translation>&amp;Voorkeuren openen</translation>
    </message>
    <message>
        <source>&amp;Show the card&apos;s file</source>
        <translation>Bestand van de kaart &amp;tonen</translation>
    </message>
    <message>
        <source>The card was not sent; it is saved as %1</source>
        <translation>De kaart is niet verstuurd; hij is opgeslagen als %1</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>Main menu (F10)</source>
        <translation>Hoofdmenu (F10)</translation>
    </message>
    <message>
        <source>Open the main menu</source>
        <translation>Het hoofdmenu openen</translation>
    </message>
    <message>
        <source>The greeting card. Right-click it or press F10 for more commands.</source>
        <translation>De wenskaart. Klik met rechts of druk op F10 voor meer opdrachten.</translation>
    </message>
    <message>
        <source>Painting… click the card or press Esc to finish now</source>
        <translation>Bezig met schilderen… klik op de kaart of druk op Esc om nu af te maken</translation>
    </message>
    <message>
        <source>Painted the card for %1 from %2</source>
        <translation>Kaart voor %1 van %2 geschilderd</translation>
    </message>
    <message>
        <source>The new card was not painted</source>
        <translation>De nieuwe kaart is niet geschilderd</translation>
    </message>
    <message>
        <source>The card&apos;s settings could not be read</source>
        <translation>De instellingen van de kaart konden niet worden gelezen</translation>
    </message>
    <message>
        <source>Click on the card, Space on it</source>
        <translation>Klik op de kaart, spatie erop</translation>
    </message>
    <message>
        <source>Finish the painting now</source>
        <translation>Het schilderen nu afmaken</translation>
    </message>
    <message>
        <source>Right-click on the card, Menu key</source>
        <translation>Rechtsklik op de kaart, menutoets</translation>
    </message>
    <message>
        <source>The card&apos;s menu</source>
        <translation>Het menu van de kaart</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Move between the buttons and the card</source>
        <translation>Tussen de knoppen en de kaart wisselen</translation>
    </message>
    <message>
        <source>Space, Enter on a button</source>
        <translation>Spatie, Enter op een knop</translation>
    </message>
    <message>
        <source>Press it</source>
        <translation>Erop drukken</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Sneltoetsen</translation>
    </message>
    <message>
        <source>The card&apos;s file was not shown</source>
        <translation>Het bestand van de kaart is niet getoond</translation>
    </message>
    <message>
        <source>The card was not saved</source>
        <translation>De kaart is niet opgeslagen</translation>
    </message>
    <message>
        <source>Nothing was saved</source>
        <translation>Er is niets opgeslagen</translation>
    </message>
    <message>
        <source>The card was not copied</source>
        <translation>De kaart is niet gekopieerd</translation>
    </message>
    <message>
        <source>The card was not printed</source>
        <translation>De kaart is niet afgedrukt</translation>
    </message>
    <message>
        <source>Nothing was printed</source>
        <translation>Er is niets afgedrukt</translation>
    </message>
    <message>
        <source>The card was not sent</source>
        <translation>De kaart is niet verstuurd</translation>
    </message>
    <message>
        <source>Nothing was sent</source>
        <translation>Er is niets verstuurd</translation>
    </message>
    <message>
        <source>Nothing was sent: the film was cancelled</source>
        <translation>Er is niets verstuurd: de film is geannuleerd</translation>
    </message>
    <message>
        <source>The card was not handed to your mail program</source>
        <translation>De kaart is niet aan je e-mailprogramma doorgegeven</translation>
    </message>
    <message>
        <source>Sending the card to %1…</source>
        <translation>Kaart wordt naar %1 verstuurd…</translation>
    </message>
    <message>
        <source>The web mail inbox was not opened</source>
        <translation>De webmail-inbox is niet geopend</translation>
    </message>
    <message>
        <source>The preferences were left as they were</source>
        <translation>De voorkeuren zijn gebleven zoals ze waren</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nieuw</translation>
    </message>
    <message>
        <source>save %1</source>
        <translation>opslaan in %1</translation>
    </message>
    <message>
        <source>save to clipboard</source>
        <translation>naar het klembord</translation>
    </message>
    <message>
        <source>send greetings - use mail client</source>
        <translation>groeten sturen – e-mailprogramma</translation>
    </message>
    <message>
        <source>send greetings - use GMAIL</source>
        <translation>groeten sturen – via GMAIL</translation>
    </message>
    <message>
        <source>print</source>
        <translation>afdrukken</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>afsluiten</translation>
    </message>
    <message>
        <source>No card yet: press new to paint one</source>
        <translation>Nog geen kaart: druk op ‘nieuw’ om er een te schilderen</translation>
    </message>
    <message>
        <source>PNG picture, %1 × %2 (*.png)</source>
        <translation>PNG-afbeelding, %1 × %2 (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture, %1 × %2 (*.jpg *.jpeg)</source>
        <translation>JPEG-afbeelding, %1 × %2 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture, %1 × %2 (*.bmp)</source>
        <translation>BMP-afbeelding, %1 × %2 (*.bmp)</translation>
    </message>
    <message>
        <source>This card names the coming New Year; correct the setting in Preferences.</source>
        <translation>Deze kaart noemt het komende nieuwe jaar; corrigeer de instelling in Voorkeuren.</translation>
    </message>
    <message>
        <source>ENTER YOUR FRIEND&apos;S NAME AND SURNAME</source>
        <translation>TYP DE VOOR- EN ACHTERNAAM VAN JE VRIEND</translation>
    </message>
    <message>
        <source>CASE SENSITIVE (Mary not equal mary)</source>
        <translation>HOOFDLETTERGEVOELIG (Mary is niet gelijk aan mary)</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME AND SURNAME</source>
        <translation>TYP JE VOOR- EN ACHTERNAAM</translation>
    </message>
    <message>
        <source>Your two names are %1 characters together; at most %2 fit</source>
        <translation>Je twee namen zijn samen %1 tekens; er passen er hoogstens %2</translation>
    </message>
</context>
<context>
    <name>lumigram::PreferencesDialog</name>
    <message>
        <source>Lumigram preferences</source>
        <translation>Voorkeuren van Lumigram</translation>
    </message>
    <message>
        <source>the coming New Year (%1)</source>
        <translation>het komende nieuwe jaar (%1)</translation>
    </message>
    <message>
        <source>none: your desktop&apos;s mail program sends the card</source>
        <translation>geen: het e-mailprogramma van je bureaublad verstuurt de kaart</translation>
    </message>
    <message>
        <source>the usual port</source>
        <translation>de gebruikelijke poort</translation>
    </message>
    <message>
        <source>TLS from the start (smtps)</source>
        <translation>TLS vanaf het begin (smtps)</translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>none (this computer only)</source>
        <translation>geen (alleen deze computer)</translation>
    </message>
    <message>
        <source>none: no login</source>
        <translation>geen: zonder aanmelden</translation>
    </message>
    <message>
        <source>the login name, when it is an address</source>
        <translation>de aanmeldnaam, als het een adres is</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>New &amp;Year:</source>
        <translation>Nieuw &amp;jaar:</translation>
    </message>
    <message>
        <source>Greeting &amp;language:</source>
        <translation>&amp;Taal van de groet:</translation>
    </message>
    <message>
        <source>&amp;Greeting line:</source>
        <translation>&amp;Groetregel:</translation>
    </message>
    <message>
        <source>Mail &amp;server:</source>
        <translation>Mail&amp;server:</translation>
    </message>
    <message>
        <source>&amp;Encryption:</source>
        <translation>&amp;Versleuteling:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Aanmelden:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Van:</translation>
    </message>
    <message>
        <source>&amp;Wait for the server:</source>
        <translation>&amp;Wachten op de server:</translation>
    </message>
    <message>
        <source>The password is never stored: it is asked for when the card is sent.</source>
        <translation>Het wachtwoord wordt nooit bewaard: het wordt gevraagd wanneer de kaart wordt verstuurd.</translation>
    </message>
    <message>
        <source>Shown with the defaults, as the file could not be read: %1</source>
        <translation>Getoond met de standaardwaarden, omdat het bestand niet gelezen kon worden: %1</translation>
    </message>
    <message>
        <source>The mail server is not a host name.</source>
        <translation>De mailserver is geen hostnaam.</translation>
    </message>
    <message>
        <source>From is not one e-mail address.</source>
        <translation>‘Van’ is niet één e-mailadres.</translation>
    </message>
    <message>
        <source>The web mail host is not a host name.</source>
        <translation>De webmailhost is geen hostnaam.</translation>
    </message>
    <message>
        <source>Without encryption only a mail server on this computer can be used: choose TLS or STARTTLS.</source>
        <translation>Zonder versleuteling kan alleen een mailserver op deze computer worden gebruikt: kies TLS of STARTTLS.</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>&amp;Kaart</translation>
    </message>
    <message>
        <source>as fast as the computer can</source>
        <translation>zo snel als de computer kan</translation>
    </message>
    <message>
        <source>&amp;Painting takes:</source>
        <translation>Het &amp;schilderen duurt:</translation>
    </message>
    <message>
        <source>&amp;Mail</source>
        <translation>&amp;E-mail</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;oort:</translation>
    </message>
    <message>
        <source>Web mail &amp;host:</source>
        <translation>Webmail&amp;host:</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>none: no web links (https://…)</source>
        <translation>geen: geen weblinks (https://…)</translation>
    </message>
    <message>
        <source>Web &amp;page&apos;s address:</source>
        <translation>Adres van de &amp;webpagina:</translation>
    </message>
    <message>
        <source>The page that paints a card in the browser; Copy Web Link puts a link to it, with the card&apos;s names, on the clipboard.</source>
        <translation>De pagina die een kaart in de browser schildert; ‘Weblink kopiëren’ zet een link ernaartoe, met de namen van de kaart, op het klembord.</translation>
    </message>
    <message>
        <source>The web page&apos;s address is no address of a web page: it starts with https:// or http://.</source>
        <translation>Het adres van de webpagina is geen adres van een webpagina: het begint met https:// of http://.</translation>
    </message>
</context>
<context>
    <name>lumigram::PrintCardDialog</name>
    <message>
        <source>Print the card</source>
        <translation>Kaart afdrukken</translation>
    </message>
    <message>
        <source>&amp;Fit to page</source>
        <translation>&amp;Aanpassen aan pagina</translation>
    </message>
    <message>
        <source>Off: the card 26 mm from the paper&apos;s top left, 141 × 106 mm. On: as large as the page allows.</source>
        <translation>Uit: de kaart op 26 mm van de linkerbovenhoek van het papier, 141 × 106 mm. Aan: zo groot als de pagina toelaat.</translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation>P&amp;rinter:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Afdrukken</translation>
    </message>
</context>
</TS>
