// SPDX-License-Identifier: GPL-3.0-or-later
// The words on the labels, per language. A new language adds its line here, with the names a
// school laboratory's bottles carry and its own decimal separator.
#include "Pictures.h"

namespace pics {

const std::vector<LabelWords>& LabelLanguages() {
    static const std::vector<LabelWords> languages{
        {"el", "Νερό", "Αιθανόλη", "NaCl", "Ζάχαρη", "d = 0,01 g"},
        {"en", "Water", "Ethanol", "NaCl", "Sugar", "d = 0.01 g"},
    };
    return languages;
}

const std::vector<FurtherBox>& FurtherBoxes() {
    static const std::vector<FurtherBox> boxes{
        {"POTASSIUMNITRATEBOX", QColor(0xe0, 0x7b, 0x22), {"KNO₃", "KNO₃"}},
        {"COPPERSULFATEBOX", QColor(0x2f, 0x74, 0xd0), {"CuSO₄", "CuSO₄"}},
        {"POTASSIUMPERMANGANATEBOX", QColor(0xa0, 0x1c, 0x6c), {"KMnO₄", "KMnO₄"}},
    };
    return boxes;
}

}  // namespace pics
