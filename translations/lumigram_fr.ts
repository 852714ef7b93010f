<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Batch</name>
    <message numerus="yes">
        <source>interrupted after %n card(s)</source>
        <translation>
            <numerusform>interrompu après %n carte</numerusform>
            <numerusform>interrompu après %n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>interrupted after %n of %1 cards</source>
        <translation>
            <numerusform>interrompu après %n carte sur %1</numerusform>
            <numerusform>interrompu après %n cartes sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the cards written are whole. Run the batch again to paint the rest: cards already there are skipped unless --force is given.</source>
        <translation>%1 ; les cartes écrites sont complètes. Relancez le lot pour peindre le reste : les cartes déjà présentes sont ignorées, sauf avec --force.</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>il est sur un système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>it is not writable (%1)</source>
        <translation>il n’est pas accessible en écriture (%1)</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>c’est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>it cannot be made, as the file system is read-only</source>
        <translation>il ne peut pas être créé, car le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>it cannot be made, as the folder above it does not exist</source>
        <translation>il ne peut pas être créé, car le dossier parent n’existe pas</translation>
    </message>
    <message>
        <source>it cannot be made (%1)</source>
        <translation>il ne peut pas être créé (%1)</translation>
    </message>
    <message>
        <source>cannot write the cards into %1: %2; give another with --out</source>
        <translation>impossible d’écrire les cartes dans %1 : %2 ; indiquez-en un autre avec --out</translation>
    </message>
    <message>
        <source>%1 is in the way and is no card file; move it away, or --force replaces it</source>
        <translation>%1 gêne et n’est pas un fichier de carte ; déplacez-le, ou --force le remplace</translation>
    </message>
    <message>
        <source>cannot read the batch file %1: %2</source>
        <translation>impossible de lire le fichier de lot %1 : %2</translation>
    </message>
    <message>
        <source>the batch file %1 could not be read to its end: %2</source>
        <translation>le fichier de lot %1 n’a pas pu être lu jusqu’au bout : %2</translation>
    </message>
</context>
<context>
    <name>BatchFile</name>
    <message>
        <source>a quoted field is not closed; end it with &quot;</source>
        <translation>un champ entre guillemets n’est pas fermé ; terminez-le par &quot;</translation>
    </message>
    <message>
        <source>text after a closing quote; put the whole field in quotes</source>
        <translation>du texte après un guillemet fermant ; mettez tout le champ entre guillemets</translation>
    </message>
    <message>
        <source>more fields than the header names; put a field with commas in quotes</source>
        <translation>plus de champs que n’en nomme l’en-tête ; mettez un champ contenant des virgules entre guillemets</translation>
    </message>
    <message>
        <source>longer than %1 bytes; put a shorter message in it</source>
        <translation>plus long que %1 octets ; mettez-y un message plus court</translation>
    </message>
    <message>
        <source>more than two TABs; a line is FRIEND, FRIEND&lt;TAB&gt;YOURS or FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS</source>
        <translation>plus de deux TAB ; une ligne est FRIEND, FRIEND&lt;TAB&gt;YOURS ou FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS</translation>
    </message>
    <message>
        <source>longer than %1 bytes; a line is FRIEND or FRIEND&lt;TAB&gt;YOURS</source>
        <translation>plus longue que %1 octets ; une ligne est FRIEND ou FRIEND&lt;TAB&gt;YOURS</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 cards  %2 cards/s</source>
        <translation>%1 cartes  %2 cartes/s</translation>
    </message>
    <message>
        <source>%1/%2  %3 cards/s  %4 left</source>
        <translation>%1/%2  %3 cartes/s  reste %4</translation>
    </message>
</context>
<context>
    <name>BatchSend</name>
    <message>
        <source>would send %1, skipped %2 (already sent), failed %3, unknown %4</source>
        <translation>enverrait %1, ignorés %2 (déjà envoyés), échecs %3, inconnus %4</translation>
    </message>
    <message>
        <source>sent %1, skipped %2 (already sent), failed %3, unknown %4</source>
        <translation>envoyés %1, ignorés %2 (déjà envoyés), échecs %3, inconnus %4</translation>
    </message>
    <message>
        <source>%1 (listed above)</source>
        <translation>%1 (listés ci-dessus)</translation>
    </message>
    <message>
        <source>dry run: %1</source>
        <translation>essai à blanc : %1</translation>
    </message>
    <message>
        <source>to %1: %2</source>
        <translation>vers %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n of them not tried: the batch stopped)</source>
        <translation>
            <numerusform>%1 (%n d’entre eux non tenté : le lot s’est arrêté)</numerusform>
            <numerusform>%1 (%n d’entre eux non tentés : le lot s’est arrêté)</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1</source>
        <translation>arrêté : %1</translation>
    </message>
    <message>
        <source>%1; not sent</source>
        <translation>%1 ; non envoyée</translation>
    </message>
    <message>
        <source>no e-mail address; give one after a second TAB (FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS) or in the address column</source>
        <translation>aucune adresse e-mail ; indiquez-en une après une deuxième TAB (FRIEND&lt;TAB&gt;YOURS&lt;TAB&gt;ADDRESS) ou dans la colonne des adresses</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one e-mail address; write one address such as mary@example.com</source>
        <translation>« %1 » n’est pas une seule adresse e-mail ; écrivez une seule adresse, comme mary@example.com</translation>
    </message>
    <message>
        <source>cannot read the card %1: %2; not sent</source>
        <translation>impossible de lire la carte %1 : %2 ; non envoyée</translation>
    </message>
    <message>
        <source>%1: may have been delivered by an earlier run; not sent again without --resend-unknown</source>
        <translation>%1 : a peut-être été remise lors d’une exécution précédente ; pas renvoyée sans --resend-unknown</translation>
    </message>
    <message>
        <source>%1: the same card to the same address as line %2; not sent twice</source>
        <translation>%1 : la même carte à la même adresse que la ligne %2 ; pas envoyée deux fois</translation>
    </message>
    <message>
        <source>the mail server %1 did not answer within %2 s</source>
        <translation>le serveur de messagerie %1 n’a pas répondu en %2 s</translation>
    </message>
    <message>
        <source>the connection to the mail server %1 broke (%2)</source>
        <translation>la connexion au serveur de messagerie %1 a été coupée (%2)</translation>
    </message>
    <message>
        <source>%1: may have been delivered: %2 once the whole message had gone out; not sent again without --resend-unknown</source>
        <translation>%1 : a peut-être été remise : %2 une fois tout le message parti ; pas renvoyée sans --resend-unknown</translation>
    </message>
    <message>
        <source>the mail server refused it: %1</source>
        <translation>le serveur de messagerie l’a refusée : %1</translation>
    </message>
    <message>
        <source>%1: not sent: %2</source>
        <translation>%1 : non envoyée : %2</translation>
    </message>
    <message>
        <source>cannot look for the other journals of sent mail: %1</source>
        <translation>impossible de chercher les autres journaux des envois : %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>%1: %2 to %3 (card to be painted), message: %4</source>
        <translation>%1 : %2 à %3 (carte à peindre), message : %4</translation>
    </message>
    <message>
        <source>%1: %2 to %3, message: %4</source>
        <translation>%1 : %2 à %3, message : %4</translation>
    </message>
    <message>
        <source>%1/%2  sent %3  failed %4  %5 left</source>
        <translation>%1/%2  envoyés %3  échecs %4  reste %5</translation>
    </message>
    <message>
        <source>--send needs a mail server: no smtp/host is set in %1. Set smtp/host (and smtp/from, smtp/user) there, as %2 shows; nothing was sent.</source>
        <translation>--send a besoin d’un serveur de messagerie : aucun smtp/host n’est réglé dans %1. Réglez-y smtp/host (et smtp/from, smtp/user), comme le montre %2 ; rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>interrupted while reading the batch file; nothing was sent</source>
        <translation>interrompu pendant la lecture du fichier de lot ; rien n’a été envoyé</translation>
    </message>
    <message>
        <source>interrupted; every message the server accepted is in the journal %1. Run the same command again to send the rest.</source>
        <translation>interrompu ; chaque message accepté par le serveur figure dans le journal %1. Relancez la même commande pour envoyer le reste.</translation>
    </message>
    <message>
        <source>cannot keep the journal of sent mail %1: %2; stopped, so that nothing is sent twice</source>
        <translation>impossible de tenir le journal des envois %1 : %2 ; arrêté, pour que rien ne soit envoyé deux fois</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 skipped, %n written to %2 in %3 s, %4 cards/s</source>
        <translation>
            <numerusform>%1 ignorées, %n écrite dans %2 en %3 s, %4 cartes/s</numerusform>
            <numerusform>%1 ignorées, %n écrites dans %2 en %3 s, %4 cartes/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) written to %1 in %2 s, %3 cards/s</source>
        <translation>
            <numerusform>%n carte écrite dans %1 en %2 s, %3 cartes/s</numerusform>
            <numerusform>%n cartes écrites dans %1 en %2 s, %3 cartes/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n line(s) failed</source>
        <translation>
            <numerusform>; %n ligne en échec</numerusform>
            <numerusform>; %n lignes en échec</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>the two names together are longer than %1 characters; shorten them</source>
        <translation>les deux noms ensemble dépassent %1 caractères ; raccourcissez-les</translation>
    </message>
    <message>
        <source>not UTF-8 text; save the file as UTF-8</source>
        <translation>pas du texte UTF-8 ; enregistrez le fichier en UTF-8</translation>
    </message>
