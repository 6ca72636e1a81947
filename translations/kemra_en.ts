<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AccessibleItems</name>
    <message>
        <source>Βέλη: μετακίνηση. Enter: κλικ. Shift+F10: ενέργειες. Delete: στα απορρίμματα.</source>
        <translation>Arrows: move. Enter: click. Shift+F10: actions. Delete: into the bin.</translation>
    </message>
</context>
<context>
    <name>ActionMenu</name>
    <message>
        <source>Ενέργειες: %1</source>
        <translation>Actions: %1</translation>
    </message>
    <message>
        <source>Κανένα αντικείμενο δεν το δέχεται τώρα</source>
        <translation>Nothing takes it now</translation>
    </message>
    <message>
        <source>Καταγραφή στο τετράδιο</source>
        <translation>Record in the notebook</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>%1: κλειστός</source>
        <translation>%1: off</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: ξεκίνησε (%2)</source>
        <translation>%1: started (%2)</translation>
    </message>
    <message>
        <source>%1: τέλος, %2</source>
        <translation>%1: ended, %2</translation>
    </message>
</context>
<context>
    <name>BenchCue</name>
    <message>
        <source>← Υλικά και όργανα: το δεύτερο κουμπί αριστερά (Ctrl+M).</source>
        <translation>← Materials and instruments: the second button on the left (Ctrl+M).</translation>
    </message>
    <message>
        <source>Αριστερό κουμπί: σύρετε ένα αντικείμενο για να το μετακινήσετε· ένα κλικ το βγάζει από τον ζυγό, το πυκνόμετρο ή τη ράβδο.</source>
        <translation>Left button: drag an item to move it; a click takes it off the balance, the meter or the rod.</translation>
    </message>
    <message>
        <source>Δεξί κουμπί: σύρετε ένα αντικείμενο πάνω σε άλλο για να αδειάσετε ή να το τοποθετήσετε· πράσινα πλαίσια δείχνουν πού μπορεί να πάει.</source>
        <translation>Right button: drag an item onto another to pour or to place it; green frames show where it can go.</translation>
    </message>
    <message>
        <source>Διπλό κλικ σε ποτήρι: η πυκνότητα του περιεχομένου του.</source>
        <translation>Double-click a beaker: the density of what it holds.</translation>
    </message>
