<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n pictures were added to Pinsola.</source>
        <translation>
            <numerusform>%n picture was added to Pinsola.</numerusform>
            <numerusform>%n pictures were added to Pinsola.</numerusform>
        </translation>
    </message>
</context>
</TS>
