<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Matter</name>
    <message>
        <source>Νερό</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Αιθανόλη</source>
        <translation>Ethanol</translation>
    </message>
    <message>
        <source>Αλάτι</source>
        <translation>Salt</translation>
    </message>
    <message>
        <source>Ζάχαρη</source>
        <translation>Sugar</translation>
    </message>
    <message>
        <source>Νερό, Αλάτι</source>
        <translation>Water, salt</translation>
    </message>
    <message>
        <source>Αιθανόλη, Αλάτι</source>
        <translation>Ethanol, salt</translation>
    </message>
    <message>
        <source>Νερό, Αιθανόλη</source>
        <translation>Water, ethanol</translation>
    </message>
    <message>
        <source>Νερό, Ζάχαρη</source>
        <translation>Water, sugar</translation>
    </message>
    <message>
        <source>Αιθανόλη, Ζάχαρη</source>
        <translation>Ethanol, sugar</translation>
    </message>
    <message>
        <source>Αιθανόλη, Χλωριούχο νάτριο</source>
        <translation>Ethanol, sodium chloride</translation>
    </message>
</context>
<context>
    <name>TKemraForm</name>
    <message>
        <source>Κέμρα</source>
        <translation>Κέμρα</translation>
    </message>
    <message>
        <source>Καθάρισμα εργαστηρίου</source>
        <translation>Clean the laboratory</translation>
    </message>
    <message>
        <source>Υλικά εργαστηρίου</source>
        <translation>Laboratory materials</translation>
    </message>
    <message>
        <source>Ποτήρι 250 ml</source>
        <translation>Beaker 250 ml</translation>
    </message>
    <message>
        <source>Ογκομετρικός κύλινδρος 100 ml</source>
        <translation>Graduated cylinder 100 ml</translation>
    </message>
    <message>
        <source>Ηλεκτρονικός ζυγός</source>
        <translation>Electronic balance</translation>
    </message>
    <message>
        <source>Ηλεκτρονικό πυκνόμετρο</source>
        <translation>Electronic concentration meter</translation>
    </message>
    <message>
        <source>Γυάλινη ράβδος</source>
        <translation>Glass rod</translation>
    </message>
    <message>
        <source>Νερό</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Οινόπνευμα</source>
        <translation>Ethanol</translation>
    </message>
    <message>
        <source>Ζάχαρη</source>
        <translation>Sugar</translation>
    </message>
    <message>
        <source>Αλάτι</source>
        <translation>Salt</translation>
    </message>
</context>
<context>
    <name>TReagentContainer</name>
    <message>
        <source>Νερό</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Αιθανόλη (οινόπνευμα)</source>
        <translation>Ethanol (alcohol)</translation>
    </message>
    <message>
        <source>Χλωριούχο νάτριο (αλάτι)</source>
        <translation>Sodium chloride (salt)</translation>
    </message>
    <message>
        <source>Ζάχαρη</source>
        <translation>Sugar</translation>
    </message>
</context>
<context>
    <name>TWastesBox</name>
    <message>
        <source>Κάδος απορριμάτων</source>
        <translation>Waste bin</translation>
    </message>
</context>
</TS>