</context>
<context>
    <name>BenchFileText</name>
    <message>
        <source>το αντικείμενο %1 είναι %2</source>
        <translation>item %1 is a %2</translation>
    </message>
    <message>
        <source>ένα δοχείο αδειάζει στον εαυτό του</source>
        <translation>a vessel pours into itself</translation>
    </message>
    <message>
        <source>το άλλο αντικείμενο δεν συμμετέχει στο ίδιο άδειασμα</source>
        <translation>the other item takes no part in the same pour</translation>
    </message>
    <message>
        <source>σε ένα άδειασμα γέρνει ακριβώς ένα από τα δύο δοχεία</source>
        <translation>exactly one of the two vessels of a pour is tilted</translation>
    </message>
    <message>
        <source>ένα δοχείο δεν αδειάζει σε μπουκάλι ή κουτί</source>
        <translation>a vessel does not pour into a bottle or a box</translation>
    </message>
    <message>
        <source>γερμένο δοχείο χωρίς άδειασμα</source>
        <translation>a tilted vessel without a pour</translation>
    </message>
    <message>
        <source>χρονόμετρο χωρίς άδειασμα</source>
        <translation>a timer without a pour</translation>
    </message>
    <message>
        <source>γερμένο δοχείο με όργανο</source>
        <translation>a tilted vessel holding an instrument</translation>
    </message>
    <message>
        <source>το πυκνόμετρο δεν βρίσκεται σε αυτό το δοχείο</source>
        <translation>the meter is not in this vessel</translation>
    </message>
    <message>
        <source>η ράβδος δεν βρίσκεται σε αυτό το δοχείο</source>
        <translation>the rod is not in this vessel</translation>
    </message>
    <message>
        <source>το δοχείο δεν στέκεται σε αυτόν τον ζυγό</source>
        <translation>the vessel does not stand on this balance</translation>
    </message>
    <message>
        <source>ένα μπουκάλι ή κουτί γέρνει μόνο όσο αδειάζει</source>
        <translation>a bottle or a box is tilted only while it pours</translation>
    </message>
    <message>
        <source>το δοχείο δεν έχει αυτό το πυκνόμετρο</source>
        <translation>the vessel does not hold this meter</translation>
    </message>
    <message>
        <source>το δοχείο δεν έχει αυτή τη ράβδο</source>
        <translation>the vessel does not hold this rod</translation>
    </message>
    <message>
        <source>ράβδος σε δοχείο χωρίς ανάδευση</source>
        <translation>a rod in a vessel that does not stir</translation>
    </message>
    <message>
        <source>βήμα ανάδευσης εκτός της κίνησης του κυλίνδρου</source>
        <translation>a stirring step outside the cylinder&apos;s swing</translation>
    </message>
    <message>
        <source>Το αρχείο «%1» δεν διαβάζεται: %2.</source>
        <translation>The file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Το αρχείο «%1» δεν γράφτηκε: %2.</source>
        <translation>The file “%1” was not written: %2.</translation>
    </message>
    <message>
        <source>Το αρχείο «%1» είναι πολύ μεγάλο για αρχείο πάγκου (%2).</source>
        <translation>The file “%1” is too large for a bench file (%2).</translation>
    </message>
    <message>
        <source>Το αρχείο δεν είναι έγκυρο JSON: %1.</source>
        <translation>The file is not valid JSON: %1.</translation>
    </message>
    <message>
        <source>Το αρχείο δεν είναι αρχείο πάγκου της Κέμρα.</source>
        <translation>The file is not a Κέμρα bench file.</translation>
    </message>
    <message>
        <source>Το αρχείο είναι γραμμένο από νεότερη έκδοση της Κέμρα (μορφή %1).</source>
        <translation>The file was written by a newer version of Κέμρα (format %1).</translation>
    </message>
    <message>
        <source>Λείπει το πεδίο «%1».</source>
        <translation>The field “%1” is missing.</translation>
    </message>
    <message>
        <source>Το πεδίο «%1» πρέπει να είναι %2.</source>
        <translation>The field “%1” must be %2.</translation>
    </message>
    <message>
        <source>Το πεδίο «%1» δεν έχει πεπερασμένη αριθμητική τιμή.</source>
        <translation>The field “%1” has no finite numeric value.</translation>
    </message>
    <message>
        <source>Το πεδίο «%1» έχει αρνητική τιμή (%2).</source>
        <translation>The field “%1” has a negative value (%2).</translation>
    </message>
    <message>
        <source>Το πεδίο «%1» είναι εκτός ορίων: %2.</source>
        <translation>The field “%1” is out of range: %2.</translation>
    </message>
    <message>
        <source>Το πεδίο «%1» έχει άγνωστη τιμή (%2).</source>
        <translation>The field “%1” has an unknown value (%2).</translation>
    </message>
    <message>
        <source>Το αρχείο έχει πάρα πολλά αντικείμενα (%1).</source>
        <translation>The file has too many items (%1).</translation>
    </message>
    <message>
        <source>Δύο αντικείμενα έχουν τον ίδιο αριθμό ταυτότητας (%1, στο «%2»).</source>
        <translation>Two items have the same number (%1, at “%2”).</translation>
    </message>
    <message>
        <source>Ο πάγκος πρέπει να έχει ακριβώς έναν κάδο απορριμμάτων (έχει %1).</source>
        <translation>A bench must have exactly one waste bin (it has %1).</translation>
    </message>
    <message>
        <source>Το πεδίο «%1» αναφέρεται στο αντικείμενο %2, που δεν υπάρχει στο αρχείο.</source>
        <translation>The field “%1” names item %2, which the file does not hold.</translation>
    </message>
    <message>
        <source>Το πεδίο «%1» συνδέει αντικείμενα με τρόπο που δεν γίνεται στον πάγκο (%2).</source>
        <translation>The field “%1” joins items in a way the bench cannot (%2).</translation>
    </message>
    <message>
        <source>αντικείμενο JSON</source>
        <translation>a JSON object</translation>
    </message>
    <message>
        <source>λίστα</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>true ή false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>κείμενο</source>
        <translation>text</translation>
    </message>
    <message>
        <source>αριθμός</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>ακέραιος αριθμός</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>κείμενο base64</source>
        <translation>base64 text</translation>
    </message>
    <message>
        <source>λίστα δύο ακεραίων</source>
        <translation>a list of two whole numbers</translation>
    </message>
    <message>
        <source>%1, στον χαρακτήρα %2</source>
        <translation>%1, at character %2</translation>
    </message>
    <message>
        <source>ο όγκος δεν είναι το υγρό μαζί με το στερεό που δεν διαλύθηκε</source>
        <translation>the volume is not the liquid plus the undissolved solid</translation>
    </message>
    <message>
        <source>περισσότερος όγκος από όσο χωρά το δοχείο</source>
        <translation>more volume than the vessel holds</translation>
    </message>
    <message>
        <source>περισσότερο αδιάλυτο στερεό από όσο μπήκε ποτέ</source>
        <translation>more undissolved solid than was ever put in</translation>
    </message>
    <message>
        <source>περισσότερη αιθανόλη από όλο το υγρό</source>
        <translation>more ethanol than all the liquid</translation>
    </message>
    <message>
        <source>μάζα μικρότερη από του άδειου δοχείου</source>
        <translation>a mass below the empty vessel’s</translation>
    </message>
    <message>
        <source>στερεό σε ογκομετρικό κύλινδρο</source>
        <translation>solid in a graduated cylinder</translation>
    </message>
    <message>
        <source>στερεό που δεν ταιριάζει με το περιεχόμενο του δοχείου</source>
        <translation>a solid that does not match the vessel&apos;s contents</translation>
    </message>
    <message>
        <source>ο τρόπος αδειάσματος δεν ταιριάζει με το δοχείο που αδειάζει</source>
        <translation>the way it pours out does not fit the vessel pouring</translation>
    </message>
    <message>
        <source>ο τρόπος γεμίσματος δεν ταιριάζει με αυτό που αδειάζει μέσα</source>
        <translation>the way it fills does not fit what pours into it</translation>
    </message>
    <message>
        <source>το δοχείο δεν δέχεται ποτέ αυτό το άδειασμα</source>
        <translation>the vessel never takes this pour</translation>
    </message>
    <message>
        <source>Το αντικείμενο «%1» δεν μπορεί να είναι έτσι: %2.</source>
        <translation>The item “%1” cannot be as it is: %2.</translation>
    </message>
    <message>
        <source>ο φάκελος δεν δημιουργείται</source>
        <translation>the folder cannot be created</translation>
    </message>
    <message>
        <source>το θερμόμετρο δεν βρίσκεται σε αυτό το δοχείο</source>
        <translation>the thermometer does not stand in this vessel</translation>
    </message>
    <message>
        <source>το δοχείο δεν στέκεται σε αυτή τη θερμαντική πλάκα</source>
        <translation>the vessel does not stand on this hot plate</translation>
    </message>
    <message>
        <source>το δοχείο στέκεται σε ζυγό και σε θερμαντική πλάκα μαζί</source>
        <translation>the vessel stands on a balance and a hot plate at once</translation>
    </message>
    <message>
        <source>αυτό το δοχείο δεν θερμαίνεται</source>
        <translation>this vessel cannot be heated</translation>
    </message>
    <message>
        <source>το δοχείο δεν έχει αυτό το θερμόμετρο</source>
        <translation>the vessel does not hold this thermometer</translation>
    </message>
