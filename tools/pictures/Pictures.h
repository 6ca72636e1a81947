// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the program shows, drawn from code so each one can be redrawn
// at will. Names are the resource names (upper case, without ".png").
#pragma once

#include <QImage>
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

namespace pics {

struct Picture {
    QString name;
    QImage image;
};

// The words printed on the labels, in one language. A language whose words differ gets its own
// copies of the pictures that carry them; the program falls back to the Greek ones.
struct LabelWords {
    QString language;  // ISO 639-1 code, the name of the pictures' folder
    QString water, ethanol, salt, sugar;
    QString resolution;  // the balance's readability, in the language's way of writing numbers
};
// Greek, the program's own language, first.
const std::vector<LabelWords>& LabelLanguages();

// A box of the substance catalogue beyond the bench's first four: its pictures' name (its item
// kind in upper case, "POTASSIUMNITRATEBOX"), the colour of its lid, and its label in each
// language, in the order of LabelLanguages.
struct FurtherBox {
    QString name;
    QColor lid;
    QStringList labels;
};
const std::vector<FurtherBox>& FurtherBoxes();

std::vector<Picture> VesselPictures();                             // beaker and cylinder
std::vector<Picture> ContainerPictures(const LabelWords& words);   // bottles and boxes
std::vector<Picture> InstrumentPictures(const LabelWords& words);  // balance, meter, rod, bin
std::vector<Picture> HeatInstrumentPictures();                     // hot plate, thermometer
std::vector<Picture> GlyphPictures();  // tool strip, menu and the application icon

}  // namespace pics
