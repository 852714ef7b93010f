<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Copy web link</source>
        <translation>Copia link web</translation>
    </message>
    <message>
        <source>Making the film %1 …</source>
        <translation>Creazione del filmato %1 …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save &amp;film…</source>
        <translation>Salva &amp;filmato…</translation>
    </message>
    <message>
        <source>Paint a card with &quot;new&quot; first; then save its film.</source>
        <translation>Dipingi prima un biglietto con «new», poi salva il suo filmato.</translation>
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
        <source>Saving the film</source>
        <translation>Salvataggio del filmato</translation>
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
        <source>Attach the &amp;film of the painting instead (MP4)</source>
        <translation>Allega invece il &amp;filmato della pittura (MP4)</translation>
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
        <source>The greeting card. Right-click it for more commands.</source>
        <translation>Il biglietto d’auguri. Fai clic destro per altri comandi.</translation>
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
        <translation>Crea prima un biglietto con new</translation>
    </message>
    <message>
        <source>%1 failed: the file %2 could not be written or read (%3).</source>
        <translation>%1 non riuscito: non è stato possibile scrivere o leggere il file %2 (%3).</translation>
    </message>
    <message>
        <source>Make sure the folder %1 exists and that you may write to it, then try again.</source>
        <translation>Verifica che la cartella %1 esista e che tu possa scriverci, poi riprova.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 non riuscito: %2</translation>
    </message>
    <message>
        <source>Try again; the card on screen is kept.</source>
        <translation>Riprova; il biglietto sullo schermo resta.</translation>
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
        <source>Painting the new card</source>
        <translation>Pittura del nuovo biglietto</translation>
    </message>
    <message>
        <source>Reading the card&apos;s settings</source>
        <translation>Lettura delle impostazioni del biglietto</translation>
    </message>
    <message>
        <source>This card names the coming New Year; correct the setting in Preferences (Ctrl+,).</source>
        <translation>Questo biglietto nomina il prossimo anno nuovo; correggi l’impostazione nelle Preferenze (Ctrl+,).</translation>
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
        <source>PNG picture (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Immagine JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Immagine BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Saving the card</source>
        <translation>Salvataggio del biglietto</translation>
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
        <source>Copying the card to the clipboard</source>
        <translation>Copia del biglietto negli appunti</translation>
    </message>
    <message>
        <source>Copied the card to the clipboard</source>
        <translation>Biglietto copiato negli appunti</translation>
    </message>
    <message>
        <source>Printing the card</source>
        <translation>Stampa del biglietto</translation>
    </message>
    <message>
        <source>Sent the card to the printer %1</source>
        <translation>Biglietto inviato alla stampante %1</translation>
    </message>
    <message>
        <source>Sending the card by mail</source>
        <translation>Invio del biglietto per e-mail</translation>
    </message>
    <message>
        <source>Handing the card to your mail program</source>
        <translation>Passaggio del biglietto al tuo programma di posta</translation>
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
        <source>Opening the web mail inbox</source>
        <translation>Apertura della posta in arrivo web</translation>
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
        <source>The card</source>
        <translation>Il biglietto</translation>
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
        <source>Mail</source>
        <translation>Posta</translation>
    </message>
    <message>
        <source>Mail &amp;server:</source>
        <translation>&amp;Server di posta:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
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
        <source>Web &amp;mail host:</source>
        <translation>Host della posta &amp;web:</translation>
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
