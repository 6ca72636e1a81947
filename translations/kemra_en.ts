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
    <message>
        <source>ποτήρι</source>
        <translation>beaker</translation>
    </message>
    <message>
        <source>κύλινδρος</source>
        <translation>cylinder</translation>
    </message>
    <message>
        <source>ζυγός</source>
        <translation>balance</translation>
    </message>
    <message>
        <source>πυκνόμετρο</source>
        <translation>meter</translation>
    </message>
    <message>
        <source>ράβδος</source>
        <translation>rod</translation>
    </message>
    <message>
        <source>νερό</source>
        <translation>water</translation>
    </message>
    <message>
        <source>οινόπνευμα</source>
        <translation>ethanol</translation>
    </message>
    <message>
        <source>αλάτι</source>
        <translation>salt</translation>
    </message>
    <message>
        <source>ζάχαρη</source>
        <translation>sugar</translation>
    </message>
    <message>
        <source>κάδος</source>
        <translation>bin</translation>
    </message>
</context>
<context>
    <name>TCommandLineTexts</name>
    <message>
        <source>Χρήση: kemra [επιλογές]</source>
        <translation>Usage: kemra [options]</translation>
    </message>
    <message>
        <source>Κέμρα: εικονικός πάγκος χημείας για μαθητές.</source>
        <translation>Κέμρα: a virtual chemistry bench for school students.</translation>
    </message>
    <message>
        <source>Επιλογές:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Δείχνει αυτή τη βοήθεια και τελειώνει.</source>
        <translation>Shows this help and ends.</translation>
    </message>
    <message>
        <source>Δείχνει την έκδοση και τελειώνει.</source>
        <translation>Shows the version and ends.</translation>
    </message>
    <message>
        <source>Η γλώσσα του πάγκου: %1 (χωρίς αυτή, η γλώσσα του συστήματος).</source>
        <translation>The language of the bench: %1 (without it, the system's language).</translation>
    </message>
    <message>
        <source>γλώσσα</source>
        <translation>language</translation>
    </message>
    <message>
        <source>περιττό όρισμα «%1»</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>άγνωστη γλώσσα «%1»· υπάρχουν: %2</source>
        <translation>unknown language “%1”; there are: %2</translation>
    </message>
    <message>
        <source>Για περισσότερα: kemra --help</source>
        <translation>For more: kemra --help</translation>
    </message>
    <message>
        <source>άγνωστη επιλογή «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>(καμία: το DISPLAY δεν έχει οριστεί)</source>
        <translation>(none: DISPLAY is not set)</translation>
    </message>
    <message>
        <source>δεν ανοίγει η οθόνη %1· για χρήση χωρίς οθόνη: xvfb-run -s &apos;-screen 0 1024x768x24&apos; kemra</source>
        <translation>cannot open the display %1; to use it without one: xvfb-run -s &apos;-screen 0 1024x768x24&apos; kemra</translation>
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
