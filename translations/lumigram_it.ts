<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Batch</name>
    <message numerus="yes">
        <source>interrupted after %n card(s)</source>
        <translation>
            <numerusform>interrotto dopo %n biglietto</numerusform>
            <numerusform>interrotto dopo %n biglietti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>interrupted after %n of %1 cards</source>
        <translation>
            <numerusform>interrotto dopo %n biglietto su %1</numerusform>
            <numerusform>interrotto dopo %n biglietti su %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the cards written are whole. Run the batch again to paint the rest: cards already there are skipped unless --force is given.</source>
        <translation>%1; i biglietti scritti sono completi. Esegui di nuovo il lotto per dipingere il resto: i biglietti già presenti vengono saltati, a meno di --force.</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>si trova su un file system di sola lettura</translation>
    </message>
    <message>
        <source>it is not writable (%1)</source>
        <translation>non è scrivibile (%1)</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>è un file, non una cartella</translation>
    </message>
    <message>
        <source>it cannot be made, as the file system is read-only</source>
        <translation>non può essere creata, perché il file system è di sola lettura</translation>
    </message>
    <message>
        <source>it cannot be made, as the folder above it does not exist</source>
        <translation>non può essere creata, perché la cartella superiore non esiste</translation>
    </message>
    <message>
        <source>it cannot be made (%1)</source>
        <translation>non può essere creata (%1)</translation>
    </message>
    <message>
        <source>cannot write the cards into %1: %2; give another with --out</source>
        <translation>impossibile scrivere i biglietti in %1: %2; indicane un’altra con --out</translation>
    </message>
    <message>
        <source>%1 is in the way and is no card file; move it away, or --force replaces it</source>
        <translation>%1 è d’intralcio e non è un file di biglietto; spostalo altrove, oppure --force lo sostituisce</translation>
    </message>
    <message>
        <source>cannot read the batch file %1: %2</source>
        <translation>impossibile leggere il file del lotto %1: %2</translation>
    </message>
    <message>
        <source>the batch file %1 could not be read to its end: %2</source>
        <translation>non è stato possibile leggere il file del lotto %1 fino alla fine: %2</translation>
    </message>
</context>
<context>
    <name>BatchFile</name>
    <message>
        <source>a quoted field is not closed; end it with &quot;</source>
        <translation>un campo tra virgolette non è chiuso; chiudilo con &quot;</translation>
    </message>
    <message>
        <source>text after a closing quote; put the whole field in quotes</source>
        <translation>testo dopo le virgolette di chiusura; metti tutto il campo tra virgolette</translation>
    </message>
    <message>
        <source>more fields than the header names; put a field with commas in quotes</source>
        <translation>più campi di quelli che l’intestazione nomina; metti tra virgolette un campo con virgole</translation>
    </message>
    <message>
        <source>longer than %1 bytes; put a shorter message in it</source>
        <translation>più lungo di %1 byte; mettici un messaggio più breve</translation>
    </message>
    <message>
        <source>more than two TABs; a line is FRIEND, FRIEND&lt;TAB&gt;YOURS or FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS</source>
        <translation>più di due TAB; una riga è FRIEND, FRIEND&lt;TAB&gt;YOURS o FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS</translation>
    </message>
    <message>
        <source>longer than %1 bytes; a line is FRIEND or FRIEND&lt;TAB&gt;YOURS</source>
        <translation>più lunga di %1 byte; una riga è FRIEND o FRIEND&lt;TAB&gt;YOURS</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 cards  %2 cards/s</source>
        <translation>%1 biglietti  %2 biglietti/s</translation>
    </message>
    <message>
        <source>%1/%2  %3 cards/s  %4 left</source>
        <translation>%1/%2  %3 biglietti/s  mancano %4</translation>
    </message>
</context>
<context>
    <name>BatchSend</name>
    <message>
        <source>would send %1, skipped %2 (already sent), failed %3, unknown %4</source>
        <translation>da inviare %1, saltati %2 (già inviati), non riusciti %3, sconosciuti %4</translation>
    </message>
    <message>
        <source>sent %1, skipped %2 (already sent), failed %3, unknown %4</source>
        <translation>inviati %1, saltati %2 (già inviati), non riusciti %3, sconosciuti %4</translation>
    </message>
    <message>
        <source>%1 (listed above)</source>
        <translation>%1 (elencati sopra)</translation>
    </message>
    <message>
        <source>dry run: %1</source>
        <translation>prova a vuoto: %1</translation>
    </message>
    <message>
        <source>to %1: %2</source>
        <translation>a %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n of them not tried: the batch stopped)</source>
        <translation>
            <numerusform>%1 (%n di questi non tentato: il lotto si è fermato)</numerusform>
            <numerusform>%1 (%n di questi non tentati: il lotto si è fermato)</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1</source>
        <translation>interrotto: %1</translation>
    </message>
    <message>
        <source>%1; not sent</source>
        <translation>%1; non inviato</translation>
    </message>
    <message>
        <source>no e-mail address; give one after a second TAB (FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS) or in the address column</source>
        <translation>nessun indirizzo e-mail; indicane uno dopo un secondo TAB (FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS) o nella colonna degli indirizzi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one e-mail address; write one address such as mary@example.com</source>
        <translation>«%1» non è un solo indirizzo e-mail; scrivi un solo indirizzo, come mary@example.com</translation>
    </message>
    <message>
        <source>cannot read the card %1: %2; not sent</source>
        <translation>impossibile leggere il biglietto %1: %2; non inviato</translation>
    </message>
    <message>
        <source>%1: may have been delivered by an earlier run; not sent again without --resend-unknown</source>
        <translation>%1: potrebbe essere stato consegnato da un’esecuzione precedente; non viene reinviato senza --resend-unknown</translation>
    </message>
    <message>
        <source>%1: the same card to the same address as line %2; not sent twice</source>
        <translation>%1: lo stesso biglietto allo stesso indirizzo della riga %2; non inviato due volte</translation>
    </message>
    <message>
        <source>the mail server %1 did not answer within %2 s</source>
        <translation>il server di posta %1 non ha risposto entro %2 s</translation>
    </message>
    <message>
        <source>the connection to the mail server %1 broke (%2)</source>
        <translation>la connessione al server di posta %1 si è interrotta (%2)</translation>
    </message>
    <message>
        <source>%1: may have been delivered: %2 once the whole message had gone out; not sent again without --resend-unknown</source>
        <translation>%1: potrebbe essere stato consegnato: %2 quando l’intero messaggio era già partito; non viene reinviato senza --resend-unknown</translation>
    </message>
    <message>
        <source>the mail server refused it: %1</source>
        <translation>il server di posta l’ha rifiutato: %1</translation>
    </message>
    <message>
        <source>%1: not sent: %2</source>
        <translation>%1: non inviato: %2</translation>
    </message>
    <message>
        <source>cannot look for the other journals of sent mail: %1</source>
        <translation>impossibile cercare gli altri registri degli invii: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>%1: %2 to %3 (card to be painted), message: %4</source>
        <translation>%1: %2 a %3 (biglietto da dipingere), messaggio: %4</translation>
    </message>
    <message>
        <source>%1: %2 to %3, message: %4</source>
        <translation>%1: %2 a %3, messaggio: %4</translation>
    </message>
    <message>
        <source>%1/%2  sent %3  failed %4  %5 left</source>
        <translation>%1/%2  inviati %3  falliti %4  mancano %5</translation>
    </message>
    <message>
        <source>--send needs a mail server: no smtp/host is set in %1. Set smtp/host (and smtp/from, smtp/user) there, as %2 shows; nothing was sent.</source>
        <translation>--send richiede un server di posta: in %1 non è impostato smtp/host. Impostaci smtp/host (e smtp/from, smtp/user), come mostra %2; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>interrupted while reading the batch file; nothing was sent</source>
        <translation>interrotto durante la lettura del file del lotto; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>interrupted; every message the server accepted is in the journal %1. Run the same command again to send the rest.</source>
        <translation>interrotto; ogni messaggio accettato dal server è nel registro %1. Esegui di nuovo lo stesso comando per inviare il resto.</translation>
    </message>
    <message>
        <source>cannot keep the journal of sent mail %1: %2; stopped, so that nothing is sent twice</source>
        <translation>impossibile tenere il registro degli invii %1: %2; fermato, perché nulla venga inviato due volte</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 skipped, %n written to %2 in %3 s, %4 cards/s</source>
        <translation>
            <numerusform>%1 saltati, %n scritto in %2 in %3 s, %4 biglietti/s</numerusform>
            <numerusform>%1 saltati, %n scritti in %2 in %3 s, %4 biglietti/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) written to %1 in %2 s, %3 cards/s</source>
        <translation>
            <numerusform>%n biglietto scritto in %1 in %2 s, %3 biglietti/s</numerusform>
            <numerusform>%n biglietti scritti in %1 in %2 s, %3 biglietti/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n line(s) failed</source>
        <translation>
            <numerusform>; %n riga non riuscita</numerusform>
            <numerusform>; %n righe non riuscite</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>the two names together are longer than %1 characters; shorten them</source>
        <translation>i due nomi insieme superano i %1 caratteri; accorciali</translation>
    </message>
    <message>
        <source>not UTF-8 text; save the file as UTF-8</source>
        <translation>non è testo UTF-8; salva il file come UTF-8</translation>
    </message>