</context>
<context>
    <name>CardSettings</name>
    <message>
        <source>the setting card/year in %1 is &quot;%2&quot;, not a year from %3 to %4. Correct it or leave it empty for the coming New Year.</source>
        <translation>le réglage card/year dans %1 vaut « %2 », pas une année de %3 à %4. Corrigez-le ou laissez-le vide pour le prochain Nouvel An.</translation>
    </message>
    <message>
        <source>the setting card/language in %1 is &quot;%2&quot;, not a language of the card&apos;s greeting. Choose one of %3, or leave it empty for English.</source>
        <translation>le réglage card/language dans %1 vaut « %2 », pas une langue des vœux de la carte. Choisissez l’une de %3, ou laissez-le vide pour l’anglais.</translation>
    </message>
    <message>
        <source>The setting card/language is &quot;%1&quot;, not a language of the card&apos;s greeting. This card greets in English. Choose one of %2, or leave it empty for English.</source>
        <translation>Le réglage card/language vaut « %1 », pas une langue des vœux de la carte. Cette carte présente ses vœux en anglais. Choisissez l’une de %2, ou laissez-le vide pour l’anglais.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>there is no desktop clipboard to put the card on.</source>
        <translation>il n’y a pas de presse-papiers du bureau où placer la carte.</translation>
    </message>
    <message>
        <source>the desktop&apos;s clipboard did not take the picture.</source>
        <translation>le presse-papiers du bureau n’a pas accepté l’image.</translation>
    </message>
    <message>
        <source>this build of Lumigram has no clipboard support. Save the card to a file instead.</source>
        <translation>cette version de Lumigram ne prend pas en charge le presse-papiers. Enregistrez plutôt la carte dans un fichier.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>also write the six canvases as DIR/Picture1-6.bmp</source>
        <translation>écrire aussi les six toiles en DIR/Picture1-6.bmp</translation>
    </message>
    <message>
        <source>print the seed of the two names and exit</source>
        <translation>afficher la graine des deux noms et quitter</translation>
    </message>
    <message>
        <source>write the painting as a film: FILE.mp4 or FILE.webp</source>
        <translation>écrire la peinture en film : FILE.mp4 ou FILE.webp</translation>
    </message>
    <message>
        <source>a card for each line of FILE (TAB-separated or CSV)</source>
        <translation>une carte pour chaque ligne de FILE (séparée par TAB ou CSV)</translation>
    </message>
    <message>
        <source>YOURS for lines without a TAB (default empty)</source>
        <translation>YOURS pour les lignes sans TAB (vide par défaut)</translation>
    </message>
    <message>
        <source>write the cards into DIR (default the output folder)</source>
        <translation>écrire les cartes dans DIR (par défaut le dossier de sortie)</translation>
    </message>
    <message>
        <source>png (default), bmp, or a film: mp4, webp</source>
        <translation>png (par défaut), bmp ou un film : mp4, webp</translation>
    </message>
    <message>
        <source>paint again the cards that are already there</source>
        <translation>repeindre les cartes déjà présentes</translation>
    </message>
    <message>
        <source>paint N cards at once (default one per core)</source>
        <translation>peindre N cartes à la fois (par défaut une par cœur)</translation>
    </message>
    <message>
        <source>mail each card to its line&apos;s address (SMTP)</source>
        <translation>envoyer chaque carte à l’adresse de sa ligne (SMTP)</translation>
    </message>
    <message>
        <source>with --send: show what would be sent; send nothing</source>
        <translation>avec --send : montrer ce qui serait envoyé ; ne rien envoyer</translation>
    </message>
    <message>
        <source>with --send: the text for lines without a message</source>
        <translation>avec --send : le texte des lignes sans message</translation>
    </message>
    <message>
        <source>with --send: send again what may have arrived</source>
        <translation>avec --send : renvoyer ce qui est peut-être arrivé</translation>
    </message>
    <message>
        <source>the New Year to greet (default: the coming one)</source>
        <translation>la nouvelle année à souhaiter (par défaut la prochaine)</translation>
    </message>
    <message>
        <source>the greeting&apos;s language: en (default), de, fr, ...</source>
        <translation>la langue des vœux : en (par défaut), de, fr, ...</translation>
    </message>
    <message>
        <source>the greeting&apos;s whole second line instead</source>
        <translation>à la place, toute la deuxième ligne des vœux</translation>
    </message>
    <message>
        <source>the output folder (default ~/wimgx)</source>
        <translation>le dossier de sortie (par défaut ~/wimgx)</translation>
    </message>
    <message>
        <source>a film&apos;s length in seconds, 3 to 600 (default 10)</source>
        <translation>la durée d’un film en secondes, de 3 à 600 (par défaut 10)</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>the name given to --%1 is not UTF-8; give a UTF-8 name</source>
        <translation>le nom donné à --%1 n’est pas en UTF-8 ; donnez un nom en UTF-8</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; give the name in UTF-8 (is the terminal set to a UTF-8 locale?)</source>
        <translation>%1 n’est pas du texte UTF-8 ; donnez le nom en UTF-8 (le terminal utilise-t-il une locale UTF-8 ?)</translation>
    </message>
    <message>
        <source>--batch takes no %1</source>
        <translation>--batch n’accepte pas %1</translation>
    </message>
    <message>
        <source>%1 goes with --batch</source>
        <translation>%1 va avec --batch</translation>
    </message>
    <message>
        <source>%1 goes with --send</source>
        <translation>%1 va avec --send</translation>
    </message>
    <message>
        <source>will not write a PNG to a terminal; send it to a pipe or a file (-o - | display)</source>
        <translation>refus d’écrire un PNG dans un terminal ; envoyez-le dans un tube ou un fichier (-o - | display)</translation>
    </message>
    <message>
        <source>expected FRIEND [YOURS]</source>
        <translation>attendu : FRIEND [YOURS]</translation>
    </message>
    <message>
        <source>--film-seconds takes a number of seconds from 3 to 600</source>
        <translation>--film-seconds prend un nombre de secondes de 3 à 600</translation>
    </message>
    <message>
        <source>--film takes no --layers or --seed</source>
        <translation>--film n’accepte ni --layers ni --seed</translation>
    </message>
    <message>
        <source>--film writes no card to standard output; give -o a file</source>
        <translation>--film n’écrit pas de carte sur la sortie standard ; donnez un fichier à -o</translation>
    </message>
    <message>
        <source>--batch takes no FRIEND or YOURS</source>
        <translation>--batch n’accepte ni FRIEND ni YOURS</translation>
    </message>
    <message>
        <source>--format is png, bmp, mp4 or webp</source>
        <translation>--format vaut png, bmp, mp4 ou webp</translation>
    </message>
    <message>
        <source>--film-seconds goes with a film --format</source>
        <translation>--film-seconds va avec un --format de film</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1</source>
        <translation>--jobs prend un nombre entier de 1 à %1</translation>
    </message>
    <message>
        <source>--year takes a year from 1 to 9999</source>
        <translation>--year prend une année de 1 à 9999</translation>
    </message>
    <message>
        <source>--language takes one of %1</source>
        <translation>--language prend l’une de ces valeurs : %1</translation>
    </message>
    <message>
        <source>--film-seconds goes with --film</source>
        <translation>--film-seconds va avec --film</translation>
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
        <translation>Usage : %1 [OPTION]... [--] FRIEND [YOURS]
   ou : %1 --batch FILE [OPTION]...