</context>
<context>
    <name>ExerciseChecklist</name>
    <message>
        <source>Έλεγχος</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Ελέγχει την απάντηση</source>
        <translation>Checks the answer</translation>
    </message>
    <message>
        <source>Ανοιχτός στόχος</source>
        <translation>Open goal</translation>
    </message>
    <message>
        <source>η απάντησή σου</source>
        <translation>your answer</translation>
    </message>
    <message>
        <source>Στόχος που επιτεύχθηκε</source>
        <translation>Goal met</translation>
    </message>
</context>
<context>
    <name>ExerciseFileText</name>
    <message>
        <source>δεν υπάρχει αριθμός «%1» στο numbers</source>
        <translation>there is no number «%1» in numbers</translation>
    </message>
    <message>
        <source>το όνομα γράφεται με μικρά λατινικά γράμματα, ψηφία και _</source>
        <translation>the name is written with small Latin letters, digits and _</translation>
    </message>
    <message>
        <source>το βήμα πρέπει να είναι θετικό</source>
        <translation>the step must be positive</translation>
    </message>
    <message>
        <source>το to είναι μικρότερο από το from</source>
        <translation>to is smaller than from</translation>
    </message>
    <message>
        <source>πάρα πολλά βήματα (το πολύ %1)</source>
        <translation>too many steps (at most %1)</translation>
    </message>
    <message>
        <source>άγνωστο πεδίο</source>
        <translation>unknown field</translation>
    </message>
    <message>
        <source>λείπει</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>πρέπει να είναι αντικείμενο { … }</source>
        <translation>must be an object { … }</translation>
    </message>
    <message>
        <source>πρέπει να είναι αριθμός</source>
        <translation>must be a number</translation>
    </message>
    <message>
        <source>πρέπει να είναι κείμενο σε εισαγωγικά</source>
        <translation>must be text in quotes</translation>
    </message>
    <message>
        <source>πρέπει να είναι true ή false</source>
        <translation>must be true or false</translation>
    </message>
    <message>
        <source>πρέπει να είναι ακέραιος από 1 και πάνω</source>
        <translation>must be a whole number from 1 up</translation>
    </message>
    <message>
        <source>χρειάζεται κείμενο σε μία γλώσσα τουλάχιστον</source>
        <translation>needs a text in one language at least</translation>
    </message>
    <message>
        <source>λείπει το κείμενο σε αυτή τη γλώσσα</source>
        <translation>the text in this language is missing</translation>
    </message>
    <message>
        <source>το κείμενο είναι κενό</source>
        <translation>the text is empty</translation>
    </message>
    <message>
        <source>λείπει η έκδοση της μορφής</source>
        <translation>the format version is missing</translation>
    </message>
    <message>
        <source>άγνωστη έκδοση της μορφής %1 (το πρόγραμμα διαβάζει την %2)</source>
        <translation>unknown format version %1 (the program reads version %2)</translation>
    </message>
    <message>
        <source>πρέπει να είναι λίστα [ … ]</source>
        <translation>must be a list [ … ]</translation>
    </message>
    <message>
        <source>πρέπει να είναι λίστα [ … ] στόχων</source>
        <translation>must be a list [ … ] of goals</translation>
    </message>
    <message>
        <source>χρειάζεται ένας στόχος τουλάχιστον</source>
        <translation>needs one goal at least</translation>
    </message>
    <message>
        <source>γραμμή %1, στήλη %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>λείπει ένα κόμμα ανάμεσα σε δύο πεδία ή το } που κλείνει ένα αντικείμενο</source>
        <translation>a comma between two fields, or the } that closes an object, is missing</translation>
    </message>
    <message>
        <source>λείπει η άνω και κάτω τελεία : μετά από ένα όνομα</source>
        <translation>a colon : is missing after a name</translation>
    </message>
    <message>
        <source>μια λίστα [ … ] δεν κλείνει με ]</source>
        <translation>a list [ … ] is not closed with ]</translation>
    </message>
    <message>
        <source>λείπει ένα κόμμα ανάμεσα σε δύο τιμές</source>
        <translation>a comma is missing between two values</translation>
    </message>
    <message>
        <source>μη έγκυρη τιμή (κείμενο χωρίς εισαγωγικά;)</source>
        <translation>not a valid value (text without quotes?)</translation>
    </message>
    <message>
        <source>το αρχείο τελειώνει μέσα σε έναν αριθμό</source>
        <translation>the file ends inside a number</translation>
    </message>
    <message>
        <source>μη έγκυρος αριθμός ή κείμενο χωρίς εισαγωγικά</source>
        <translation>not a valid number, or text without quotes</translation>
    </message>
    <message>
        <source>μη έγκυρη ακολουθία με \ μέσα σε κείμενο</source>
        <translation>a \ sequence in a text that is not valid</translation>
    </message>
    <message>
        <source>κείμενο που δεν είναι σε UTF-8</source>
        <translation>text that is not in UTF-8</translation>
    </message>
    <message>
        <source>ένα κείμενο δεν κλείνει με εισαγωγικά &quot;</source>
        <translation>a text is not closed with quotes &quot;</translation>
    </message>
    <message>
        <source>λείπει ένα αντικείμενο { … }</source>
        <translation>an object { … } is missing</translation>
    </message>
    <message>
        <source>πάρα πολλά αντικείμενα το ένα μέσα στο άλλο</source>
        <translation>too many objects one inside the other</translation>
    </message>
    <message>
        <source>το αρχείο είναι πολύ μεγάλο</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>περισσεύει κείμενο μετά το τέλος του αντικειμένου</source>
        <translation>there is text left after the end of the object</translation>
    </message>
    <message>
        <source>πρέπει να είναι ένα αντικείμενο JSON { … }</source>
        <translation>must be one JSON object { … }</translation>
    </message>
    <message>
        <source>το αρχείο είναι πολύ μεγάλο για άσκηση</source>
        <translation>the file is too large for an exercise</translation>
    </message>
    <message>
        <source>δεν διαβάζεται: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>υπάρχει ήδη άσκηση με το ίδιο όνομα: %1</source>
        <translation>an exercise of the same name is already there: %1</translation>
    </message>
    <message>
        <source>άγνωστο περιεχόμενο «%1»</source>
        <translation>unknown contents “%1”</translation>
    </message>
    <message>
        <source>η λίστα είναι κενή</source>
        <translation>the list is empty</translation>
    </message>
    <message>
        <source>άγνωστο δοχείο «%1» (beaker, cylinder ή any)</source>
        <translation>unknown vessel “%1” (beaker, cylinder or any)</translation>
    </message>
    <message>
        <source>άγνωστη μονάδα «%1» (%w/v ή %v/v)</source>
        <translation>unknown unit “%1” (%w/v or %v/v)</translation>
    </message>
    <message>
        <source>η ανοχή δεν γίνεται αρνητική</source>
        <translation>a tolerance cannot be negative</translation>
    </message>
    <message>
        <source>δώστε value με tolerance ή min και max, όχι και τα δύο</source>
        <translation>give value with tolerance or min and max, not both</translation>
    </message>
    <message>
        <source>χρειάζεται value με tolerance, ή min, ή max</source>
        <translation>needs value with tolerance, or min, or max</translation>
    </message>
    <message>
        <source>άγνωστο μέγεθος «%1»</source>
        <translation>unknown quantity “%1”</translation>
    </message>
    <message>
        <source>το min είναι μεγαλύτερο από το max</source>
        <translation>min is greater than max</translation>
    </message>
    <message>
        <source>η ποσότητα δεν γίνεται αρνητική</source>
        <translation>the quantity cannot be negative</translation>
    </message>
    <message>
        <source>το δοχείο χωρά μόνο %1 ml</source>
        <translation>the vessel holds only %1 ml</translation>
    </message>
    <message>
        <source>καμία ανάμιξη δεν φτάνει αυτή την περιεκτικότητα (το πολύ %1 %)</source>
        <translation>no mixture reaches this concentration (at most %1 %)</translation>
    </message>
    <message>
        <source>για αυτό το περιεχόμενο το πυκνόμετρο δείχνει άλλη μονάδα</source>
        <translation>for these contents the meter shows another unit</translation>
    </message>
    <message>
        <source>ο κύλινδρος δεν παίρνει ποτέ αυτό το περιεχόμενο</source>
        <translation>the cylinder never takes these contents</translation>
    </message>
    <message>
        <source>πρέπει να δείχνει έναν προηγούμενο στόχο</source>
        <translation>must name an earlier goal</translation>
    </message>
    <message>
        <source>ο στόχος δεν ζητά τίποτα από τον πάγκο</source>
        <translation>the goal asks nothing of the bench</translation>
    </message>