</context>
<context>
    <name>CardSettings</name>
    <message>
        <source>the setting card/year in %1 is &quot;%2&quot;, not a year from %3 to %4. Correct it or leave it empty for the coming New Year.</source>
        <translation>l’impostazione card/year in %1 è «%2», non un anno da %3 a %4. Correggila o lasciala vuota per il prossimo anno nuovo.</translation>
    </message>
    <message>
        <source>the setting card/language in %1 is &quot;%2&quot;, not a language of the card&apos;s greeting. Choose one of %3, or leave it empty for English.</source>
        <translation>l’impostazione card/language in %1 è «%2», non una lingua degli auguri del biglietto. Scegline una tra %3, o lasciala vuota per l’inglese.</translation>
    </message>
    <message>
        <source>The setting card/language is &quot;%1&quot;, not a language of the card&apos;s greeting. This card greets in English. Choose one of %2, or leave it empty for English.</source>
        <translation>L’impostazione card/language è «%1», non una lingua degli auguri del biglietto. Questo biglietto fa gli auguri in inglese. Scegline una tra %2, o lasciala vuota per l’inglese.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>there is no desktop clipboard to put the card on.</source>
        <translation>non ci sono appunti del desktop in cui mettere il biglietto.</translation>
    </message>
    <message>
        <source>the desktop&apos;s clipboard did not take the picture.</source>
        <translation>gli appunti del desktop non hanno accettato l’immagine.</translation>
    </message>
    <message>
        <source>this build of Lumigram has no clipboard support. Save the card to a file instead.</source>
        <translation>questa versione di Lumigram non supporta gli appunti. Salva invece il biglietto in un file.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>also write the six canvases as DIR/Picture1-6.bmp</source>
        <translation>scrive anche le sei tele come DIR/Picture1-6.bmp</translation>
    </message>
    <message>
        <source>print the seed of the two names and exit</source>
        <translation>stampa il seme dei due nomi ed esce</translation>
    </message>
    <message>
        <source>write the painting as a film: FILE.mp4 or FILE.webp</source>
        <translation>scrive la pittura come filmato: FILE.mp4 o FILE.webp</translation>
    </message>
    <message>
        <source>a card for each line of FILE (TAB-separated or CSV)</source>
        <translation>un biglietto per ogni riga di FILE (separata da TAB o CSV)</translation>
    </message>
    <message>
        <source>YOURS for lines without a TAB (default empty)</source>
        <translation>YOURS per le righe senza TAB (vuoto in modo predefinito)</translation>
    </message>
    <message>
        <source>write the cards into DIR (default the output folder)</source>
        <translation>scrive i biglietti in DIR (in modo predefinito la cartella di uscita)</translation>
    </message>
    <message>
        <source>png (default), bmp, or a film: mp4, webp</source>
        <translation>png (predefinito), bmp o un filmato: mp4, webp</translation>
    </message>
    <message>
        <source>paint again the cards that are already there</source>
        <translation>dipinge di nuovo i biglietti già presenti</translation>
    </message>
    <message>
        <source>paint N cards at once (default one per core)</source>
        <translation>dipinge N biglietti alla volta (in modo predefinito uno per core)</translation>
    </message>
    <message>
        <source>mail each card to its line&apos;s address (SMTP)</source>
        <translation>invia ogni biglietto all’indirizzo della sua riga (SMTP)</translation>
    </message>
    <message>
        <source>with --send: show what would be sent; send nothing</source>
        <translation>con --send: mostra cosa verrebbe inviato; non invia nulla</translation>
    </message>
    <message>
        <source>with --send: the text for lines without a message</source>
        <translation>con --send: il testo per le righe senza messaggio</translation>
    </message>
    <message>
        <source>with --send: send again what may have arrived</source>
        <translation>con --send: invia di nuovo ciò che potrebbe essere arrivato</translation>
    </message>
    <message>
        <source>the New Year to greet (default: the coming one)</source>
        <translation>l’anno nuovo da augurare (in modo predefinito il prossimo)</translation>
    </message>
    <message>
        <source>the greeting&apos;s language: en (default), de, fr, ...</source>
        <translation>la lingua degli auguri: en (predefinita), de, fr, ...</translation>
    </message>
    <message>
        <source>the greeting&apos;s whole second line instead</source>
        <translation>al suo posto, l’intera seconda riga degli auguri</translation>
    </message>
    <message>
        <source>the output folder (default ~/wimgx)</source>
        <translation>la cartella di uscita (predefinita ~/wimgx)</translation>
    </message>
    <message>
        <source>a film&apos;s length in seconds, 3 to 600 (default 10)</source>
        <translation>la durata di un filmato in secondi, da 3 a 600 (predefinita 10)</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>the name given to --%1 is not UTF-8; give a UTF-8 name</source>
        <translation>il nome dato a --%1 non è UTF-8; dai un nome in UTF-8</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; give the name in UTF-8 (is the terminal set to a UTF-8 locale?)</source>
        <translation>%1 non è testo UTF-8; dai il nome in UTF-8 (il terminale usa una localizzazione UTF-8?)</translation>
    </message>
    <message>
        <source>--batch takes no %1</source>
        <translation>--batch non accetta %1</translation>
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
        <translation>non scrivo un PNG in un terminale; mandalo in una pipe o in un file (-o - | display)</translation>
    </message>
    <message>
        <source>expected FRIEND [YOURS]</source>
        <translation>atteso FRIEND [YOURS]</translation>
    </message>
    <message>
        <source>--film-seconds takes a number of seconds from 3 to 600</source>
        <translation>--film-seconds accetta un numero di secondi da 3 a 600</translation>
    </message>
    <message>
        <source>--film takes no --layers or --seed</source>
        <translation>--film non accetta --layers né --seed</translation>
    </message>
    <message>
        <source>--film writes no card to standard output; give -o a file</source>
        <translation>--film non scrive biglietti sull’output standard; dai un file a -o</translation>
    </message>
    <message>
        <source>--batch takes no FRIEND or YOURS</source>
        <translation>--batch non accetta FRIEND né YOURS</translation>
    </message>
    <message>
        <source>--format is png, bmp, mp4 or webp</source>
        <translation>--format è png, bmp, mp4 o webp</translation>
    </message>
    <message>
        <source>--film-seconds goes with a film --format</source>
        <translation>--film-seconds va con un --format di filmato</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1</source>
        <translation>--jobs accetta un numero intero da 1 a %1</translation>
    </message>
    <message>
        <source>--year takes a year from 1 to 9999</source>
        <translation>--year accetta un anno da 1 a 9999</translation>
    </message>
    <message>
        <source>--language takes one of %1</source>
        <translation>--language accetta uno di questi valori: %1</translation>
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
        <translation>Uso: %1 [OPZIONE]... [--] FRIEND [YOURS]
  o:  %1 --batch FILE [OPZIONE]...