Peint la carte de vœux Lumigram pour FRIEND de la part de YOURS (votre propre nom,
vide par défaut). Les mêmes noms donnent toujours la même carte. Sans -o, la carte
est enregistrée dans le dossier de sortie et son chemin affiché.

Une carte :
%2
Une carte pour chaque ligne d’un fichier :
%3
Les deux :
%4
Un nom qui commence par « - » vient après « -- » :
  %1 -- -Ann- John

Code de sortie : 0 si tout s’est bien passé ; 1 si un fichier n’a pas pu être écrit
ou lu, ou si une ligne d’un lot a échoué ; 2 en cas de mauvais usage ; 130 si Ctrl-C
a arrêté un lot.

Documentation complète (en anglais) : man %1
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Essayez « %1 --help ».</translation>
    </message>
    <message>
        <source>do not print the saved card&apos;s path or the film&apos;s size</source>
        <translation>ne pas afficher le chemin de la carte enregistrée ni la taille du film</translation>
    </message>
    <message>
        <source>cannot write the film %1: %2</source>
        <translation>impossible d’écrire le film %1 : %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; a name that starts with &apos;-&apos; goes after &apos;--&apos;</source>
        <translation>option inconnue « %1 » ; un nom qui commence par « - » vient après « -- »</translation>
    </message>
    <message>
        <source>only lines K, K+N, K+2N, ...: part K of N run at once</source>
        <translation>seulement les lignes K, K+N, K+2N, ... : partie K de N exécutions simultanées</translation>
    </message>
    <message>
        <source>--shard takes K/N, whole numbers with 1 &lt;= K &lt;= N &lt;= %1, such as 2/8 for the second of eight parts</source>
        <translation>--shard prend K/N, des nombres entiers avec 1 &lt;= K &lt;= N &lt;= %1, par exemple 2/8 pour la deuxième de huit parties</translation>
    </message>
    <message>
        <source>cannot write or read %1: %2</source>
        <translation>impossible d’écrire ou de lire %1 : %2</translation>
    </message>
    <message>
        <source>cannot make the film %1: %2</source>
        <translation>impossible de créer le film %1 : %2</translation>
    </message>
    <message>
        <source>cannot write the card to standard output; is the pipe closed?</source>
        <translation>impossible d’écrire la carte sur la sortie standard ; le tube est-il fermé ?</translation>
    </message>
    <message>
        <source>write to FILE: .png, .jpg, .bmp, .pdf; - for stdout</source>
        <translation>écrire dans FILE : .png, .jpg, .bmp, .pdf ; - pour stdout</translation>
    </message>
    <message>
        <source>paint K times as sharp (K x K pixels each), 1 to 4</source>
        <translation>peindre K fois plus net (K x K pixels chacun), de 1 à 4</translation>
    </message>
    <message>
        <source>cannot tell the format of %1: give -o a name ending in %2, or .pdf</source>
        <translation>impossible de connaître le format de %1 : donnez à -o un nom finissant par %2 ou .pdf</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to %1</source>
        <translation>--scale prend un nombre entier de 1 à %1</translation>
    </message>
    <message>
        <source>--film writes its card as a picture; give -o a .png, .jpg or .bmp name</source>
        <translation>--film écrit sa carte en image ; donnez à -o un nom en .png, .jpg ou .bmp</translation>
    </message>
    <message>
        <source>the card&apos;s palette strip could not be read back</source>
        <translation>la bande de palette de la carte n’a pas pu être relue</translation>
    </message>
</context>
<context>
    <name>CurlLibrary</name>
    <message>
        <source>unknown reason</source>
        <translation>raison inconnue</translation>
    </message>
    <message>
        <source>The mail library %1 could not be loaded (%2). Install libcurl (Debian: libcurl4) and try again.</source>
        <translation>La bibliothèque de messagerie %1 n’a pas pu être chargée (%2). Installez libcurl (Debian : libcurl4) et réessayez.</translation>
    </message>
    <message>
        <source>The mail library %1 is too old (a function is missing). Install libcurl 7.85 or newer and try again.</source>
        <translation>La bibliothèque de messagerie %1 est trop ancienne (une fonction manque). Installez libcurl 7.85 ou plus récent et réessayez.</translation>
    </message>
</context>
<context>
    <name>DesktopMailClient</name>
    <message>
        <source>%1, or set up a mail server in %2 as %3 shows.</source>
        <translation>%1, ou configurez un serveur de messagerie dans %2 comme l’indique %3.</translation>
    </message>
    <message>
        <source>%1, or set up a mail server in Preferences.</source>
        <translation>%1, ou configurez un serveur de messagerie dans les Préférences.</translation>
    </message>
    <message>
        <source>The mail composer xdg-email could not be started, so the card was not sent. Check that xdg-utils is installed</source>
        <translation>Le compositeur de courrier xdg-email n’a pas pu être lancé, la carte n’a donc pas été envoyée. Vérifiez que xdg-utils est installé</translation>
    </message>
    <message>
        <source>No mail program is set up on this desktop, so the card was not sent. Choose a default mail program</source>
        <translation>Aucun logiciel de messagerie n’est configuré sur ce bureau, la carte n’a donc pas été envoyée. Choisissez un logiciel de messagerie par défaut</translation>
    </message>
    <message>
        <source>The mail composer could not find the card file, so the card was not sent. Save the card and try again.</source>
        <translation>Le compositeur de courrier n’a pas trouvé le fichier de la carte, la carte n’a donc pas été envoyée. Enregistrez la carte et réessayez.</translation>
    </message>
    <message>
        <source>The mail composer (xdg-email) failed, so the card was not sent. Check the desktop&apos;s default mail program</source>
        <translation>Le compositeur de courrier (xdg-email) a échoué, la carte n’a donc pas été envoyée. Vérifiez le logiciel de messagerie par défaut du bureau</translation>
    </message>
    <message>
        <source>No mail server is set up and the desktop&apos;s mail composer (xdg-email) was not found, so the card was not sent. Install xdg-utils</source>
        <translation>Aucun serveur de messagerie n’est configuré et le compositeur de courrier du bureau (xdg-email) est introuvable, la carte n’a donc pas été envoyée. Installez xdg-utils</translation>
    </message>
</context>
<context>
    <name>Film</name>
    <message>
        <source>a film is .mp4 (H.264) or .webp (animated WebP)</source>
        <translation>un film est en .mp4 (H.264) ou en .webp (WebP animé)</translation>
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
        <translation>%1 écrit (%2)</translation>
    </message>
