// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchFileError.h"

// Turns a problem code with its two texts into one translated sentence for the user. The switch
// picks the sentence, and `where` and `detail` fill its placeholders; what they hold depends on
// the problem, so code that reports an error must fill the ones its sentence uses. File problems
// put the path in `where`, while field problems put the JSON path there. None gives an empty
// string.
QString BenchFileError::Message() const {
    switch (problem) {
        case BenchProblem::None:
            return {};
        case BenchProblem::Unreadable:
            // Both texts go in through one arg() call, which replaces the placeholders in a single
            // pass. With two chained calls, a path that itself contains %2 would take the reason
            // in its place.
            return BenchFileText::tr("Το αρχείο «%1» δεν διαβάζεται: %2.").arg(where, detail);
        case BenchProblem::Unwritable:
            return BenchFileText::tr("Το αρχείο «%1» δεν γράφτηκε: %2.").arg(where, detail);
        case BenchProblem::TooLarge:
            return BenchFileText::tr("Το αρχείο «%1» είναι πολύ μεγάλο για αρχείο πάγκου (%2).")
                .arg(where, detail);
        case BenchProblem::NotJson:
            // Only `detail` is shown: the parser works on text and knows no file name, so `where`
            // is empty for this problem.
            return BenchFileText::tr("Το αρχείο δεν είναι έγκυρο JSON: %1.").arg(detail);
        case BenchProblem::NotBenchFile:
            return BenchFileText::tr("Το αρχείο δεν είναι αρχείο πάγκου της Κέμρα.");
        case BenchProblem::NewerVersion:
            return BenchFileText::tr(
                       "Το αρχείο είναι γραμμένο από νεότερη έκδοση της Κέμρα (μορφή %1).")
                .arg(detail);
        case BenchProblem::MissingField:
            return BenchFileText::tr("Λείπει το πεδίο «%1».").arg(where);
        case BenchProblem::WrongType:
            return BenchFileText::tr("Το πεδίο «%1» πρέπει να είναι %2.").arg(where, detail);
        case BenchProblem::NotFinite:
            return BenchFileText::tr("Το πεδίο «%1» δεν έχει πεπερασμένη αριθμητική τιμή.")
                .arg(where);
        case BenchProblem::Negative:
            return BenchFileText::tr("Το πεδίο «%1» έχει αρνητική τιμή (%2).").arg(where, detail);
        case BenchProblem::OutOfRange:
            return BenchFileText::tr("Το πεδίο «%1» είναι εκτός ορίων: %2.").arg(where, detail);
        case BenchProblem::UnknownValue:
            return BenchFileText::tr("Το πεδίο «%1» έχει άγνωστη τιμή (%2).").arg(where, detail);
        case BenchProblem::TooManyItems:
            return BenchFileText::tr("Το αρχείο έχει πάρα πολλά αντικείμενα (%1).").arg(detail);
        case BenchProblem::DuplicateId:
            // The arguments are swapped here: the sentence names the id (`detail`) first and the
            // field (`where`) second.
            return BenchFileText::tr(
                       "Δύο αντικείμενα έχουν τον ίδιο αριθμό ταυτότητας (%1, στο «%2»).")
                .arg(detail, where);
        case BenchProblem::NotOneBin:
            return BenchFileText::tr(
                       "Ο πάγκος πρέπει να έχει ακριβώς έναν κάδο απορριμμάτων (έχει %1).")
                .arg(detail);
        case BenchProblem::MissingItem:
            return BenchFileText::tr(
                       "Το πεδίο «%1» αναφέρεται στο αντικείμενο %2, που δεν υπάρχει στο αρχείο.")
                .arg(where, detail);
        case BenchProblem::ImpossiblePair:
            return BenchFileText::
                tr("Το πεδίο «%1» συνδέει αντικείμενα με τρόπο που δεν γίνεται στον πάγκο (%2).")
                    .arg(where, detail);
        case BenchProblem::Inconsistent:
            return BenchFileText::tr("Το αντικείμενο «%1» δεν μπορεί να είναι έτσι: %2.")
                .arg(where, detail);
    }
    // The switch has no default, so a compiler can warn about an enumerator left without a
    // sentence. This return serves only a value outside the enumeration.
    return {};
}