Dipinge il biglietto d’auguri Lumigram per FRIEND da YOURS (il tuo nome, vuoto in
modo predefinito). Gli stessi nomi danno sempre lo stesso biglietto. Senza -o il
biglietto viene salvato nella cartella di uscita e ne viene stampato il percorso.

Un biglietto:
%2
Un biglietto per ogni riga di un file:
%3
Entrambi:
%4
Un nome che inizia con &apos;-&apos; va dopo &apos;--&apos;:
  %1 -- -Ann- John

Stato di uscita: 0 se è andato tutto bene; 1 se un file non è stato scritto o letto,
o una riga di un lotto non è riuscita; 2 per uso errato; 130 se Ctrl-C ha fermato un lotto.

Documentazione completa (in inglese): man %1
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Prova &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>do not print the saved card&apos;s path or the film&apos;s size</source>
        <translation>non stampa il percorso del biglietto salvato né la dimensione del filmato</translation>
    </message>
    <message>
        <source>cannot write the film %1: %2</source>
        <translation>impossibile scrivere il filmato %1: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; a name that starts with &apos;-&apos; goes after &apos;--&apos;</source>
        <translation>opzione sconosciuta «%1»; un nome che inizia con «-» va dopo «--»</translation>
    </message>
    <message>
        <source>only lines K, K+N, K+2N, ...: part K of N run at once</source>
        <translation>solo le righe K, K+N, K+2N, ...: parte K di N esecuzioni insieme</translation>
    </message>
    <message>
        <source>--shard takes K/N, whole numbers with 1 &lt;= K &lt;= N &lt;= %1, such as 2/8 for the second of eight parts</source>
        <translation>--shard accetta K/N, numeri interi con 1 &lt;= K &lt;= N &lt;= %1, per esempio 2/8 per la seconda di otto parti</translation>
    </message>
    <message>
        <source>cannot write or read %1: %2</source>
        <translation>impossibile scrivere o leggere %1: %2</translation>
    </message>
    <message>
        <source>cannot make the film %1: %2</source>
        <translation>impossibile creare il filmato %1: %2</translation>
    </message>
    <message>
        <source>cannot write the card to standard output; is the pipe closed?</source>
        <translation>impossibile scrivere il biglietto sull’output standard; la pipe è chiusa?</translation>
    </message>
    <message>
        <source>write to FILE: .png, .jpg, .bmp, .pdf; - for stdout</source>
        <translation>scrive in FILE: .png, .jpg, .bmp, .pdf; - per stdout</translation>
    </message>
    <message>
        <source>paint K times as sharp (K x K pixels each), 1 to 4</source>
        <translation>dipinge K volte più nitido (K x K pixel ciascuno), da 1 a 4</translation>
    </message>
    <message>
        <source>cannot tell the format of %1: give -o a name ending in %2, or .pdf</source>
        <translation>impossibile capire il formato di %1: dai a -o un nome che finisca in %2 o .pdf</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to %1</source>
        <translation>--scale accetta un numero intero da 1 a %1</translation>
    </message>
    <message>
        <source>--film writes its card as a picture; give -o a .png, .jpg or .bmp name</source>
        <translation>--film scrive il suo biglietto come immagine; dai a -o un nome .png, .jpg o .bmp</translation>
    </message>
    <message>
        <source>the card&apos;s palette strip could not be read back</source>
        <translation>non è stato possibile rileggere la striscia della tavolozza del biglietto</translation>
    </message>
</context>
<context>
    <name>CurlLibrary</name>
    <message>
        <source>unknown reason</source>
        <translation>motivo sconosciuto</translation>
    </message>
    <message>
        <source>The mail library %1 could not be loaded (%2). Install libcurl (Debian: libcurl4) and try again.</source>
        <translation>Non è stato possibile caricare la libreria di posta %1 (%2). Installa libcurl (Debian: libcurl4) e riprova.</translation>
    </message>
    <message>
        <source>The mail library %1 is too old (a function is missing). Install libcurl 7.85 or newer and try again.</source>
        <translation>La libreria di posta %1 è troppo vecchia (manca una funzione). Installa libcurl 7.85 o successiva e riprova.</translation>
    </message>
</context>
<context>
    <name>DesktopMailClient</name>
    <message>
        <source>%1, or set up a mail server in %2 as %3 shows.</source>
        <translation>%1, oppure configura un server di posta in %2 come mostra %3.</translation>
    </message>
    <message>
        <source>%1, or set up a mail server in Preferences.</source>
        <translation>%1, oppure configura un server di posta nelle Preferenze.</translation>
    </message>
    <message>
        <source>The mail composer xdg-email could not be started, so the card was not sent. Check that xdg-utils is installed</source>
        <translation>Non è stato possibile avviare il compositore di posta xdg-email, quindi il biglietto non è stato inviato. Controlla che xdg-utils sia installato</translation>
    </message>
    <message>
        <source>No mail program is set up on this desktop, so the card was not sent. Choose a default mail program</source>
        <translation>Su questo desktop non è configurato nessun programma di posta, quindi il biglietto non è stato inviato. Scegli un programma di posta predefinito</translation>
    </message>
    <message>
        <source>The mail composer could not find the card file, so the card was not sent. Save the card and try again.</source>
        <translation>Il compositore di posta non ha trovato il file del biglietto, quindi il biglietto non è stato inviato. Salva il biglietto e riprova.</translation>
    </message>
    <message>
        <source>The mail composer (xdg-email) failed, so the card was not sent. Check the desktop&apos;s default mail program</source>
        <translation>Il compositore di posta (xdg-email) non è riuscito, quindi il biglietto non è stato inviato. Controlla il programma di posta predefinito del desktop</translation>
    </message>
    <message>
        <source>No mail server is set up and the desktop&apos;s mail composer (xdg-email) was not found, so the card was not sent. Install xdg-utils</source>
        <translation>Non è configurato nessun server di posta e il compositore di posta del desktop (xdg-email) non è stato trovato, quindi il biglietto non è stato inviato. Installa xdg-utils</translation>
    </message>
</context>
<context>
    <name>Film</name>
    <message>
        <source>a film is .mp4 (H.264) or .webp (animated WebP)</source>
        <translation>un filmato è .mp4 (H.264) o .webp (WebP animato)</translation>
    </message>
</context>
<context>
    <name>FilmCommand</name>
    <message>
        <source>%1% of %2</source>
        <translation>%1% di %2</translation>
    </message>
    <message>
        <source>Wrote %1 (%2)</source>
        <translation>Scritto %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MailClient</name>
    <message>
        <source>No friend&apos;s e-mail address was given, so the card was not sent. Try again and type an address such as %1.</source>
        <translation>Non è stato indicato l’indirizzo e-mail del tuo amico, quindi il biglietto non è stato inviato. Riprova e scrivi un indirizzo come %1.</translation>
    </message>
    <message>
        <source>No cc address was given, so the card was not sent. Try again and type an address such as %1.</source>
        <translation>Non è stato indicato nessun indirizzo in copia (Cc), quindi il biglietto non è stato inviato. Riprova e scrivi un indirizzo come %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid friend&apos;s e-mail address, so the card was not sent. Try again and type one address such as %2.</source>
        <translation>«%1» non è un indirizzo e-mail valido per il tuo amico, quindi il biglietto non è stato inviato. Riprova e scrivi un solo indirizzo, come %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid cc address, so the card was not sent. Try again and type one address such as %2.</source>
        <translation>«%1» non è un indirizzo in copia (Cc) valido, quindi il biglietto non è stato inviato. Riprova e scrivi un solo indirizzo, come %2.</translation>
    </message>