</context>
<context>
    <name>MailClient</name>
    <message>
        <source>No friend&apos;s e-mail address was given, so the card was not sent. Try again and type an address such as %1.</source>
        <translation>Aucune adresse e-mail de votre ami n’a été indiquée, la carte n’a donc pas été envoyée. Réessayez et saisissez une adresse comme %1.</translation>
    </message>
    <message>
        <source>No cc address was given, so the card was not sent. Try again and type an address such as %1.</source>
        <translation>Aucune adresse en copie (Cc) n’a été indiquée, la carte n’a donc pas été envoyée. Réessayez et saisissez une adresse comme %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid friend&apos;s e-mail address, so the card was not sent. Try again and type one address such as %2.</source>
        <translation>« %1 » n’est pas une adresse e-mail valide pour votre ami, la carte n’a donc pas été envoyée. Réessayez et saisissez une seule adresse, comme %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid cc address, so the card was not sent. Try again and type one address such as %2.</source>
        <translation>« %1 » n’est pas une adresse en copie (Cc) valide, la carte n’a donc pas été envoyée. Réessayez et saisissez une seule adresse, comme %2.</translation>
    </message>
</context>
<context>
    <name>MailSettings</name>
    <message>
        <source>the manual page (man lumigram, MAIL SETTINGS)</source>
        <translation>la page de manuel (man lumigram, MAIL SETTINGS)</translation>
    </message>
    <message>
        <source>is not a host name</source>
        <translation>n’est pas un nom d’hôte</translation>
    </message>
    <message>
        <source>The mail setting %1 in %2 %3. Correct it (%4 shows an example) and try again.</source>
        <translation>Le réglage de messagerie %1 dans %2 %3. Corrigez-le (%4 en donne un exemple) et réessayez.</translation>
    </message>
    <message>
        <source>is not a file (it is a folder or a device)</source>
        <translation>n’est pas un fichier (c’est un dossier ou un périphérique)</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>n’a pas pu être lu</translation>
    </message>
    <message>
        <source>The mail settings file %1 %2. Correct it like the example in %3, or move it away to send with the desktop&apos;s mail program.</source>
        <translation>Le fichier de réglages de messagerie %1 %2. Corrigez-le d’après l’exemple de %3, ou déplacez-le pour envoyer avec le logiciel de messagerie du bureau.</translation>
    </message>
    <message>
        <source>The mail settings file %1 could not be read. Check that it is a readable text file like the example in %2.</source>
        <translation>Le fichier de réglages de messagerie %1 n’a pas pu être lu. Vérifiez que c’est un fichier texte lisible, comme l’exemple de %2.</translation>
    </message>
    <message>
        <source>holds a password, which is never read from a file. Delete that line; the password comes from the environment variable LUMIGRAM_SMTP_PASSWORD or is asked for when sending</source>
        <translation>contient un mot de passe, qui n’est jamais lu depuis un fichier. Supprimez cette ligne ; le mot de passe vient de la variable d’environnement LUMIGRAM_SMTP_PASSWORD ou est demandé à l’envoi</translation>
    </message>
    <message>
        <source>must be a number from 1 to 65535</source>
        <translation>doit être un nombre de 1 à 65535</translation>
    </message>
    <message>
        <source>must be a number of seconds from 1 to %1</source>
        <translation>doit être un nombre de secondes de 1 à %1</translation>
    </message>
    <message>
        <source>must be a number of messages a minute from 1 to %1</source>
        <translation>doit être un nombre de messages par minute de 1 à %1</translation>
    </message>
    <message>
        <source>must be smtps, starttls or none</source>
        <translation>doit valoir smtps, starttls ou none</translation>
    </message>
    <message>
        <source>The settings could not be written to %1. Make sure you may write to that folder, then try again.</source>
        <translation>Les réglages n’ont pas pu être écrits dans %1. Vérifiez que vous pouvez écrire dans ce dossier, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Mail server password</source>
        <translation>Mot de passe du serveur de messagerie</translation>
    </message>
</context>
<context>
    <name>PrintCard</name>
    <message>
        <source>the printer &quot;%1&quot; could not start a page. Check that it is on and ready.</source>
        <translation>l’imprimante « %1 » n’a pas pu commencer une page. Vérifiez qu’elle est allumée et prête.</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take the page. Check the printer&apos;s queue.</source>
        <translation>l’imprimante « %1 » n’a pas accepté la page. Vérifiez la file d’attente de l’imprimante.</translation>
    </message>
    <message>
        <source>Lumigram card</source>
        <translation>Carte Lumigram</translation>
    </message>
    <message>
        <source>no default printer is set up. Add a printer in the system&apos;s printer settings and make it the default.</source>
        <translation>aucune imprimante par défaut n’est configurée. Ajoutez une imprimante dans les paramètres d’impression du système et définissez-la par défaut.</translation>
    </message>
</context>
<context>
    <name>PrintCardDialog</name>
    <message>
        <source>the print preview could not be drawn: %1</source>
        <translation>l’aperçu avant impression n’a pas pu être dessiné : %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Making the film %1 …</source>
        <translation>Création du film %1 …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save film</source>
        <translation>Enregistrer le film</translation>
    </message>
    <message>
        <source>MP4 film (*.mp4);;Animated WebP (*.webp)</source>
        <translation>Film MP4 (*.mp4);;WebP animé (*.webp)</translation>
    </message>
    <message>
        <source>Copy the link to the web page that paints this card</source>
        <translation>Copier le lien vers la page web qui peint cette carte</translation>
    </message>
    <message>
        <source>Copy &amp;Web Link</source>
        <translation>Copier le lien &amp;web</translation>
    </message>
    <message>
        <source>Copied the web link to the clipboard: %1</source>
        <translation>Lien web copié dans le presse-papiers : %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written or read (%2). Make sure the folder %3 exists and that you may write to it, then try again.</source>
        <translation>Le fichier %1 n’a pas pu être écrit ou lu (%2). Vérifiez que le dossier %3 existe et que vous pouvez y écrire, puis réessayez.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Ouvrir les Préférences</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Show the Folder</source>
        <translation>Montrer le dossier</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Save &amp;Film…</source>
        <translation>Enregistrer le &amp;film…</translation>
    </message>
    <message>
        <source>Nothing was saved</source>
        <translation>Rien n’a été enregistré</translation>
    </message>
    <message>
        <source>The film was cancelled; nothing was saved</source>
        <translation>Le film a été annulé ; rien n’a été enregistré</translation>
    </message>
    <message>
        <source>Saved the film %1 (%2)</source>
        <translation>Film %1 enregistré (%2)</translation>
    </message>
    <message>
        <source>The film was not saved</source>
        <translation>Le film n’a pas été enregistré</translation>
    </message>
    <message>
        <source>%1 is no film Lumigram writes: %2.</source>
        <translation>%1 n’est pas un film que Lumigram écrit : %2.</translation>
    </message>
</context>
<context>
    <name>SaveCard</name>
    <message>
        <source>it and the names up to %1 all hold other cards; move some away</source>
        <translation>ce nom et les noms jusqu’à %1 contiennent tous d’autres cartes ; déplacez-en quelques-unes</translation>
    </message>
</context>
<context>
    <name>SaveCardAs</name>
    <message>
        <source>the name %1 ends in no picture format Lumigram writes. Choose a name ending in %2.</source>
        <translation>le nom %1 ne se termine par aucun format d’image que Lumigram écrit. Choisissez un nom se terminant par %2.</translation>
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
        <translation>impossible d’ajouter au journal des envois</translation>
    </message>
    <message>
        <source>cannot open the journal of sent mail: %1</source>
        <translation>impossible d’ouvrir le journal des envois : %1</translation>
    </message>
    <message>
        <source>another lumigram-card is sending with this journal; let it end first, so that nothing is sent twice</source>
        <translation>un autre lumigram-card envoie déjà avec ce journal ; laissez-le d’abord finir, pour que rien ne soit envoyé deux fois</translation>
    </message>
    <message>
        <source>cannot open the folder of the journal of sent mail</source>
        <translation>impossible d’ouvrir le dossier du journal des envois</translation>
    </message>
    <message>
        <source>cannot flush the folder of the journal of sent mail</source>
        <translation>impossible d’écrire sur le disque le dossier du journal des envois</translation>
    </message>
    <message>
        <source>cannot read the journal of sent mail</source>
        <translation>impossible de lire le journal des envois</translation>
    </message>
    <message>
        <source>the journal of sent mail was opened to be read only</source>
        <translation>le journal des envois a été ouvert en lecture seule</translation>
    </message>
    <message>
        <source>cannot flush the journal of sent mail to the disk</source>
        <translation>impossible d’écrire le journal des envois sur le disque</translation>
    </message>
