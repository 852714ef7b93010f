<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Batch</name>
    <message numerus="yes">
        <source>interrupted after %n card(s)</source>
        <translation>
            <numerusform>interrupted after %n card</numerusform>
            <numerusform>interrupted after %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>interrupted after %n of %1 cards</source>
        <translation>
            <numerusform>interrupted after %n of %1 cards</numerusform>
            <numerusform>interrupted after %n of %1 cards</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchSend</name>
    <message numerus="yes">
        <source>%1 (%n of them not tried: the batch stopped)</source>
        <translation>
            <numerusform>%1 (%n of them not tried: the batch stopped)</numerusform>
            <numerusform>%1 (%n of them not tried: the batch stopped)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 skipped, %n written to %2 in %3 s, %4 cards/s</source>
        <translation>
            <numerusform>%1 skipped, %n written to %2 in %3 s, %4 cards/s</numerusform>
            <numerusform>%1 skipped, %n written to %2 in %3 s, %4 cards/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) written to %1 in %2 s, %3 cards/s</source>
        <translation>
            <numerusform>%n card written to %1 in %2 s, %3 cards/s</numerusform>
            <numerusform>%n cards written to %1 in %2 s, %3 cards/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n line(s) failed</source>
        <translation>
            <numerusform>; %n line failed</numerusform>
            <numerusform>; %n lines failed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SmtpMailClient</name>
    <message numerus="yes">
        <source>The mail server %1 did not answer within %n second(s)</source>
        <translation>
            <numerusform>The mail server %1 did not answer within %n second</numerusform>
            <numerusform>The mail server %1 did not answer within %n seconds</numerusform>
        </translation>
    </message>
</context>
</TS>
