// SPDX-License-Identifier: GPL-3.0-or-later
// The substance catalogue (resources/substances.json, docs/adding-a-substance.md): read and
// checked whole, then written out as the constants the model compiles in. The build runs this
// reader, so a catalogue with a fault stops the build with a message naming the field; the
// program itself never reads the file.
//
// Qt Core only, and no model header: the model's constants are made from what this reads.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

// A number as the catalogue writes it: its value, for checking, and its shortest decimal text,
// which becomes the model's constant so that 0.79 is the nearest long double to 0.79, not the
// nearest double widened.
struct CatalogueNumber {
    double value = 0;
    QString text;
};

struct CataloguePoint {
    CatalogueNumber celsius, grams;
};

struct SubstanceEntry {
    QString id, nameEl, nameEn, formula;
    QString phase;  // "liquid" or "solid"
    CatalogueNumber density, molarMass;
    std::vector<CataloguePoint> inWater, inEthanol;
    quint32 solidColour = 0xFFFFFF, solutionColour = 0xFFFFFF;  // 0x00BBGGRR
    CatalogueNumber absorbance;
    QString container;  // "bottle" or "box"
    QString hint, sound;
    QMap<QString, QString> source;  // figure -> key of the catalogue's sources
};

struct SubstanceCatalogueFile {
    QMap<QString, QString> sources;
    std::vector<SubstanceEntry> substances;
};

struct SubstanceFileProblem {
    QString field;  // "substances[3].density"; empty for the file as a whole
    QString message;
    QString Text() const;
};

inline constexpr int MaxSolubilityPoints = 16;  // the model's SolubilityCurve::MaxPoints

std::variant<SubstanceCatalogueFile, SubstanceFileProblem> ParseSubstances(const QByteArray& json);

// The model's SubstanceTable.h for a checked catalogue.
QString SubstanceTableSource(const SubstanceCatalogueFile& catalogue);