</context>
<context>
    <name>SendProgressDialog</name>
    <message>
        <source>Sending the card to the mail server %1 ...</source>
        <translation>Envoi de la carte au serveur de messagerie %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>is too big to be a settings file</source>
        <translation>est trop gros pour être un fichier de réglages</translation>
    </message>
    <message>
        <source>the settings could not be written to %1. Make sure you may write to that folder, then try again.</source>
        <translation>les réglages n’ont pas pu être écrits dans %1. Vérifiez que vous pouvez écrire dans ce dossier, puis réessayez.</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>n’est pas un fichier texte</translation>
    </message>
    <message>
        <source>is not a settings file: line %1 is neither a [section], a key=value line nor a comment</source>
        <translation>n’est pas un fichier de réglages : la ligne %1 n’est ni une [section], ni une ligne clé=valeur, ni un commentaire</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Move it away; Lumigram makes a new one when settings are saved.</source>
        <translation>Le fichier de réglages %1 ne peut pas être lu : %2. Déplacez-le ; Lumigram en crée un nouveau quand des réglages sont enregistrés.</translation>
    </message>
</context>
<context>
    <name>SmtpMailClient</name>
    <message>
        <source>The card file %1 is missing, so the card was not sent. Save the card and try again.</source>
        <translation>Le fichier de la carte %1 est introuvable, la carte n’a donc pas été envoyée. Enregistrez la carte et réessayez.</translation>
    </message>
    <message>
        <source>%1; the card was not sent. %2</source>
        <translation>%1 ; la carte n’a pas été envoyée. %2</translation>
    </message>
    <message>
        <source>%1 (%2); the card was not sent. %3</source>
        <translation>%1 (%2) ; la carte n’a pas été envoyée. %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The mail server %1 could not be found</source>
        <translation>Le serveur de messagerie %1 est introuvable</translation>
    </message>
    <message>
        <source>Check smtp/host in %1 and the network connection, then try again.</source>
        <translation>Vérifiez smtp/host dans %1 et la connexion réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>Check the mail server&apos;s name in Preferences and the network connection, then try again.</source>
        <translation>Vérifiez le nom du serveur de messagerie dans les Préférences et la connexion réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>The mail server %1 could not be reached</source>
        <translation>Le serveur de messagerie %1 est injoignable</translation>
    </message>
    <message>
        <source>Check smtp/host and smtp/port in %1 and the network connection, then try again.</source>
        <translation>Vérifiez smtp/host et smtp/port dans %1 et la connexion réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>Check the mail server and its port in Preferences and the network connection, then try again.</source>
        <translation>Vérifiez le serveur de messagerie et son port dans les Préférences et la connexion réseau, puis réessayez.</translation>
    </message>
    <message numerus="yes">
        <source>The mail server %1 did not answer within %n second(s)</source>
        <translation>
            <numerusform>Le serveur de messagerie %1 n’a pas répondu en %n seconde</numerusform>
            <numerusform>Le serveur de messagerie %1 n’a pas répondu en %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Check smtp/host and smtp/port in %1 and the network connection, then try again. For a slow server, raise smtp/timeout there.</source>
        <translation>Vérifiez smtp/host et smtp/port dans %1 et la connexion réseau, puis réessayez. Pour un serveur lent, augmentez smtp/timeout dans ce fichier.</translation>
    </message>
    <message>
        <source>Check the mail server and its port in Preferences and the network connection, then try again. For a slow server, wait longer there.</source>
        <translation>Vérifiez le serveur de messagerie et son port dans les Préférences et la connexion réseau, puis réessayez. Pour un serveur lent, allongez-y le temps d’attente.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the login of %2</source>
        <translation>Le serveur de messagerie %1 a refusé la connexion de %2</translation>
    </message>
    <message>
        <source>Check smtp/user in %1 and the password (typed, or in %2), then try again.</source>
        <translation>Vérifiez smtp/user dans %1 et le mot de passe (saisi, ou dans %2), puis réessayez.</translation>
    </message>
    <message>
        <source>Check the login in Preferences and the password (typed, or in %1), then try again.</source>
        <translation>Vérifiez l’identifiant dans les Préférences et le mot de passe (saisi, ou dans %1), puis réessayez.</translation>
    </message>
    <message>
        <source>The mail server %1 does not offer encryption (STARTTLS)</source>
        <translation>Le serveur de messagerie %1 ne propose pas de chiffrement (STARTTLS)</translation>
    </message>
    <message>
        <source>Set smtp/tls and smtp/port in %1 to the secure server your mail provider names.</source>
        <translation>Réglez smtp/tls et smtp/port dans %1 sur le serveur sécurisé qu’indique votre fournisseur de messagerie.</translation>
    </message>
    <message>
        <source>Set the encryption and the port in Preferences to the secure server your mail provider names.</source>
        <translation>Réglez le chiffrement et le port dans les Préférences sur le serveur sécurisé qu’indique votre fournisseur de messagerie.</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity</source>
        <translation>Le serveur de messagerie %1 n’a pas pu prouver son identité</translation>
    </message>
    <message>
        <source>Check that smtp/host in %1 is your mail provider&apos;s server name.</source>
        <translation>Vérifiez que smtp/host dans %1 est le nom du serveur de votre fournisseur de messagerie.</translation>
    </message>
    <message>
        <source>Check in Preferences that the mail server is your mail provider&apos;s server name.</source>
        <translation>Vérifiez dans les Préférences que le serveur de messagerie est le nom du serveur de votre fournisseur.</translation>
    </message>
    <message>
        <source>No secure connection to the mail server %1 could be made</source>
        <translation>Aucune connexion sécurisée au serveur de messagerie %1 n’a pu être établie</translation>
    </message>
    <message>
        <source>Check smtp/tls and smtp/port in %1.</source>
        <translation>Vérifiez smtp/tls et smtp/port dans %1.</translation>
    </message>
    <message>
        <source>Check the encryption and the port in Preferences.</source>
        <translation>Vérifiez le chiffrement et le port dans les Préférences.</translation>
    </message>
    <message>
        <source>The card file could not be read while sending</source>
        <translation>Le fichier de la carte n’a pas pu être lu pendant l’envoi</translation>
    </message>
    <message>
        <source>Save the card and try again.</source>
        <translation>Enregistrez la carte et réessayez.</translation>
    </message>
    <message>
        <source>it answered &quot;%1&quot;</source>
        <translation>il a répondu « %1 »</translation>
    </message>
    <message>
        <source>The mail server %1 asks for a login</source>
        <translation>Le serveur de messagerie %1 demande une connexion avec identifiant</translation>
    </message>
    <message>
        <source>Set smtp/user in %1 to your account name.</source>
        <translation>Indiquez votre nom de compte dans smtp/user de %1.</translation>
    </message>
    <message>
        <source>Set the login in Preferences to your account name.</source>
        <translation>Indiquez votre nom de compte comme identifiant dans les Préférences.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the address %2</source>
        <translation>Le serveur de messagerie %1 a refusé l’adresse %2</translation>
    </message>
    <message>
        <source>The mail server %1 refused the address %2 or %3</source>
        <translation>Le serveur de messagerie %1 a refusé l’adresse %2 ou %3</translation>
    </message>
    <message>
        <source>Check the address and try again.</source>
        <translation>Vérifiez l’adresse et réessayez.</translation>
    </message>
    <message>
        <source>The mail server %1 did not accept the card</source>
        <translation>Le serveur de messagerie %1 n’a pas accepté la carte</translation>
    </message>
    <message>
        <source>Check the mail settings in %1 and try again.</source>
        <translation>Vérifiez les réglages de messagerie dans %1 et réessayez.</translation>
    </message>
    <message>
        <source>Check the mail settings in Preferences and try again.</source>
        <translation>Vérifiez les réglages de messagerie dans les Préférences et réessayez.</translation>
    </message>
    <message>
        <source>The whole card went out to the mail server %1, but the conversation ended (%2) before the server confirmed it, so whether it was delivered is unknown: it may have arrived. Ask your friend or look in your sent mail before sending it again.</source>
        <translation>La carte entière est partie vers le serveur de messagerie %1, mais l’échange s’est interrompu (%2) avant que le serveur ne la confirme ; on ne sait donc pas si elle a été remise : elle est peut-être arrivée. Demandez à votre ami ou regardez dans vos messages envoyés avant de la renvoyer.</translation>
    </message>
    <message>
        <source>The sending to the mail server %1 was cancelled; the card was not sent. It stays saved; send it again when you like.</source>
        <translation>L’envoi au serveur de messagerie %1 a été annulé ; la carte n’a pas été envoyée. Elle reste enregistrée ; renvoyez-la quand vous voulez.</translation>
    </message>