</context>
<context>
    <name>ExerciseProgressTexts</name>
    <message>
        <source>δεν ξεκίνησε</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>ξεκίνησε</source>
        <translation>started</translation>
    </message>
    <message>
        <source>λύθηκε</source>
        <translation>solved</translation>
    </message>
</context>
<context>
    <name>ExerciseTexts</name>
    <message>
        <source>Οι αριθμοί του μαθητή: %1</source>
        <translation>The pupil&apos;s numbers: %1</translation>
    </message>
    <message>
        <source>Σωστό!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Κοντά, αλλά όχι ακόμα. Ξαναλογάριασε με προσοχή.</source>
        <translation>Close, but not yet. Work it out again carefully.</translation>
    </message>
    <message>
        <source>Όχι: ο αριθμός σου είναι μεγαλύτερος από το σωστό.</source>
        <translation>No: your number is higher than the right one.</translation>
    </message>
    <message>
        <source>Όχι: ο αριθμός σου είναι μικρότερος από το σωστό.</source>
        <translation>No: your number is lower than the right one.</translation>
    </message>
    <message>
        <source>Η απάντηση ζητείται σε %1.</source>
        <translation>The answer is asked for in %1.</translation>
    </message>
    <message>
        <source>Ετοίμασε πρώτα στον πάγκο ό,τι ζητούν οι άλλοι όροι του στόχου· μετά έλεγξε την απάντηση.</source>
        <translation>First prepare on the bench what the goal&apos;s other conditions ask for, then check the answer.</translation>
    </message>
    <message>
        <source>Γράψε έναν αριθμό, π.χ. %1 %2.</source>
        <translation>Type a number, e.g. %1 %2.</translation>
    </message>
    <message>
        <source>(προσπάθειες: %1)</source>
        <translation>(attempts: %1)</translation>
    </message>
    <message>
        <source>προσπάθειες: %1</source>
        <translation>attempts: %1</translation>
    </message>
    <message>
        <source>χωρίς απάντηση</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>Υποδείξεις που διαβάστηκαν: %1 από %2.</source>
        <translation>Hints read: %1 of %2.</translation>
    </message>
    <message>
        <source>απάντηση: %1</source>
        <translation>answer: %1</translation>
    </message>
    <message>
        <source>Κέμρα · αναφορά άσκησης</source>
        <translation>Κέμρα · exercise report</translation>
    </message>
    <message>
        <source>Μαθητής:</source>
        <translation>Pupil:</translation>
    </message>
    <message>
        <source>Ημερομηνία:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Στόχοι</source>
        <translation>Goals</translation>
    </message>
    <message>
        <source>Λύθηκε σε %1.</source>
        <translation>Solved in %1.</translation>
    </message>
    <message>
        <source>Μετρήσεις στον πάγκο</source>
        <translation>Readings on the bench</translation>
    </message>
    <message>
        <source>Δεν γράφεται το αρχείο %1.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message>
        <source>el</source>
        <comment>language code of the exercise texts to show: en in an English translation</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>ο ζυγός δεν δείχνει</source>
        <translation>the balance shows nothing</translation>
    </message>
    <message>
        <source>άδειο</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>αδιάλυτο στερεό %1</source>
        <translation>undissolved solid %1</translation>
    </message>
    <message>
        <source>πυκνότητα %1</source>
        <translation>density %1</translation>
    </message>
    <message>
        <source>ζυγός %1</source>
        <translation>balance %1</translation>
    </message>
    <message>
        <source>χωρίς πυκνόμετρο</source>
        <translation>no meter in it</translation>
    </message>
    <message>
        <source>η σελίδα δεν ολοκληρώθηκε</source>
        <translation>the page could not be finished</translation>
    </message>
    <message>
        <source>Γράφημα του τετραδίου</source>
        <translation>The notebook&apos;s graph</translation>
    </message>
    <message>
        <source>Τετράδιο εργαστηρίου</source>
        <translation>Lab notebook</translation>
    </message>
