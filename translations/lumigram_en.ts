<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</TS>
