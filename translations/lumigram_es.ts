<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Copy web link</source>
        <translation>Copiar enlace web</translation>
    </message>
    <message>
        <source>Making the film %1 …</source>
        <translation>Creando la película %1 …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save &amp;film…</source>
        <translation>Guardar &amp;película…</translation>
    </message>
    <message>
        <source>Paint a card with &quot;new&quot; first; then save its film.</source>
        <translation>Pinta primero una tarjeta con «new»; luego guarda su película.</translation>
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
        <source>Saving the film</source>
        <translation>Guardando la película</translation>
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
        <source>Attach the &amp;film of the painting instead (MP4)</source>
        <translation>Adjuntar en su lugar la &amp;película de la pintura (MP4)</translation>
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
        <source>The greeting card. Right-click it for more commands.</source>
        <translation>La tarjeta de felicitación. Haz clic derecho para más órdenes.</translation>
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
        <translation>Crea primero una tarjeta con new</translation>
    </message>
    <message>
        <source>%1 failed: the file %2 could not be written or read (%3).</source>
        <translation>%1 ha fallado: no se pudo escribir ni leer el archivo %2 (%3).</translation>
    </message>
    <message>
        <source>Make sure the folder %1 exists and that you may write to it, then try again.</source>
        <translation>Comprueba que la carpeta %1 existe y que puedes escribir en ella, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 ha fallado: %2</translation>
    </message>
    <message>
        <source>Try again; the card on screen is kept.</source>
        <translation>Vuelve a intentarlo; la tarjeta en pantalla se conserva.</translation>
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
        <source>Painting the new card</source>
        <translation>Pintando la tarjeta nueva</translation>
    </message>
    <message>
        <source>Reading the card&apos;s settings</source>
        <translation>Leyendo los ajustes de la tarjeta</translation>
    </message>
    <message>
        <source>This card names the coming New Year; correct the setting in Preferences (Ctrl+,).</source>
        <translation>Esta tarjeta nombra el próximo Año Nuevo; corrige el ajuste en Preferencias (Ctrl+,).</translation>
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
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Imagen JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Imagen BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Saving the card</source>
        <translation>Guardando la tarjeta</translation>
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
        <source>Copying the card to the clipboard</source>
        <translation>Copiando la tarjeta al portapapeles</translation>
    </message>
    <message>
        <source>Copied the card to the clipboard</source>
        <translation>Tarjeta copiada al portapapeles</translation>
    </message>
    <message>
        <source>Printing the card</source>
        <translation>Imprimiendo la tarjeta</translation>
    </message>
    <message>
        <source>Sent the card to the printer %1</source>
        <translation>Tarjeta enviada a la impresora %1</translation>
    </message>
    <message>
        <source>Sending the card by mail</source>
        <translation>Enviando la tarjeta por correo</translation>
    </message>
    <message>
        <source>Handing the card to your mail program</source>
        <translation>Pasando la tarjeta a tu programa de correo</translation>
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
        <source>Opening the web mail inbox</source>
        <translation>Abriendo la bandeja de entrada web</translation>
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
        <source>The card</source>
        <translation>La tarjeta</translation>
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
        <source>Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Mail &amp;server:</source>
        <translation>&amp;Servidor de correo:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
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
        <source>Web &amp;mail host:</source>
        <translation>Servidor de correo &amp;web:</translation>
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