</context>
<context>
    <name>ExercisesWindow</name>
    <message>
        <source>Το όνομα του μαθητή είναι πολύ μεγάλο για όνομα αρχείου (%1 χαρακτήρες). Γράψε ένα συντομότερο: χωράνε έως %2 ελληνικά ή %3 λατινικά γράμματα.</source>
        <translation>The pupil&apos;s name is too long for a file name (%1 characters). Type a shorter one: up to %2 Greek or %3 Latin letters fit.</translation>
    </message>
    <message>
        <source>Ασκήσεις</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Αρχεία ασκήσεων με λάθη:</source>
        <translation>Exercise files with mistakes:</translation>
    </message>
    <message>
        <source>Υπόδειξη</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Όνομα μαθητή</source>
        <translation>Pupil&apos;s name</translation>
    </message>
    <message>
        <source>Το όνομα γράφεται στην αναφορά</source>
        <translation>The name goes on the report</translation>
    </message>
    <message>
        <source>Αναφορά PDF…</source>
        <translation>PDF report…</translation>
    </message>
    <message>
        <source>Από την αρχή</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Διάλεξε μια άσκηση</source>
        <translation>Choose an exercise</translation>
    </message>
    <message>
        <source>Μπράβο! Η άσκηση λύθηκε σε %1.</source>
        <translation>Well done! The exercise was solved in %1.</translation>
    </message>
    <message>
        <source>Η άσκηση δεν έχει λυθεί ακόμα.</source>
        <translation>The exercise is not solved yet.</translation>
    </message>
    <message>
        <source>Αποθήκευση αναφοράς</source>
        <translation>Save the report</translation>
    </message>
    <message>
        <source>Έγγραφα PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ItemDescriptions</name>
    <message>
        <source>%1 ml</source>
        <translation>%1 ml</translation>
    </message>
    <message>
        <source>άδειο</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, αδιάλυτο στερεό %1</source>
        <translation>, undissolved solid %1</translation>
    </message>
    <message>
        <source>Αδειάζει σε: %1</source>
        <translation>Pouring into: %1</translation>
    </message>
    <message>
        <source>Γεμίζει από: %1</source>
        <translation>Filling from: %1</translation>
    </message>
    <message>
        <source>Πάνω σε: %1</source>
        <translation>Standing on: %1</translation>
    </message>
    <message>
        <source>Μέσα του: %1</source>
        <translation>In it: %1</translation>
    </message>
    <message>
        <source>Ανοιχτός, δείχνει %1</source>
        <translation>On, showing %1</translation>
    </message>
    <message>
        <source>Κλειστός</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Πάνω του: %1</source>
        <translation>On it: %1</translation>
    </message>
    <message>
        <source>Έξω από δοχείο</source>
        <translation>Not in a vessel</translation>
    </message>
    <message>
        <source>Μέσα σε: %1</source>
        <translation>In: %1</translation>
    </message>
    <message>
        <source>Δείχνει %1</source>
        <translation>Shows %1</translation>
    </message>
    <message>
        <source>Ανακατεύει σε: %1</source>
        <translation>Stirring in: %1</translation>
    </message>
    <message>
        <source>Ό,τι αφήνεται εδώ φεύγει από τον πάγκο</source>
        <translation>Whatever is dropped here leaves the bench</translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>ποτήρι %1</source>
        <translation>beaker %1</translation>
    </message>
    <message>
        <source>κύλινδρος %1</source>
        <translation>cylinder %1</translation>
    </message>
    <message>
        <source>ζυγός %1</source>
        <translation>balance %1</translation>
    </message>
    <message>
        <source>πυκνόμετρο %1</source>
        <translation>meter %1</translation>
    </message>
    <message>
        <source>ράβδος %1</source>
        <translation>rod %1</translation>
    </message>
    <message>
        <source>κάδος απορριμμάτων</source>
        <translation>waste bin</translation>
    </message>
    <message>
        <source>Άδειασμα στο ποτήρι %1</source>
        <translation>Pour into beaker %1</translation>
    </message>
    <message>
        <source>Άδειασμα στον κύλινδρο %1</source>
        <translation>Pour into cylinder %1</translation>
    </message>
    <message>
        <source>Τοποθέτηση στον ζυγό %1</source>
        <translation>Stand on balance %1</translation>
    </message>
    <message>
        <source>Βύθιση στο ποτήρι %1</source>
        <translation>Dip into beaker %1</translation>
    </message>
    <message>
        <source>Βύθιση στον κύλινδρο %1</source>
        <translation>Dip into cylinder %1</translation>
    </message>
    <message>
        <source>Ανάδευση στο ποτήρι %1</source>
        <translation>Stir in beaker %1</translation>
    </message>
    <message>
        <source>Ανάδευση στον κύλινδρο %1</source>
        <translation>Stir in cylinder %1</translation>
    </message>
    <message>
        <source>Στα απορρίμματα</source>
        <translation>Into the bin</translation>
    </message>
