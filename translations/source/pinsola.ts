<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>PictureDescription</name>
    <message numerus="yes">
        <source>%n ploch</source>
        <translation>
            <numerusform>%n plocha</numerusform>
            <numerusform>%n plochy</numerusform>
            <numerusform>%n ploch</numerusform>
        </translation>
    </message>
</context>
</TS>
