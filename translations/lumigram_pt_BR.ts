<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Copy web link</source>
        <translation>Copiar link da web</translation>
    </message>
    <message>
        <source>Making the film %1 …</source>
        <translation>Criando o filme %1 …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save &amp;film…</source>
        <translation>Salvar &amp;filme…</translation>
    </message>
    <message>
        <source>Paint a card with &quot;new&quot; first; then save its film.</source>
        <translation>Pinte primeiro um cartão com “new”; depois salve o filme dele.</translation>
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
        <source>Saving the film</source>
        <translation>Salvando o filme</translation>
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
        <source>Attach the &amp;film of the painting instead (MP4)</source>
        <translation>Anexar em vez disso o &amp;filme da pintura (MP4)</translation>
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
        <source>The greeting card. Right-click it for more commands.</source>
        <translation>O cartão de votos. Clique com o botão direito para mais comandos.</translation>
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
        <translation>Crie primeiro um cartão com new</translation>
    </message>
    <message>
        <source>%1 failed: the file %2 could not be written or read (%3).</source>
        <translation>%1 falhou: não foi possível gravar nem ler o arquivo %2 (%3).</translation>
    </message>
    <message>
        <source>Make sure the folder %1 exists and that you may write to it, then try again.</source>
        <translation>Verifique se a pasta %1 existe e se você pode gravar nela; depois tente de novo.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falhou: %2</translation>
    </message>
    <message>
        <source>Try again; the card on screen is kept.</source>
        <translation>Tente de novo; o cartão na tela é mantido.</translation>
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
        <source>Painting the new card</source>
        <translation>Pintando o cartão novo</translation>
    </message>
    <message>
        <source>Reading the card&apos;s settings</source>
        <translation>Lendo as configurações do cartão</translation>
    </message>
    <message>
        <source>This card names the coming New Year; correct the setting in Preferences (Ctrl+,).</source>
        <translation>Este cartão cita o próximo Ano Novo; corrija a configuração nas Preferências (Ctrl+,).</translation>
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
        <source>PNG picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Imagem JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Imagem BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Saving the card</source>
        <translation>Salvando o cartão</translation>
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
        <source>Copying the card to the clipboard</source>
        <translation>Copiando o cartão para a área de transferência</translation>
    </message>
    <message>
        <source>Copied the card to the clipboard</source>
        <translation>Cartão copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Printing the card</source>
        <translation>Imprimindo o cartão</translation>
    </message>
    <message>
        <source>Sent the card to the printer %1</source>
        <translation>Cartão enviado para a impressora %1</translation>
    </message>
    <message>
        <source>Sending the card by mail</source>
        <translation>Enviando o cartão por e-mail</translation>
    </message>
    <message>
        <source>Handing the card to your mail program</source>
        <translation>Passando o cartão ao seu programa de e-mail</translation>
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
        <source>Opening the web mail inbox</source>
        <translation>Abrindo a caixa de entrada do webmail</translation>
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
        <source>The card</source>
        <translation>O cartão</translation>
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
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mail &amp;server:</source>
        <translation>&amp;Servidor de e-mail:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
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
        <source>Web &amp;mail host:</source>
        <translation>Host do &amp;webmail:</translation>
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