</context>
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
    <message>
        <source>αιθανόλη</source>
        <translation>ethanol</translation>
    </message>
    <message>
        <source>θερμαντική πλάκα</source>
        <translation>hot plate</translation>
    </message>
    <message>
        <source>θερμόμετρο</source>
        <translation>thermometer</translation>
    </message>
</context>
<context>
    <name>NotebookExport</name>
    <message>
        <source>Δεν γράφεται το αρχείο %1.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
</context>
<context>
    <name>NotebookGraph</name>
    <message>
        <source>Κάθετος άξονας του γραφήματος</source>
        <translation>Vertical axis of the graph</translation>
    </message>
    <message>
        <source>Οριζόντιος άξονας του γραφήματος</source>
        <translation>Horizontal axis of the graph</translation>
    </message>
    <message>
        <source>Σχεδιάζει την ένδειξη κάθε δοχείου ως προς τον χρόνο, όσο γίνονται οι μεταγγίσεις</source>
        <translation>Plots every vessel&apos;s reading against time while the pours run</translation>
    </message>
    <message>
        <source>ως προς</source>
        <translation>against</translation>
    </message>
    <message>
        <source>Γράφημα:</source>
        <translation>Graph:</translation>
    </message>
    <message>
        <source>Γράφημα</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Τα γραφήματα δεν είναι διαθέσιμα σε αυτή την εγκατάσταση.</source>
        <translation>Graphs are not available in this installation.</translation>
    </message>
    <message>
        <source>Δεν σχεδιάζεται το γράφημα για το αρχείο %1.</source>
        <translation>The graph cannot be drawn for the file %1.</translation>
    </message>
    <message>
        <source>Εικόνα PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Σχέδιο SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Αποθήκευση γραφήματος</source>
        <translation>Save graph</translation>
    </message>
    <message>
        <source>γράφημα</source>
        <translation>graph</translation>
    </message>
    <message>
        <source>Ζωντανά (Ctrl+T)</source>
        <translation>Live (Ctrl+T)</translation>
    </message>
    <message>
        <source>Αποθήκευση… (Ctrl+G)</source>
        <translation>Save… (Ctrl+G)</translation>
    </message>