</context>
<context>
    <name>MailSettings</name>
    <message>
        <source>the manual page (man lumigram, MAIL SETTINGS)</source>
        <translation>la pagina di manuale (man lumigram, MAIL SETTINGS)</translation>
    </message>
    <message>
        <source>is not a host name</source>
        <translation>non è un nome host</translation>
    </message>
    <message>
        <source>The mail setting %1 in %2 %3. Correct it (%4 shows an example) and try again.</source>
        <translation>L’impostazione di posta %1 in %2 %3. Correggila (%4 mostra un esempio) e riprova.</translation>
    </message>
    <message>
        <source>is not a file (it is a folder or a device)</source>
        <translation>non è un file (è una cartella o un dispositivo)</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>non è leggibile</translation>
    </message>
    <message>
        <source>The mail settings file %1 %2. Correct it like the example in %3, or move it away to send with the desktop&apos;s mail program.</source>
        <translation>Il file delle impostazioni di posta %1 %2. Correggilo come nell’esempio che mostra %3, oppure spostalo altrove per inviare con il programma di posta del desktop.</translation>
    </message>
    <message>
        <source>The mail settings file %1 could not be read. Check that it is a readable text file like the example in %2.</source>
        <translation>Non è stato possibile leggere il file delle impostazioni di posta %1. Controlla che sia un file di testo leggibile come l’esempio che mostra %2.</translation>
    </message>
    <message>
        <source>holds a password, which is never read from a file. Delete that line; the password comes from the environment variable LUMIGRAM_SMTP_PASSWORD or is asked for when sending</source>
        <translation>contiene una password, che non viene mai letta da un file. Elimina quella riga; la password arriva dalla variabile d’ambiente LUMIGRAM_SMTP_PASSWORD o viene chiesta all’invio</translation>
    </message>
    <message>
        <source>must be a number from 1 to 65535</source>
        <translation>deve essere un numero da 1 a 65535</translation>
    </message>
    <message>
        <source>must be a number of seconds from 1 to %1</source>
        <translation>deve essere un numero di secondi da 1 a %1</translation>
    </message>
    <message>
        <source>must be a number of messages a minute from 1 to %1</source>
        <translation>deve essere un numero di messaggi al minuto da 1 a %1</translation>
    </message>
    <message>
        <source>must be smtps, starttls or none</source>
        <translation>deve essere smtps, starttls o none</translation>
    </message>
    <message>
        <source>The settings could not be written to %1. Make sure you may write to that folder, then try again.</source>
        <translation>Non è stato possibile scrivere le impostazioni in %1. Assicurati di poter scrivere in quella cartella, poi riprova.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Mail server password</source>
        <translation>Password del server di posta</translation>
    </message>
</context>
<context>
    <name>PrintCard</name>
    <message>
        <source>the printer &quot;%1&quot; could not start a page. Check that it is on and ready.</source>
        <translation>la stampante «%1» non è riuscita a iniziare una pagina. Controlla che sia accesa e pronta.</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take the page. Check the printer&apos;s queue.</source>
        <translation>la stampante «%1» non ha accettato la pagina. Controlla la coda di stampa.</translation>
    </message>
    <message>
        <source>Lumigram card</source>
        <translation>Biglietto Lumigram</translation>
    </message>
    <message>
        <source>no default printer is set up. Add a printer in the system&apos;s printer settings and make it the default.</source>
        <translation>non è configurata nessuna stampante predefinita. Aggiungi una stampante nelle impostazioni di stampa del sistema e impostala come predefinita.</translation>
    </message>
</context>
<context>
    <name>PrintCardDialog</name>
    <message>
        <source>the print preview could not be drawn: %1</source>
        <translation>non è stato possibile disegnare l’anteprima di stampa: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Making the film %1 …</source>
        <translation>Creazione del filmato %1 …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save film</source>
        <translation>Salva filmato</translation>
    </message>
    <message>
        <source>MP4 film (*.mp4);;Animated WebP (*.webp)</source>
        <translation>Filmato MP4 (*.mp4);;WebP animato (*.webp)</translation>
    </message>
    <message>
        <source>Copy the link to the web page that paints this card</source>
        <translation>Copia il link alla pagina web che dipinge questo biglietto</translation>
    </message>
    <message>
        <source>Copy &amp;Web Link</source>
        <translation>Copia link &amp;web</translation>
    </message>
    <message>
        <source>Copied the web link to the clipboard: %1</source>
        <translation>Link web copiato negli appunti: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written or read (%2). Make sure the folder %3 exists and that you may write to it, then try again.</source>
        <translation>Non è stato possibile scrivere o leggere il file %1 (%2). Verifica che la cartella %3 esista e che tu possa scriverci, poi riprova.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Apri le Preferenze</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Show the Folder</source>
        <translation>Mostra la cartella</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Save &amp;Film…</source>
        <translation>Salva &amp;filmato…</translation>
    </message>
    <message>
        <source>Nothing was saved</source>
        <translation>Non è stato salvato nulla</translation>
    </message>
    <message>
        <source>The film was cancelled; nothing was saved</source>
        <translation>Il filmato è stato annullato; non è stato salvato nulla</translation>
    </message>
    <message>
        <source>Saved the film %1 (%2)</source>
        <translation>Filmato %1 salvato (%2)</translation>
    </message>
    <message>
        <source>The film was not saved</source>
        <translation>Il filmato non è stato salvato</translation>
    </message>
    <message>
        <source>%1 is no film Lumigram writes: %2.</source>
        <translation>%1 non è un filmato che Lumigram scrive: %2.</translation>
    </message>
</context>
<context>
    <name>SaveCard</name>
    <message>
        <source>it and the names up to %1 all hold other cards; move some away</source>
        <translation>questo e i nomi fino a %1 contengono tutti altri biglietti; spostane alcuni altrove</translation>
    </message>
</context>
<context>
    <name>SaveCardAs</name>
    <message>
        <source>the name %1 ends in no picture format Lumigram writes. Choose a name ending in %2.</source>
        <translation>il nome %1 non termina con nessun formato di immagine che Lumigram scrive. Scegli un nome che termini con %2.</translation>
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
        <translation>impossibile aggiungere al registro degli invii</translation>
    </message>
    <message>
        <source>cannot open the journal of sent mail: %1</source>
        <translation>impossibile aprire il registro degli invii: %1</translation>
    </message>
    <message>
        <source>another lumigram-card is sending with this journal; let it end first, so that nothing is sent twice</source>
        <translation>un altro lumigram-card sta inviando con questo registro; lascialo finire prima, così che nulla venga inviato due volte</translation>
    </message>
    <message>
        <source>cannot open the folder of the journal of sent mail</source>
        <translation>impossibile aprire la cartella del registro degli invii</translation>
    </message>
    <message>
        <source>cannot flush the folder of the journal of sent mail</source>
        <translation>impossibile scrivere su disco la cartella del registro degli invii</translation>
    </message>
    <message>
        <source>cannot read the journal of sent mail</source>
        <translation>impossibile leggere il registro degli invii</translation>
    </message>
    <message>
        <source>the journal of sent mail was opened to be read only</source>
        <translation>il registro degli invii è stato aperto in sola lettura</translation>
    </message>
    <message>
        <source>cannot flush the journal of sent mail to the disk</source>
        <translation>impossibile scrivere su disco il registro degli invii</translation>
    </message>