</context>
<context>
    <name>SmtpSession</name>
    <message>
        <source>The mail library could not start; nothing was sent. Try again.</source>
        <translation>La bibliothèque de messagerie n’a pas pu démarrer ; rien n’a été envoyé. Réessayez.</translation>
    </message>
    <message>
        <source>The mail library could not start: %1.</source>
        <translation>La bibliothèque de messagerie n’a pas pu démarrer : %1.</translation>
    </message>
    <message>
        <source>The mail could not be prepared: %1.</source>
        <translation>Le courriel n’a pas pu être préparé : %1.</translation>
    </message>
    <message>
        <source>The mail server name &quot;%1&quot; is not a host name. Correct smtp/host in %2.</source>
        <translation>Le nom du serveur de messagerie « %1 » n’est pas un nom d’hôte. Corrigez smtp/host dans %2.</translation>
    </message>
    <message>
        <source>The mail server name &quot;%1&quot; is not a host name. Correct it in Preferences.</source>
        <translation>Le nom du serveur de messagerie « %1 » n’est pas un nom d’hôte. Corrigez-le dans les Préférences.</translation>
    </message>
    <message>
        <source>The mail server %1 is set up without encryption (smtp/tls = none), which is only allowed for a server on this computer; nothing was sent. Set smtp/tls to smtps or starttls in %2.</source>
        <translation>Le serveur de messagerie %1 est configuré sans chiffrement (smtp/tls = none), ce qui n’est permis que pour un serveur sur cet ordinateur ; rien n’a été envoyé. Réglez smtp/tls sur smtps ou starttls dans %2.</translation>
    </message>
    <message>
        <source>The mail server %1 is set up without encryption, which is only allowed for a server on this computer; nothing was sent. Choose TLS or STARTTLS in Preferences.</source>
        <translation>Le serveur de messagerie %1 est configuré sans chiffrement, ce qui n’est permis que pour un serveur sur cet ordinateur ; rien n’a été envoyé. Choisissez TLS ou STARTTLS dans les Préférences.</translation>
    </message>
    <message>
        <source>No sender address is set up, so the card was not sent. Set smtp/from to your own e-mail address in %1.</source>
        <translation>Aucune adresse d’expéditeur n’est configurée, la carte n’a donc pas été envoyée. Réglez smtp/from sur votre propre adresse e-mail dans %1.</translation>
    </message>
    <message>
        <source>No sender address is set up, so the card was not sent. Set From to your own e-mail address in Preferences.</source>
        <translation>Aucune adresse d’expéditeur n’est configurée, la carte n’a donc pas été envoyée. Indiquez votre propre adresse e-mail dans De, dans les Préférences.</translation>
    </message>
    <message>
        <source>The sender address &quot;%1&quot; in smtp/from is not one e-mail address, so the card was not sent. Write one address such as anna@example.com in %2.</source>
        <translation>L’adresse d’expéditeur « %1 » dans smtp/from n’est pas une seule adresse e-mail, la carte n’a donc pas été envoyée. Écrivez une seule adresse, comme anna@example.com, dans %2.</translation>
    </message>
    <message>
        <source>Password of %1 at the mail server %2:</source>
        <translation>Mot de passe de %1 sur le serveur de messagerie %2 :</translation>
    </message>
    <message>
        <source>No password was given for %1 at %2, so the card was not sent. Try again and type the password, or set the environment variable %3 before starting Lumigram.</source>
        <translation>Aucun mot de passe n’a été donné pour %1 sur %2, la carte n’a donc pas été envoyée. Réessayez en saisissant le mot de passe, ou définissez la variable d’environnement %3 avant de lancer Lumigram.</translation>
    </message>
    <message>
        <source>The mail could not be prepared; nothing was sent. Try again.</source>
        <translation>Le courriel n’a pas pu être préparé ; rien n’a été envoyé. Réessayez.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
</context>
<context>
    <name>StripFolder</name>
    <message>
        <source>cannot make a temporary folder for the palette strip in %1: %2; set TMPDIR to a folder you can write</source>
        <translation>impossible de créer un dossier temporaire pour la bande de palette dans %1 : %2 ; donnez à TMPDIR un dossier où vous pouvez écrire</translation>
    </message>
    <message>
        <source>cannot lock the temporary folder %1: %2</source>
        <translation>impossible de verrouiller le dossier temporaire %1 : %2</translation>
    </message>
</context>
<context>
    <name>WebMail</name>
    <message>
        <source>The web mail host &quot;%1&quot; is not a host name. Correct webmail/host in the mail settings.</source>
        <translation>L’hôte de messagerie web « %1 » n’est pas un nom d’hôte. Corrigez webmail/host dans les réglages de messagerie.</translation>
    </message>
    <message>
        <source>The web mail host &quot;%1&quot; is not a host name. Correct it in Preferences.</source>
        <translation>L’hôte de messagerie web « %1 » n’est pas un nom d’hôte. Corrigez-le dans les Préférences.</translation>
    </message>
    <message>
        <source>The web mail page %1 could not be opened: no web browser could be started. Set a default browser for this desktop, or open the page in a browser by hand.</source>
        <translation>La page de messagerie web %1 n’a pas pu être ouverte : aucun navigateur web n’a pu être lancé. Définissez un navigateur par défaut pour ce bureau, ou ouvrez la page à la main dans un navigateur.</translation>
    </message>
    <message>
        <source>The folder %1 could not be shown: no file manager could be started. Open it by hand.</source>
        <translation>Le dossier %1 n’a pas pu être affiché : aucun gestionnaire de fichiers n’a pu être lancé. Ouvrez-le à la main.</translation>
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
        <translation>Usage : lumigram [OPTION]
Ouvre la fenêtre de Lumigram, qui peint à partir de deux noms une carte
personnelle de Noël et de Nouvel An ; les mêmes noms donnent toujours la même carte.

  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter

Des cartes sans fenêtre : lumigram-card --help
Documentation complète (en anglais) : man lumigram
</translation>
    </message>
    <message>
        <source>lumigram: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or paint cards without a window with lumigram-card.
</source>
        <translation>lumigram : aucun écran où ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n’est défini).
Lancez-le depuis une session de bureau, ou peignez des cartes sans fenêtre avec lumigram-card.
</translation>
    </message>
</context>
<context>
    <name>lumigram::ComposeDialog</name>
    <message>
        <source>Send greetings</source>
        <translation>Envoyer des vœux</translation>
    </message>
    <message>
        <source>friend@example.com</source>
        <translation>ami@example.com</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;À :</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>&amp;Message :</translation>
    </message>
    <message>
        <source>Attachment:</source>
        <translation>Pièce jointe :</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <source>Type your friend&apos;s e-mail address, such as mary@example.com.</source>
        <translation>Saisissez l’adresse e-mail de votre ami, par exemple mary@example.com.</translation>
    </message>
    <message>
        <source>This is not one e-mail address. Type one address, such as mary@example.com.</source>
        <translation>Ce n’est pas une adresse e-mail unique. Saisissez une seule adresse, par exemple mary@example.com.</translation>
    </message>
    <message>
        <source>Attach the &amp;film of the painting (MP4)</source>
        <translation>Joindre le &amp;film de la peinture (MP4)</translation>
    </message>