</context>
<context>
    <name>NotebookTable</name>
    <message>
        <source>Χρόνος (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Δοχείο</source>
        <translation>Vessel</translation>
    </message>
    <message>
        <source>Περιέχει</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Όγκος (ml)</source>
        <translation>Volume (ml)</translation>
    </message>
    <message>
        <source>Όγκος υγρού (ml)</source>
        <translation>Liquid volume (ml)</translation>
    </message>
    <message>
        <source>Ζυγός (g)</source>
        <translation>Balance (g)</translation>
    </message>
    <message>
        <source>Μοριακότητα (mol/L)</source>
        <translation>Molarity (mol/L)</translation>
    </message>
    <message>
        <source>Πυκνότητα (g/ml)</source>
        <translation>Density (g/ml)</translation>
    </message>
    <message>
        <source>Σημείωση</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>τίποτα</source>
        <translation>nothing</translation>
    </message>
</context>
<context>
    <name>NotebookWindow</name>
    <message>
        <source>Τετράδιο εργαστηρίου</source>
        <translation>Lab notebook</translation>
    </message>
    <message>
        <source>Καταγραφή (Ctrl+R)</source>
        <translation>Record (Ctrl+R)</translation>
    </message>
    <message>
        <source>Γράφει στο τετράδιο μια γραμμή για κάθε δοχείο με κάτι να μετρηθεί</source>
        <translation>Writes a row in the notebook for every vessel with something to measure</translation>
    </message>
    <message>
        <source>Αντιγραφή</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Αντιγράφει τον πίνακα για ένα λογιστικό φύλλο</source>
        <translation>Copies the table for a spreadsheet</translation>
    </message>
    <message>
        <source>Εξαγωγή CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Εξαγωγή τετραδίου</source>
        <translation>Export the notebook</translation>
    </message>
    <message>
        <source>τετράδιο</source>
        <translation>notebook</translation>
    </message>
    <message>
        <source>Αρχεία CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
</context>
<context>
    <name>SafeFileText</name>
    <message>
        <source>δεν είναι κανονικό αρχείο</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>είναι φάκελος</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο</source>
        <translation>there is not enough free space on the disk</translation>
    </message>
</context>
<context>
    <name>TBenchKeeper</name>
    <message>
        <source>Πάγκοι Κέμρα (*.kemra)</source>
        <translation>Κέμρα benches (*.kemra)</translation>
    </message>
    <message>
        <source>Αποθήκευση πάγκου</source>
        <translation>Save the bench</translation>
    </message>
    <message>
        <source>Άνοιγμα πάγκου</source>
        <translation>Open a bench</translation>
    </message>
    <message>
        <source>Ο πάγκος της προηγούμενης φοράς δεν επανήλθε.</source>
        <translation>The bench from last time could not be restored.</translation>
    </message>
    <message>
        <source>Η αυτόματη αποθήκευση του πάγκου απέτυχε.</source>
        <translation>The bench could not be saved automatically.</translation>
    </message>
    <message>
        <source>Ο πάγκος δεν άνοιξε.</source>
        <translation>The bench could not be opened.</translation>
    </message>
    <message>
        <source>Ο πάγκος δεν αποθηκεύτηκε.</source>
        <translation>The bench could not be saved.</translation>
    </message>
    <message>
        <source>%1 — Κέμρα</source>
        <translation>%1 — Κέμρα</translation>
    </message>
    <message>
        <source>πάγκος</source>
        <translation>bench</translation>
    </message>
    <message>
        <source>Η Κέμρα είναι ήδη ανοιχτή σε πολλά παράθυρα με τον ίδιο φάκελο: αυτό το παράθυρο δεν αποθηκεύει αυτόματα τον πάγκο του.</source>
        <translation>Κέμρα is already open in many windows on the same folder: this window does not save its bench automatically.</translation>
    </message>
    <message>
        <source>Η Κέμρα είναι ήδη ανοιχτή σε άλλο παράθυρο. Αυτό το παράθυρο αποθηκεύει αυτόματα τον πάγκο του χωριστά, στο «%1».</source>
        <translation>Κέμρα is already open in another window. This window saves its bench automatically on its own, in “%1”.</translation>
    </message>
    <message>
        <source>Η Κέμρα δεν έκλεισε κανονικά την προηγούμενη φορά. Ο πάγκος επανήλθε όπως ήταν στην τελευταία αυτόματη αποθήκευση.</source>
        <translation>Κέμρα did not close normally last time. The bench is back as it was at the last automatic save.</translation>
    </message>
    <message>
        <source>Το αρχείο δεν μετακινείται, γι&apos; αυτό ο πάγκος δεν θα αποθηκεύεται αυτόματα.</source>
        <translation>The file cannot be moved, so the bench will not be saved automatically.</translation>
    </message>
    <message>
        <source>Το αρχείο φυλάχτηκε ως «%1».</source>
        <translation>The file was kept as “%1”.</translation>
    </message>
</context>
<context>
    <name>TCommandLineTexts</name>
    <message>
        <source>Ελέγχει τα αρχεία ασκήσεων του φακέλου, γράφει μία γραμμή για κάθε λάθος και τελειώνει με κωδικό 0 (κανένα λάθος) ή 1.</source>
        <translation>Checks the exercise files of the folder, writes one line for each mistake and ends with code 0 (no mistake) or 1.</translation>
    </message>
    <message>
        <source>Ασκήσεις χωρίς λάθη: %1, αρχεία με λάθη: %2</source>
        <translation>Exercises without mistakes: %1, files with mistakes: %2</translation>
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
        <translation>The language of the bench: %1 (without it, the system&apos;s language).</translation>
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
    <message>
        <source>Φορτώνει και τις ασκήσεις του φακέλου (δίνεται και πολλές φορές).</source>
        <translation>Loads the exercises of the folder too (may be given more than once).</translation>
    </message>
    <message>
        <source>φάκελος</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Ανοίγει την άσκηση με αυτό το όνομα αρχείου (χωρίς .json).</source>
        <translation>Opens the exercise of this file name (without .json).</translation>
    </message>
    <message>
        <source>όνομα</source>
        <translation>name</translation>
    </message>
    <message>
        <source>δεν υπάρχει φάκελος «%1»</source>
        <translation>there is no folder “%1”</translation>
    </message>
    <message>
        <source>μία μόνο άσκηση ανοίγει στην αρχή</source>
        <translation>only one exercise opens at start</translation>
    </message>
    <message>
        <source>Χρήση: kemra [επιλογές] [αρχείο.kemra]</source>
        <translation>Usage: kemra [options] [file.kemra]</translation>
    </message>
    <message>
        <source>Ξεκινά με άδειο πάγκο, όχι με τον πάγκο της προηγούμενης φοράς.</source>
        <translation>Starts with an empty bench, not the one from last time.</translation>
    </message>
</context>
<context>
    <name>TGlass250ml</name>
    <message>
        <source>Καταγραφή στο τετράδιο</source>
        <translation>Record in the notebook</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Βοήθεια — Κέμρα</source>
        <translation>Help — Κέμρα</translation>
    </message>
    <message>
        <source>Οδηγός</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Σχετικά</source>
        <translation>About</translation>
    </message>
    <message>
        <source>el</source>
        <extracomment>The code of this translation&apos;s language (el, en): picks the user guide in that language.</extracomment>
        <translation>en</translation>
    </message>
    <message>
        <source>Κέμρα %1</source>
        <translation>Κέμρα %1</translation>
    </message>
    <message>
        <source>Εικονικός πάγκος χημείας για μαθητές: μείγματα νερού, οινοπνεύματος, αλατιού και ζάχαρης, με ζυγό και πυκνόμετρο.</source>
        <translation>A virtual chemistry bench for school students: mixtures of water, ethanol, salt and sugar, with a balance and a concentration meter.</translation>
    </message>
    <message>
        <source>Άδεια: GNU General Public License, έκδοση 3 ή (κατ&apos; επιλογή σας) νεότερη (GPL-3.0-or-later). Το πρόγραμμα διανέμεται χωρίς καμία εγγύηση.</source>
        <translation>Licence: GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). The program comes with no warranty.</translation>
    </message>
    <message>
        <source>Ευχαριστίες</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Γραμματοσειρά DejaVu Sans (κείμενα): Bitstream Vera και DejaVu, άδεια Bitstream Vera.</source>
        <translation>DejaVu Sans font (texts): Bitstream Vera and DejaVu, Bitstream Vera licence.</translation>
    </message>
    <message>
        <source>Γραμματοσειρά Liberation Sans (οθόνες οργάνων): Red Hat, άδεια GPL-2 με την εξαίρεση για γραμματοσειρές.</source>
        <translation>Liberation Sans font (instrument displays): Red Hat, GPL-2 with the font exception.</translation>
    </message>
    <message>
        <source>Οι ήχοι του αδειάσματος και οι εικόνες: φτιαγμένοι από τα εργαλεία της ίδιας της Κέμρα, με την ίδια άδεια.</source>
        <translation>The pouring sounds and the pictures: made by Κέμρα&apos;s own tools, under the same licence.</translation>
    </message>
    <message>
        <source>Qt 6 (The Qt Company και συνεισφέροντες), άδεια LGPL-3.</source>
        <translation>Qt 6 (The Qt Company and contributors), LGPL-3 licence.</translation>
    </message>
    <message>
        <source>Δείξε ξανά τις υποδείξεις</source>
        <translation>Show the hints again</translation>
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
        <source>Ζάχαρη</source>
        <translation>Sugar</translation>
    </message>
    <message>
        <source>Αλάτι</source>
        <translation>Salt</translation>
    </message>
    <message>
        <source>Βοήθεια (F1)</source>
        <translation>Help (F1)</translation>
    </message>
    <message>
        <source>Πάγκος</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>Αδειάζει όλο τον πάγκο (Ctrl+Shift+Delete)</source>
        <translation>Clears the whole bench (Ctrl+Shift+Delete)</translation>
    </message>
    <message>
        <source>Ανοίγει το μενού των υλικών (Ctrl+M)</source>
        <translation>Opens the materials menu (Ctrl+M)</translation>
    </message>
    <message>
        <source>Ασκήσεις (Ctrl+E)</source>
        <translation>Exercises (Ctrl+E)</translation>
    </message>
    <message>
        <source>Δεν υπάρχει άσκηση με το όνομα «%1».</source>
        <translation>There is no exercise named “%1”.</translation>
    </message>
    <message>
        <source>Ανοίγει το παράθυρο των ασκήσεων (Ctrl+E)</source>
        <translation>Opens the exercises window (Ctrl+E)</translation>
    </message>
    <message>
        <source>Άνοιγμα πάγκου (Ctrl+O)</source>
        <translation>Open a bench (Ctrl+O)</translation>
    </message>
    <message>
        <source>Αποθήκευση πάγκου (Ctrl+S)</source>
        <translation>Save the bench (Ctrl+S)</translation>
    </message>
    <message>
        <source>Αποθήκευση πάγκου ως… (Ctrl+Shift+S)</source>
        <translation>Save the bench as… (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Αναίρεση (Ctrl+Z)</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Επανάληψη (Ctrl+Shift+Z)</source>
        <translation>Redo (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Ο πάγκος δεν χωρά άλλα αντικείμενα (το πολύ %1). Πετάξτε κάποια στον κάδο ή καθαρίστε τον πάγκο.</source>
        <translation>The bench holds no more items (%1 at most). Throw some into the bin or clean the bench.</translation>
    </message>
    <message>
        <source>Ανοίγει το τετράδιο με τις μετρήσεις (Ctrl+L)· Ctrl+R καταγράφει τώρα</source>
        <translation>Opens the notebook of measurements (Ctrl+L); Ctrl+R records now</translation>
    </message>
    <message>
        <source>Τετράδιο εργαστηρίου (Ctrl+L)</source>
        <translation>Lab notebook (Ctrl+L)</translation>
    </message>
    <message>
        <source>Αιθανόλη</source>
        <translation>Ethanol</translation>
    </message>
    <message>
        <source>Μεγέθυνση του πάγκου (Ctrl++, Ctrl+−, Ctrl+0)</source>
        <translation>Zoom the bench (Ctrl++, Ctrl+−, Ctrl+0)</translation>
    </message>
    <message>
        <source>Μεγέθυνση</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Σμίκρυνση</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Κανονικό μέγεθος</source>
        <translation>Usual size</translation>
    </message>
    <message>
        <source>Μεγέθυνση του πάγκου</source>
        <translation>Zoom the bench</translation>
    </message>
    <message>
        <source>Ο πάγκος σε μεγέθυνση %1</source>
        <translation>The bench zoomed to %1</translation>
    </message>
</context>
<context>
    <name>TReagentContainer</name>
    <message>
        <source>Νερό</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Χλωριούχο νάτριο (αλάτι)</source>
        <translation>Sodium chloride (salt)</translation>
    </message>
    <message>
        <source>Ζάχαρη</source>
        <translation>Sugar</translation>
    </message>
    <message>
        <source>Αιθανόλη</source>
        <translation>Ethanol</translation>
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