</context>
<context>
    <name>SendProgressDialog</name>
    <message>
        <source>Sending the card to the mail server %1 ...</source>
        <translation>Invio del biglietto al server di posta %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>is too big to be a settings file</source>
        <translation>è troppo grande per essere un file di impostazioni</translation>
    </message>
    <message>
        <source>the settings could not be written to %1. Make sure you may write to that folder, then try again.</source>
        <translation>non è stato possibile scrivere le impostazioni in %1. Assicurati di poter scrivere in quella cartella, poi riprova.</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>non è un file di testo</translation>
    </message>
    <message>
        <source>is not a settings file: line %1 is neither a [section], a key=value line nor a comment</source>
        <translation>non è un file di impostazioni: la riga %1 non è né una [sezione], né una riga chiave=valore, né un commento</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Move it away; Lumigram makes a new one when settings are saved.</source>
        <translation>Il file delle impostazioni %1 non può essere letto: %2. Spostalo altrove; Lumigram ne crea uno nuovo quando si salvano le impostazioni.</translation>
    </message>
</context>
<context>
    <name>SmtpMailClient</name>
    <message>
        <source>The card file %1 is missing, so the card was not sent. Save the card and try again.</source>
        <translation>Il file del biglietto %1 manca, quindi il biglietto non è stato inviato. Salva il biglietto e riprova.</translation>
    </message>
    <message>
        <source>%1; the card was not sent. %2</source>
        <translation>%1; il biglietto non è stato inviato. %2</translation>
    </message>
    <message>
        <source>%1 (%2); the card was not sent. %3</source>
        <translation>%1 (%2); il biglietto non è stato inviato. %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The mail server %1 could not be found</source>
        <translation>Il server di posta %1 non è stato trovato</translation>
    </message>
    <message>
        <source>Check smtp/host in %1 and the network connection, then try again.</source>
        <translation>Controlla smtp/host in %1 e la connessione di rete, poi riprova.</translation>
    </message>
    <message>
        <source>Check the mail server&apos;s name in Preferences and the network connection, then try again.</source>
        <translation>Controlla il nome del server di posta nelle Preferenze e la connessione di rete, poi riprova.</translation>
    </message>
    <message>
        <source>The mail server %1 could not be reached</source>
        <translation>Il server di posta %1 non è raggiungibile</translation>
    </message>
    <message>
        <source>Check smtp/host and smtp/port in %1 and the network connection, then try again.</source>
        <translation>Controlla smtp/host e smtp/port in %1 e la connessione di rete, poi riprova.</translation>
    </message>
    <message>
        <source>Check the mail server and its port in Preferences and the network connection, then try again.</source>
        <translation>Controlla il server di posta e la sua porta nelle Preferenze e la connessione di rete, poi riprova.</translation>
    </message>
    <message numerus="yes">
        <source>The mail server %1 did not answer within %n second(s)</source>
        <translation>
            <numerusform>Il server di posta %1 non ha risposto entro %n secondo</numerusform>
            <numerusform>Il server di posta %1 non ha risposto entro %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Check smtp/host and smtp/port in %1 and the network connection, then try again. For a slow server, raise smtp/timeout there.</source>
        <translation>Controlla smtp/host e smtp/port in %1 e la connessione di rete, poi riprova. Per un server lento, aumenta smtp/timeout nello stesso file.</translation>
    </message>
    <message>
        <source>Check the mail server and its port in Preferences and the network connection, then try again. For a slow server, wait longer there.</source>
        <translation>Controlla il server di posta e la sua porta nelle Preferenze e la connessione di rete, poi riprova. Per un server lento, aumenta lì il tempo di attesa.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the login of %2</source>
        <translation>Il server di posta %1 ha rifiutato l’accesso di %2</translation>
    </message>
    <message>
        <source>Check smtp/user in %1 and the password (typed, or in %2), then try again.</source>
        <translation>Controlla smtp/user in %1 e la password (digitata, o in %2), poi riprova.</translation>
    </message>
    <message>
        <source>Check the login in Preferences and the password (typed, or in %1), then try again.</source>
        <translation>Controlla l’accesso nelle Preferenze e la password (digitata, o in %1), poi riprova.</translation>
    </message>
    <message>
        <source>The mail server %1 does not offer encryption (STARTTLS)</source>
        <translation>Il server di posta %1 non offre la cifratura (STARTTLS)</translation>
    </message>
    <message>
        <source>Set smtp/tls and smtp/port in %1 to the secure server your mail provider names.</source>
        <translation>Imposta smtp/tls e smtp/port in %1 sul server sicuro indicato dal tuo provider di posta.</translation>
    </message>
    <message>
        <source>Set the encryption and the port in Preferences to the secure server your mail provider names.</source>
        <translation>Imposta la cifratura e la porta nelle Preferenze sul server sicuro indicato dal tuo provider di posta.</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity</source>
        <translation>Il server di posta %1 non ha potuto dimostrare la sua identità</translation>
    </message>
    <message>
        <source>Check that smtp/host in %1 is your mail provider&apos;s server name.</source>
        <translation>Controlla che smtp/host in %1 sia il nome del server del tuo provider di posta.</translation>
    </message>
    <message>
        <source>Check in Preferences that the mail server is your mail provider&apos;s server name.</source>
        <translation>Controlla nelle Preferenze che il server di posta sia il nome del server del tuo provider.</translation>
    </message>
    <message>
        <source>No secure connection to the mail server %1 could be made</source>
        <translation>Non è stato possibile stabilire una connessione sicura con il server di posta %1</translation>
    </message>
    <message>
        <source>Check smtp/tls and smtp/port in %1.</source>
        <translation>Controlla smtp/tls e smtp/port in %1.</translation>
    </message>
    <message>
        <source>Check the encryption and the port in Preferences.</source>
        <translation>Controlla la cifratura e la porta nelle Preferenze.</translation>
    </message>
    <message>
        <source>The card file could not be read while sending</source>
        <translation>Non è stato possibile leggere il file del biglietto durante l’invio</translation>
    </message>
    <message>
        <source>Save the card and try again.</source>
        <translation>Salva il biglietto e riprova.</translation>
    </message>
    <message>
        <source>it answered &quot;%1&quot;</source>
        <translation>ha risposto «%1»</translation>
    </message>
    <message>
        <source>The mail server %1 asks for a login</source>
        <translation>Il server di posta %1 richiede l’accesso</translation>
    </message>
    <message>
        <source>Set smtp/user in %1 to your account name.</source>
        <translation>Imposta smtp/user in %1 sul nome del tuo account.</translation>
    </message>
    <message>
        <source>Set the login in Preferences to your account name.</source>
        <translation>Imposta l’accesso nelle Preferenze sul nome del tuo account.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the address %2</source>
        <translation>Il server di posta %1 ha rifiutato l’indirizzo %2</translation>
    </message>
    <message>
        <source>The mail server %1 refused the address %2 or %3</source>
        <translation>Il server di posta %1 ha rifiutato l’indirizzo %2 o %3</translation>
    </message>
    <message>
        <source>Check the address and try again.</source>
        <translation>Controlla l’indirizzo e riprova.</translation>
    </message>
    <message>
        <source>The mail server %1 did not accept the card</source>
        <translation>Il server di posta %1 non ha accettato il biglietto</translation>
    </message>
    <message>
        <source>Check the mail settings in %1 and try again.</source>
        <translation>Controlla le impostazioni di posta in %1 e riprova.</translation>
    </message>
    <message>
        <source>Check the mail settings in Preferences and try again.</source>
        <translation>Controlla le impostazioni di posta nelle Preferenze e riprova.</translation>
    </message>
    <message>
        <source>The whole card went out to the mail server %1, but the conversation ended (%2) before the server confirmed it, so whether it was delivered is unknown: it may have arrived. Ask your friend or look in your sent mail before sending it again.</source>
        <translation>L’intero biglietto è arrivato al server di posta %1, ma la connessione si è chiusa (%2) prima che il server lo confermasse, quindi non si sa se sia stato consegnato: potrebbe essere arrivato. Chiedi al tuo amico o guarda nella posta inviata prima di inviarlo di nuovo.</translation>
    </message>
    <message>
        <source>The sending to the mail server %1 was cancelled; the card was not sent. It stays saved; send it again when you like.</source>
        <translation>L’invio al server di posta %1 è stato annullato; il biglietto non è stato inviato. Resta salvato; invialo di nuovo quando vuoi.</translation>
    </message>