</context>
<context>
    <name>lumigram::MainWindow</name>
    <message>
        <source>Paint a new card: asks your friend&apos;s name and yours (Ctrl+N)</source>
        <translation>Peindre une nouvelle carte : demande le nom de votre ami et le vôtre (Ctrl+N)</translation>
    </message>
    <message>
        <source>Save the card as a BMP picture in %1 (Ctrl+S; Save As: Ctrl+Shift+S)</source>
        <translation>Enregistrer la carte en image BMP dans %1 (Ctrl+S ; Enregistrer sous : Ctrl+Maj+S)</translation>
    </message>
    <message>
        <source>Copy the card to the clipboard as a picture (Ctrl+C)</source>
        <translation>Copier la carte dans le presse-papiers comme image (Ctrl+C)</translation>
    </message>
    <message>
        <source>Send the card to a friend by e-mail</source>
        <translation>Envoyer la carte à un ami par e-mail</translation>
    </message>
    <message>
        <source>Open your web mail inbox in the browser, to send a saved card from there</source>
        <translation>Ouvrir votre boîte de réception web dans le navigateur pour y envoyer une carte enregistrée</translation>
    </message>
    <message>
        <source>Print the card on the default printer (Ctrl+P: choose printer and paper)</source>
        <translation>Imprimer la carte sur l’imprimante par défaut (Ctrl+P : choisir l’imprimante et le papier)</translation>
    </message>
    <message>
        <source>Close Lumigram (Ctrl+Q)</source>
        <translation>Fermer Lumigram (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Card for %1 from %2</source>
        <translation>Carte pour %1 de la part de %2</translation>
    </message>
    <message>
        <source>Make a card first with new</source>
        <translation>Créez d’abord une carte avec « nouvelle »</translation>
    </message>
    <message>
        <source>No card painted: the names were cancelled</source>
        <translation>Aucune carte peinte : la saisie des noms a été annulée</translation>
    </message>
    <message>
        <source>No new card: the names were cancelled, the card before is kept</source>
        <translation>Pas de nouvelle carte : la saisie des noms a été annulée, la carte précédente est conservée</translation>
    </message>
    <message>
        <source>&amp;New card</source>
        <translation>&amp;Nouvelle carte</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Send by &amp;mail…</source>
        <translation>Envoyer par &amp;e-mail…</translation>
    </message>
    <message>
        <source>Open &amp;web mail</source>
        <translation>Ouvrir le &amp;webmail</translation>
    </message>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Pr&amp;éférences…</translation>
    </message>
    <message>
        <source>&amp;About Lumigram</source>
        <translation>À &amp;propos de Lumigram</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Save the card as</source>
        <translation>Enregistrer la carte sous</translation>
    </message>
    <message>
        <source>Copied the card to the clipboard</source>
        <translation>Carte copiée dans le presse-papiers</translation>
    </message>
    <message>
        <source>Sent the card to the printer %1</source>
        <translation>Carte envoyée à l’imprimante %1</translation>
    </message>
    <message>
        <source>Your mail program has the card: send it from there</source>
        <translation>Votre logiciel de messagerie a la carte : envoyez-la depuis celui-ci</translation>
    </message>
    <message>
        <source>Your mail program has the card for %1: send it from there</source>
        <translation>Votre logiciel de messagerie a la carte pour %1 : envoyez-la depuis celui-ci</translation>
    </message>
    <message>
        <source>Sent the card to %1</source>
        <translation>Carte envoyée à %1</translation>
    </message>
    <message>
        <source>Opening your mail program with the card…</source>
        <translation>Ouverture de votre logiciel de messagerie avec la carte…</translation>
    </message>
    <message>
        <source>Opening the web mail inbox in your browser…</source>
        <translation>Ouverture de la boîte de réception web dans votre navigateur…</translation>
    </message>
    <message>
        <source>Opened the web mail inbox in your browser</source>
        <translation>Boîte de réception web ouverte dans votre navigateur</translation>
    </message>
    <message>
        <source>Saved the preferences; the next card uses them</source>
        <translation>Préférences enregistrées ; la prochaine carte les utilise</translation>
    </message>
    <message>
        <source>About Lumigram</source>
        <translation>À propos de Lumigram</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Lumigram %1&lt;/h3&gt;&lt;p&gt;Paints a personal Christmas and New Year card as generative art from two names: the same names always give the same card.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumigram %1&lt;/h3&gt;&lt;p&gt;Peint à partir de deux noms une carte personnelle de Noël et de Nouvel An, œuvre d’art génératif : les mêmes noms donnent toujours la même carte.&lt;/p&gt;&lt;p&gt;Logiciel libre sous licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Your desktop sends mail with a web browser, which cannot take the card. The card is saved as %1; attach it by hand, or set up sending in Preferences.</source>
        <translation>Votre bureau envoie le courrier avec un navigateur web, qui ne peut pas prendre la carte. La carte est enregistrée sous %1 ; joignez-la à la main, ou configurez l’envoi dans les Préférences.</translation>
    </message>
    <message>
        <source>Open &amp;Preferences</source>
        <translation>Ouvrir les &amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Show the card&apos;s file</source>
        <translation>&amp;Montrer le fichier de la carte</translation>
    </message>
    <message>
        <source>The card was not sent; it is saved as %1</source>
        <translation>La carte n’a pas été envoyée ; elle est enregistrée sous %1</translation>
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
        <translation>Ouvrir le menu principal</translation>
    </message>
    <message>
        <source>The greeting card. Right-click it or press F10 for more commands.</source>
        <translation>La carte de vœux. Clic droit ou F10 pour d’autres commandes.</translation>
    </message>
    <message>
        <source>Painting… click the card or press Esc to finish now</source>
        <translation>Peinture en cours… cliquez sur la carte ou appuyez sur Échap pour terminer tout de suite</translation>
    </message>
    <message>
        <source>Painted the card for %1 from %2</source>
        <translation>Carte pour %1 de la part de %2 peinte</translation>
    </message>
    <message>
        <source>The new card was not painted</source>
        <translation>La nouvelle carte n’a pas été peinte</translation>
    </message>
    <message>
        <source>The card&apos;s settings could not be read</source>
        <translation>Les réglages de la carte n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>Click on the card, Space on it</source>
        <translation>Clic sur la carte, Espace sur elle</translation>
    </message>
    <message>
        <source>Finish the painting now</source>
        <translation>Terminer la peinture tout de suite</translation>
    </message>
    <message>
        <source>Right-click on the card, Menu key</source>
        <translation>Clic droit sur la carte, touche Menu</translation>
    </message>
    <message>
        <source>The card&apos;s menu</source>
        <translation>Le menu de la carte</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Move between the buttons and the card</source>
        <translation>Passer d’un bouton à l’autre et à la carte</translation>
    </message>
    <message>
        <source>Space, Enter on a button</source>
        <translation>Espace, Entrée sur un bouton</translation>
    </message>
    <message>
        <source>Press it</source>
        <translation>L’actionner</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Raccourcis &amp;clavier</translation>
    </message>
    <message>
        <source>The card&apos;s file was not shown</source>
        <translation>Le fichier de la carte n’a pas été montré</translation>
    </message>
    <message>
        <source>The card was not saved</source>
        <translation>La carte n’a pas été enregistrée</translation>
    </message>
    <message>
        <source>Nothing was saved</source>
        <translation>Rien n’a été enregistré</translation>
    </message>
    <message>
        <source>The card was not copied</source>
        <translation>La carte n’a pas été copiée</translation>
    </message>
    <message>
        <source>The card was not printed</source>
        <translation>La carte n’a pas été imprimée</translation>
    </message>
    <message>
        <source>Nothing was printed</source>
        <translation>Rien n’a été imprimé</translation>
    </message>
    <message>
        <source>The card was not sent</source>
        <translation>La carte n’a pas été envoyée</translation>
    </message>
    <message>
        <source>Nothing was sent</source>
        <translation>Rien n’a été envoyé</translation>
    </message>
    <message>
        <source>Nothing was sent: the film was cancelled</source>
        <translation>Rien n’a été envoyé : le film a été annulé</translation>
    </message>
    <message>
        <source>The card was not handed to your mail program</source>
        <translation>La carte n’a pas été transmise à votre logiciel de messagerie</translation>
    </message>
    <message>
        <source>Sending the card to %1…</source>
        <translation>Envoi de la carte à %1…</translation>
    </message>
    <message>
        <source>The web mail inbox was not opened</source>
        <translation>La boîte de réception web n’a pas été ouverte</translation>
    </message>
    <message>
        <source>The preferences were left as they were</source>
        <translation>Les préférences sont restées telles quelles</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouvelle</translation>
    </message>
    <message>
        <source>save %1</source>
        <translation>enregistrer dans %1</translation>
    </message>
    <message>
        <source>save to clipboard</source>
        <translation>copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>send greetings - use mail client</source>
        <translation>envoyer des vœux – logiciel de messagerie</translation>
    </message>
    <message>
        <source>send greetings - use GMAIL</source>
        <translation>envoyer des vœux – via GMAIL</translation>
    </message>
    <message>
        <source>print</source>
        <translation>imprimer</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>No card yet: press new to paint one</source>
        <translation>Pas encore de carte : appuyez sur « nouvelle » pour en peindre une</translation>
    </message>
    <message>
        <source>PNG picture, %1 × %2 (*.png)</source>
        <translation>Image PNG, %1 × %2 (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture, %1 × %2 (*.jpg *.jpeg)</source>
        <translation>Image JPEG, %1 × %2 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture, %1 × %2 (*.bmp)</source>
        <translation>Image BMP, %1 × %2 (*.bmp)</translation>
    </message>
    <message>
        <source>This card names the coming New Year; correct the setting in Preferences.</source>
        <translation>Cette carte nomme le prochain Nouvel An ; corrigez le réglage dans les Préférences.</translation>
    </message>
    <message>
        <source>ENTER YOUR FRIEND&apos;S NAME AND SURNAME</source>
        <translation>SAISISSEZ LE PRÉNOM ET LE NOM DE VOTRE AMI</translation>
    </message>
    <message>
        <source>CASE SENSITIVE (Mary not equal mary)</source>
        <translation>MAJUSCULES ET MINUSCULES COMPTENT (Mary n’est pas égal à mary)</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME AND SURNAME</source>
        <translation>SAISISSEZ VOTRE PRÉNOM ET VOTRE NOM</translation>
    </message>
    <message>
        <source>Your two names are %1 characters together; at most %2 fit</source>
        <translation>Vos deux noms font %1 caractères ensemble ; %2 au plus y tiennent</translation>
    </message>
</context>
<context>
    <name>lumigram::PreferencesDialog</name>
    <message>
        <source>Lumigram preferences</source>
        <translation>Préférences de Lumigram</translation>
    </message>
    <message>
        <source>the coming New Year (%1)</source>
        <translation>la prochaine nouvelle année (%1)</translation>
    </message>
    <message>
        <source>none: your desktop&apos;s mail program sends the card</source>
        <translation>aucun : le logiciel de messagerie de votre bureau envoie la carte</translation>
    </message>
    <message>
        <source>the usual port</source>
        <translation>le port habituel</translation>
    </message>
    <message>
        <source>TLS from the start (smtps)</source>
        <translation>TLS dès le début (smtps)</translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>none (this computer only)</source>
        <translation>aucun (cet ordinateur seulement)</translation>
    </message>
    <message>
        <source>none: no login</source>
        <translation>aucun : sans identification</translation>
    </message>
    <message>
        <source>the login name, when it is an address</source>
        <translation>l’identifiant, s’il s’agit d’une adresse</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>New &amp;Year:</source>
        <translation>Nouvelle &amp;année :</translation>
    </message>
    <message>
        <source>Greeting &amp;language:</source>
        <translation>&amp;Langue des vœux :</translation>
    </message>
    <message>
        <source>&amp;Greeting line:</source>
        <translation>Ligne de &amp;vœux :</translation>
    </message>
    <message>
        <source>Mail &amp;server:</source>
        <translation>&amp;Serveur de messagerie :</translation>
    </message>
    <message>
        <source>&amp;Encryption:</source>
        <translation>&amp;Chiffrement :</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Identifiant :</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De :</translation>
    </message>
    <message>
        <source>&amp;Wait for the server:</source>
        <translation>&amp;Attendre le serveur :</translation>
    </message>
    <message>
        <source>The password is never stored: it is asked for when the card is sent.</source>
        <translation>Le mot de passe n’est jamais enregistré : il est demandé à l’envoi de la carte.</translation>
    </message>
    <message>
        <source>Shown with the defaults, as the file could not be read: %1</source>
        <translation>Affiché avec les valeurs par défaut, car le fichier n’a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>The mail server is not a host name.</source>
        <translation>Le serveur de messagerie n’est pas un nom d’hôte.</translation>
    </message>
    <message>
        <source>From is not one e-mail address.</source>
        <translation>« De » n’est pas une adresse e-mail unique.</translation>
    </message>
    <message>
        <source>The web mail host is not a host name.</source>
        <translation>L’hôte du webmail n’est pas un nom d’hôte.</translation>
    </message>
    <message>
        <source>Without encryption only a mail server on this computer can be used: choose TLS or STARTTLS.</source>
        <translation>Sans chiffrement, seul un serveur de messagerie sur cet ordinateur peut servir : choisissez TLS ou STARTTLS.</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>&amp;Carte</translation>
    </message>
    <message>
        <source>as fast as the computer can</source>
        <translation>aussi vite que l’ordinateur le peut</translation>
    </message>
    <message>
        <source>&amp;Painting takes:</source>
        <translation>La &amp;peinture dure :</translation>
    </message>
    <message>
        <source>&amp;Mail</source>
        <translation>&amp;Messagerie</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort :</translation>
    </message>
    <message>
        <source>Web mail &amp;host:</source>
        <translation>&amp;Hôte du webmail :</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>none: no web links (https://…)</source>
        <translation>aucune : pas de liens web (https://…)</translation>
    </message>
    <message>
        <source>Web &amp;page&apos;s address:</source>
        <translation>Adresse de la &amp;page web :</translation>
    </message>
    <message>
        <source>The page that paints a card in the browser; Copy Web Link puts a link to it, with the card&apos;s names, on the clipboard.</source>
        <translation>La page qui peint une carte dans le navigateur ; « Copier le lien web » place un lien vers elle, avec les noms de la carte, dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The web page&apos;s address is no address of a web page: it starts with https:// or http://.</source>
        <translation>L’adresse de la page web n’est pas l’adresse d’une page web : elle commence par https:// ou http://.</translation>
    </message>
</context>
<context>
    <name>lumigram::PrintCardDialog</name>
    <message>
        <source>Print the card</source>
        <translation>Imprimer la carte</translation>
    </message>
    <message>
        <source>&amp;Fit to page</source>
        <translation>&amp;Ajuster à la page</translation>
    </message>
    <message>
        <source>Off: the card 26 mm from the paper&apos;s top left, 141 × 106 mm. On: as large as the page allows.</source>
        <translation>Désactivé : la carte à 26 mm du coin supérieur gauche du papier, 141 × 106 mm. Activé : aussi grande que la page le permet.</translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation>Imp&amp;rimante :</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papier :</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
</context>
</TS>