</context>
<context>
    <name>SmtpSession</name>
    <message>
        <source>The mail library could not start; nothing was sent. Try again.</source>
        <translation>La libreria di posta non è riuscita ad avviarsi; non è stato inviato nulla. Riprova.</translation>
    </message>
    <message>
        <source>The mail library could not start: %1.</source>
        <translation>La libreria di posta non è riuscita ad avviarsi: %1.</translation>
    </message>
    <message>
        <source>The mail could not be prepared: %1.</source>
        <translation>Non è stato possibile preparare il messaggio: %1.</translation>
    </message>
    <message>
        <source>The mail server name &quot;%1&quot; is not a host name. Correct smtp/host in %2.</source>
        <translation>Il nome del server di posta «%1» non è un nome host. Correggi smtp/host in %2.</translation>
    </message>
    <message>
        <source>The mail server name &quot;%1&quot; is not a host name. Correct it in Preferences.</source>
        <translation>Il nome del server di posta «%1» non è un nome host. Correggilo nelle Preferenze.</translation>
    </message>
    <message>
        <source>The mail server %1 is set up without encryption (smtp/tls = none), which is only allowed for a server on this computer; nothing was sent. Set smtp/tls to smtps or starttls in %2.</source>
        <translation>Il server di posta %1 è configurato senza cifratura (smtp/tls = none), cosa consentita solo per un server su questo computer; non è stato inviato nulla. Imposta smtp/tls a smtps o starttls in %2.</translation>
    </message>
    <message>
        <source>The mail server %1 is set up without encryption, which is only allowed for a server on this computer; nothing was sent. Choose TLS or STARTTLS in Preferences.</source>
        <translation>Il server di posta %1 è configurato senza cifratura, cosa consentita solo per un server su questo computer; non è stato inviato nulla. Scegli TLS o STARTTLS nelle Preferenze.</translation>
    </message>
    <message>
        <source>No sender address is set up, so the card was not sent. Set smtp/from to your own e-mail address in %1.</source>
        <translation>Non è configurato nessun indirizzo del mittente, quindi il biglietto non è stato inviato. Imposta smtp/from al tuo indirizzo e-mail in %1.</translation>
    </message>
    <message>
        <source>No sender address is set up, so the card was not sent. Set From to your own e-mail address in Preferences.</source>
        <translation>Non è configurato nessun indirizzo del mittente, quindi il biglietto non è stato inviato. Scrivi il tuo indirizzo e-mail in Da, nelle Preferenze.</translation>
    </message>
    <message>
        <source>The sender address &quot;%1&quot; in smtp/from is not one e-mail address, so the card was not sent. Write one address such as anna@example.com in %2.</source>
        <translation>L’indirizzo del mittente «%1» in smtp/from non è un solo indirizzo e-mail, quindi il biglietto non è stato inviato. Scrivi un solo indirizzo, come anna@example.com, in %2.</translation>
    </message>
    <message>
        <source>Password of %1 at the mail server %2:</source>
        <translation>Password di %1 sul server di posta %2:</translation>
    </message>
    <message>
        <source>No password was given for %1 at %2, so the card was not sent. Try again and type the password, or set the environment variable %3 before starting Lumigram.</source>
        <translation>Non è stata data nessuna password per %1 su %2, quindi il biglietto non è stato inviato. Riprova e scrivi la password, oppure imposta la variabile d’ambiente %3 prima di avviare Lumigram.</translation>
    </message>
    <message>
        <source>The mail could not be prepared; nothing was sent. Try again.</source>
        <translation>Non è stato possibile preparare il messaggio; non è stato inviato nulla. Riprova.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
</context>
<context>
    <name>StripFolder</name>
    <message>
        <source>cannot make a temporary folder for the palette strip in %1: %2; set TMPDIR to a folder you can write</source>
        <translation>impossibile creare una cartella temporanea per la striscia della tavolozza in %1: %2; imposta TMPDIR su una cartella in cui puoi scrivere</translation>
    </message>
    <message>
        <source>cannot lock the temporary folder %1: %2</source>
        <translation>impossibile bloccare la cartella temporanea %1: %2</translation>
    </message>
</context>
<context>
    <name>WebMail</name>
    <message>
        <source>The web mail host &quot;%1&quot; is not a host name. Correct webmail/host in the mail settings.</source>
        <translation>L’host della posta web «%1» non è un nome host. Correggi webmail/host nelle impostazioni di posta.</translation>
    </message>
    <message>
        <source>The web mail host &quot;%1&quot; is not a host name. Correct it in Preferences.</source>
        <translation>L’host della posta web «%1» non è un nome host. Correggilo nelle Preferenze.</translation>
    </message>
    <message>
        <source>The web mail page %1 could not be opened: no web browser could be started. Set a default browser for this desktop, or open the page in a browser by hand.</source>
        <translation>Non è stato possibile aprire la pagina della posta web %1: non si è potuto avviare nessun browser web. Imposta un browser predefinito per questo desktop, oppure apri la pagina a mano in un browser.</translation>
    </message>
    <message>
        <source>The folder %1 could not be shown: no file manager could be started. Open it by hand.</source>
        <translation>Non è stato possibile mostrare la cartella %1: non si è potuto avviare nessun gestore di file. Aprila a mano.</translation>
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
        <translation>Uso: lumigram [OPZIONE]
Apre la finestra di Lumigram, che dipinge da due nomi un biglietto personale
di Natale e Capodanno; gli stessi nomi danno sempre lo stesso biglietto.

  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce

Biglietti senza finestra: lumigram-card --help
Documentazione completa (in inglese): man lumigram
</translation>
    </message>
    <message>
        <source>lumigram: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or paint cards without a window with lumigram-card.
</source>
        <translation>lumigram: nessuno schermo su cui aprire la finestra (non è impostato né DISPLAY né WAYLAND_DISPLAY).
Avvialo da una sessione desktop, oppure dipingi biglietti senza finestra con lumigram-card.
</translation>
    </message>
</context>
<context>
    <name>lumigram::ComposeDialog</name>
    <message>
        <source>Send greetings</source>
        <translation>Invia gli auguri</translation>
    </message>
    <message>
        <source>friend@example.com</source>
        <translation>amico@example.com</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;A:</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>&amp;Messaggio:</translation>
    </message>
    <message>
        <source>Attachment:</source>
        <translation>Allegato:</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Invia</translation>
    </message>
    <message>
        <source>Type your friend&apos;s e-mail address, such as mary@example.com.</source>
        <translation>Scrivi l’indirizzo e-mail del tuo amico, per esempio mary@example.com.</translation>
    </message>
    <message>
        <source>This is not one e-mail address. Type one address, such as mary@example.com.</source>
        <translation>Questo non è un singolo indirizzo e-mail. Scrivi un solo indirizzo, per esempio mary@example.com.</translation>
    </message>
    <message>
        <source>Attach the &amp;film of the painting (MP4)</source>
        <translation>Allega il &amp;filmato della pittura (MP4)</translation>
    </message>
</context>
<context>
    <name>lumigram::MainWindow</name>
    <message>
        <source>Paint a new card: asks your friend&apos;s name and yours (Ctrl+N)</source>
        <translation>Dipingi un nuovo biglietto: chiede il nome del tuo amico e il tuo (Ctrl+N)</translation>
    </message>
    <message>
        <source>Save the card as a BMP picture in %1 (Ctrl+S; Save As: Ctrl+Shift+S)</source>
        <translation>Salva il biglietto come immagine BMP in %1 (Ctrl+S; Salva come: Ctrl+Maiusc+S)</translation>
    </message>
    <message>
        <source>Copy the card to the clipboard as a picture (Ctrl+C)</source>
        <translation>Copia il biglietto negli appunti come immagine (Ctrl+C)</translation>
    </message>
    <message>
        <source>Send the card to a friend by e-mail</source>
        <translation>Invia il biglietto a un amico per e-mail</translation>
    </message>
    <message>
        <source>Open your web mail inbox in the browser, to send a saved card from there</source>
        <translation>Apri la posta in arrivo web nel browser, per inviare da lì un biglietto salvato</translation>
    </message>
    <message>
        <source>Print the card on the default printer (Ctrl+P: choose printer and paper)</source>
        <translation>Stampa il biglietto sulla stampante predefinita (Ctrl+P: scegli stampante e carta)</translation>
    </message>
    <message>
        <source>Close Lumigram (Ctrl+Q)</source>
        <translation>Chiudi Lumigram (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Card for %1 from %2</source>
        <translation>Biglietto per %1 da %2</translation>
    </message>
    <message>
        <source>Make a card first with new</source>
        <translation>Crea prima un biglietto con «nuova»</translation>
    </message>
    <message>
        <source>No card painted: the names were cancelled</source>
        <translation>Nessun biglietto dipinto: i nomi sono stati annullati</translation>
    </message>
    <message>
        <source>No new card: the names were cancelled, the card before is kept</source>
        <translation>Nessun nuovo biglietto: i nomi sono stati annullati, resta quello di prima</translation>
    </message>
    <message>
        <source>&amp;New card</source>
        <translation>&amp;Nuovo biglietto</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salva &amp;come…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>S&amp;tampa…</translation>
    </message>
    <message>
        <source>Send by &amp;mail…</source>
        <translation>Invia per &amp;e-mail…</translation>
    </message>
    <message>
        <source>Open &amp;web mail</source>
        <translation>Apri la posta &amp;web</translation>
    </message>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Pr&amp;eferenze…</translation>
    </message>
    <message>
        <source>&amp;About Lumigram</source>
        <translation>&amp;Informazioni su Lumigram</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato %1</translation>
    </message>
    <message>
        <source>Save the card as</source>
        <translation>Salva il biglietto come</translation>
    </message>
    <message>
        <source>Copied the card to the clipboard</source>
        <translation>Biglietto copiato negli appunti</translation>
    </message>
    <message>
        <source>Sent the card to the printer %1</source>
        <translation>Biglietto inviato alla stampante %1</translation>
    </message>
    <message>
        <source>Your mail program has the card: send it from there</source>
        <translation>Il tuo programma di posta ha il biglietto: invialo da lì</translation>
    </message>
    <message>
        <source>Your mail program has the card for %1: send it from there</source>
        <translation>Il tuo programma di posta ha il biglietto per %1: invialo da lì</translation>
    </message>
    <message>
        <source>Sent the card to %1</source>
        <translation>Biglietto inviato a %1</translation>
    </message>
    <message>
        <source>Opening your mail program with the card…</source>
        <translation>Apertura del tuo programma di posta con il biglietto…</translation>
    </message>
    <message>
        <source>Opening the web mail inbox in your browser…</source>
        <translation>Apertura della posta in arrivo web nel browser…</translation>
    </message>
    <message>
        <source>Opened the web mail inbox in your browser</source>
        <translation>Posta in arrivo web aperta nel browser</translation>
    </message>
    <message>
        <source>Saved the preferences; the next card uses them</source>
        <translation>Preferenze salvate; il prossimo biglietto le usa</translation>
    </message>
    <message>
        <source>About Lumigram</source>
        <translation>Informazioni su Lumigram</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Lumigram %1&lt;/h3&gt;&lt;p&gt;Paints a personal Christmas and New Year card as generative art from two names: the same names always give the same card.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumigram %1&lt;/h3&gt;&lt;p&gt;Dipinge da due nomi un biglietto personale di Natale e Capodanno come arte generativa: gli stessi nomi danno sempre lo stesso biglietto.&lt;/p&gt;&lt;p&gt;Software libero sotto la GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Your desktop sends mail with a web browser, which cannot take the card. The card is saved as %1; attach it by hand, or set up sending in Preferences.</source>
        <translation>Il tuo desktop invia la posta con un browser web, che non può ricevere il biglietto. Il biglietto è salvato come %1; allegalo a mano oppure configura l’invio nelle Preferenze.</translation>
    </message>
    <message>
        <source>Open &amp;Preferences</source>
        <translation>Apri le &amp;Preferenze</translation>
    </message>
    <message>
        <source>&amp;Show the card&apos;s file</source>
        <translation>&amp;Mostra il file del biglietto</translation>
    </message>
    <message>
        <source>The card was not sent; it is saved as %1</source>
        <translation>Il biglietto non è stato inviato; è salvato come %1</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>Main menu (F10)</source>
        <translation>Menu principale (F10)</translation>
    </message>
    <message>
        <source>Open the main menu</source>
        <translation>Apri il menu principale</translation>
    </message>
    <message>
        <source>The greeting card. Right-click it or press F10 for more commands.</source>
        <translation>Il biglietto d’auguri. Fai clic destro o premi F10 per altri comandi.</translation>
    </message>
    <message>
        <source>Painting… click the card or press Esc to finish now</source>
        <translation>Pittura in corso… fai clic sul biglietto o premi Esc per terminare subito</translation>
    </message>
    <message>
        <source>Painted the card for %1 from %2</source>
        <translation>Dipinto il biglietto per %1 da %2</translation>
    </message>
    <message>
        <source>The new card was not painted</source>
        <translation>Il nuovo biglietto non è stato dipinto</translation>
    </message>
    <message>
        <source>The card&apos;s settings could not be read</source>
        <translation>Non è stato possibile leggere le impostazioni del biglietto</translation>
    </message>
    <message>
        <source>Click on the card, Space on it</source>
        <translation>Clic sul biglietto, Spazio su di esso</translation>
    </message>
    <message>
        <source>Finish the painting now</source>
        <translation>Termina subito la pittura</translation>
    </message>
    <message>
        <source>Right-click on the card, Menu key</source>
        <translation>Clic destro sul biglietto, tasto Menu</translation>
    </message>
    <message>
        <source>The card&apos;s menu</source>
        <translation>Il menu del biglietto</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maiusc+Tab</translation>
    </message>
    <message>
        <source>Move between the buttons and the card</source>
        <translation>Spostarsi tra i pulsanti e il biglietto</translation>
    </message>
    <message>
        <source>Space, Enter on a button</source>
        <translation>Spazio, Invio su un pulsante</translation>
    </message>
    <message>
        <source>Press it</source>
        <translation>Premerlo</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>The card&apos;s file was not shown</source>
        <translation>Il file del biglietto non è stato mostrato</translation>
    </message>
    <message>
        <source>The card was not saved</source>
        <translation>Il biglietto non è stato salvato</translation>
    </message>
    <message>
        <source>Nothing was saved</source>
        <translation>Non è stato salvato nulla</translation>
    </message>
    <message>
        <source>The card was not copied</source>
        <translation>Il biglietto non è stato copiato</translation>
    </message>
    <message>
        <source>The card was not printed</source>
        <translation>Il biglietto non è stato stampato</translation>
    </message>
    <message>
        <source>Nothing was printed</source>
        <translation>Non è stato stampato nulla</translation>
    </message>
    <message>
        <source>The card was not sent</source>
        <translation>Il biglietto non è stato inviato</translation>
    </message>
    <message>
        <source>Nothing was sent</source>
        <translation>Non è stato inviato nulla</translation>
    </message>
    <message>
        <source>Nothing was sent: the film was cancelled</source>
        <translation>Non è stato inviato nulla: il filmato è stato annullato</translation>
    </message>
    <message>
        <source>The card was not handed to your mail program</source>
        <translation>Il biglietto non è stato passato al tuo programma di posta</translation>
    </message>
    <message>
        <source>Sending the card to %1…</source>
        <translation>Invio del biglietto a %1…</translation>
    </message>
    <message>
        <source>The web mail inbox was not opened</source>
        <translation>La posta in arrivo web non è stata aperta</translation>
    </message>
    <message>
        <source>The preferences were left as they were</source>
        <translation>Le preferenze sono rimaste com’erano</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuova</translation>
    </message>
    <message>
        <source>save %1</source>
        <translation>salva in %1</translation>
    </message>
    <message>
        <source>save to clipboard</source>
        <translation>copia negli appunti</translation>
    </message>
    <message>
        <source>send greetings - use mail client</source>
        <translation>invia auguri – programma di posta</translation>
    </message>
    <message>
        <source>send greetings - use GMAIL</source>
        <translation>invia auguri – con GMAIL</translation>
    </message>
    <message>
        <source>print</source>
        <translation>stampa</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>esci</translation>
    </message>
    <message>
        <source>No card yet: press new to paint one</source>
        <translation>Ancora nessun biglietto: premi «nuova» per dipingerne uno</translation>
    </message>
    <message>
        <source>PNG picture, %1 × %2 (*.png)</source>
        <translation>Immagine PNG, %1 × %2 (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture, %1 × %2 (*.jpg *.jpeg)</source>
        <translation>Immagine JPEG, %1 × %2 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture, %1 × %2 (*.bmp)</source>
        <translation>Immagine BMP, %1 × %2 (*.bmp)</translation>
    </message>
    <message>
        <source>This card names the coming New Year; correct the setting in Preferences.</source>
        <translation>Questo biglietto nomina il prossimo anno nuovo; correggi l’impostazione nelle Preferenze.</translation>
    </message>
    <message>
        <source>ENTER YOUR FRIEND&apos;S NAME AND SURNAME</source>
        <translation>SCRIVI NOME E COGNOME DEL TUO AMICO</translation>
    </message>
    <message>
        <source>CASE SENSITIVE (Mary not equal mary)</source>
        <translation>MAIUSCOLE E MINUSCOLE CONTANO (Mary non è uguale a mary)</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME AND SURNAME</source>
        <translation>SCRIVI IL TUO NOME E COGNOME</translation>
    </message>
    <message>
        <source>Your two names are %1 characters together; at most %2 fit</source>
        <translation>I tuoi due nomi insieme sono di %1 caratteri; ne entrano al massimo %2</translation>
    </message>
</context>
<context>
    <name>lumigram::PreferencesDialog</name>
    <message>
        <source>Lumigram preferences</source>
        <translation>Preferenze di Lumigram</translation>
    </message>
    <message>
        <source>the coming New Year (%1)</source>
        <translation>il prossimo anno nuovo (%1)</translation>
    </message>
    <message>
        <source>none: your desktop&apos;s mail program sends the card</source>
        <translation>nessuno: il programma di posta del desktop invia il biglietto</translation>
    </message>
    <message>
        <source>the usual port</source>
        <translation>la porta abituale</translation>
    </message>
    <message>
        <source>TLS from the start (smtps)</source>
        <translation>TLS fin dall’inizio (smtps)</translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>none (this computer only)</source>
        <translation>nessuna (solo questo computer)</translation>
    </message>
    <message>
        <source>none: no login</source>
        <translation>nessuno: senza accesso</translation>
    </message>
    <message>
        <source>the login name, when it is an address</source>
        <translation>il nome di accesso, se è un indirizzo</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>New &amp;Year:</source>
        <translation>Anno &amp;nuovo:</translation>
    </message>
    <message>
        <source>Greeting &amp;language:</source>
        <translation>&amp;Lingua degli auguri:</translation>
    </message>
    <message>
        <source>&amp;Greeting line:</source>
        <translation>Riga di au&amp;guri:</translation>
    </message>
    <message>
        <source>Mail &amp;server:</source>
        <translation>&amp;Server di posta:</translation>
    </message>
    <message>
        <source>&amp;Encryption:</source>
        <translation>&amp;Cifratura:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Accesso:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Da:</translation>
    </message>
    <message>
        <source>&amp;Wait for the server:</source>
        <translation>A&amp;ttendi il server:</translation>
    </message>
    <message>
        <source>The password is never stored: it is asked for when the card is sent.</source>
        <translation>La password non viene mai salvata: è chiesta quando si invia il biglietto.</translation>
    </message>
    <message>
        <source>Shown with the defaults, as the file could not be read: %1</source>
        <translation>Mostrato con i valori predefiniti, perché non è stato possibile leggere il file: %1</translation>
    </message>
    <message>
        <source>The mail server is not a host name.</source>
        <translation>Il server di posta non è un nome host.</translation>
    </message>
    <message>
        <source>From is not one e-mail address.</source>
        <translation>«Da» non è un singolo indirizzo e-mail.</translation>
    </message>
    <message>
        <source>The web mail host is not a host name.</source>
        <translation>L’host della posta web non è un nome host.</translation>
    </message>
    <message>
        <source>Without encryption only a mail server on this computer can be used: choose TLS or STARTTLS.</source>
        <translation>Senza cifratura si può usare solo un server di posta su questo computer: scegli TLS o STARTTLS.</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>&amp;Biglietto</translation>
    </message>
    <message>
        <source>as fast as the computer can</source>
        <translation>alla velocità massima del computer</translation>
    </message>
    <message>
        <source>&amp;Painting takes:</source>
        <translation>La &amp;pittura dura:</translation>
    </message>
    <message>
        <source>&amp;Mail</source>
        <translation>&amp;Posta</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;orta:</translation>
    </message>
    <message>
        <source>Web mail &amp;host:</source>
        <translation>&amp;Host della posta web:</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>none: no web links (https://…)</source>
        <translation>nessuno: nessun link web (https://…)</translation>
    </message>
    <message>
        <source>Web &amp;page&apos;s address:</source>
        <translation>Indirizzo della &amp;pagina web:</translation>
    </message>
    <message>
        <source>The page that paints a card in the browser; Copy Web Link puts a link to it, with the card&apos;s names, on the clipboard.</source>
        <translation>La pagina che dipinge un biglietto nel browser; «Copia link web» mette negli appunti un link ad essa, con i nomi del biglietto.</translation>
    </message>
    <message>
        <source>The web page&apos;s address is no address of a web page: it starts with https:// or http://.</source>
        <translation>L’indirizzo della pagina web non è un indirizzo di una pagina web: inizia con https:// o http://.</translation>
    </message>
</context>
<context>
    <name>lumigram::PrintCardDialog</name>
    <message>
        <source>Print the card</source>
        <translation>Stampa il biglietto</translation>
    </message>
    <message>
        <source>&amp;Fit to page</source>
        <translation>&amp;Adatta alla pagina</translation>
    </message>
    <message>
        <source>Off: the card 26 mm from the paper&apos;s top left, 141 × 106 mm. On: as large as the page allows.</source>
        <translation>Disattivato: il biglietto a 26 mm dall’angolo in alto a sinistra del foglio, 141 × 106 mm. Attivato: grande quanto la pagina consente.</translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation>S&amp;tampante:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>C&amp;arta:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
</context>
</TS>
