// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a checked catalogue as the model's constants.
#include <QStringList>

#include "SubstanceFile.h"

namespace {

// A C++ string literal; the reader has refused control characters already.
QString Quoted(const QString& text) {
    // Backslashes are doubled before quotes are escaped; the other way round, the backslash put
    // before a quote would be doubled too and the literal would end early. So a"b becomes "a\"b".
    QString escaped = text;
    escaped.replace('\\', QStringLiteral("\\\\")).replace('"', QStringLiteral("\\\""));
    return '"' + escaped + '"';
}

QString Real(const CatalogueNumber& number) {
    // Pastes the decimal text, not the parsed double, so the compiler itself reads 0.79L as a long
    // double.
    return number.text + 'L';
}

QString Colour(quint32 colour) {
    // Pads to six hex digits. toUpper also turns the prefix into 0X, so the last replace puts the
    // small x back: 0xff80 goes from 0x00ff80 through 0X00FF80 to 0x00FF80.
    return QStringLiteral("0x%1").arg(colour, 6, 16, QLatin1Char('0')).toUpper().replace("0X", "0x");
}

QString Curve(const std::vector<CataloguePoint>& points) {
    if (points.empty()) return QStringLiteral("{}");
    QStringList pairs;
    for (const CataloguePoint& point : points)
        pairs << QStringLiteral("SolubilityPoint{%1, %2}").arg(Real(point.celsius), Real(point.grams));
    // Points first, then how many there are: two points give {{{P, P}}, 2}, the doubled inner
    // braces being those of an array within the curve.
    return QStringLiteral("{{{%1}}, %2}").arg(pairs.join(", ")).arg(points.size());
}

// The id in the words code uses: "potassium_nitrate" gives "PotassiumNitrate".
QString CamelCase(const QString& id) {
    QString camel;
    bool upper = true;
    for (const QChar c : id) {
        // An underscore is dropped and only marks the next character as a capital; upper starts
        // true, so the first letter is one as well.
        if (c == '_') {
            upper = true;
            continue;
        }
        camel += upper ? c.toUpper() : c;
        upper = false;
    }
    return camel;
}

// The item kind of the bottle or box it comes in: "SaltBox".
QString KindName(const SubstanceEntry& s) {
    return CamelCase(s.id) + (s.container == "bottle" ? "Bottle" : "Box");
}

// The same as bench files write it: "saltBox".
QString KindFileName(const SubstanceEntry& s) {
    QString name = KindName(s);
    // The name ends in Bottle or Box, so there is a first character even for an empty id.
    name[0] = name[0].toLower();
    return name;
}

QString Record(const SubstanceEntry& s) {
    const QString phase = s.phase == "liquid" ? "SubstancePhase::Liquid" : "SubstancePhase::Solid";
    const QString container = s.container == "bottle" ? "ContainerShape::Bottle" : "ContainerShape::Box";
    // Values are written by position, without member names, so this order must be that of the
    // model's Substance. The last four are worked out here from the id, container and names, not
    // read from the catalogue.
    QStringList fields{Quoted(s.id),
                       Quoted(s.nameEl),
                       Quoted(s.nameEn),
                       Quoted(s.formula),
                       phase,
                       Real(s.density),
                       Real(s.molarMass),
                       Curve(s.inWater),
                       Curve(s.inEthanol),
                       QStringLiteral("{%1, %2, %3}")
                           .arg(Colour(s.solidColour), Colour(s.solutionColour), Real(s.absorbance)),
                       container,
                       Quoted(s.hint),
                       Quoted(s.sound),
                       Quoted(KindName(s)),
                       Quoted(KindFileName(s)),
                       Quoted(s.nameEl.toLower()),
                       Quoted(s.nameEn.toLower())};
    // The joined fields go in by a single arg call, so a % in a hint is not taken for a place
    // marker.
    return QStringLiteral("    {%1},\n").arg(fields.join(",\n     "));
}

}  // namespace

QString SubstanceTableSource(const SubstanceCatalogueFile& catalogue) {
    QString source = QStringLiteral(
        "// Made at build time from resources/substances.json; edit that file, not this one.\n"
        "#pragma once\n\n"
        "inline constexpr std::array<Substance, %1> kSubstances{{\n")
                         .arg(catalogue.substances.size());
    for (const SubstanceEntry& entry : catalogue.substances) source += Record(entry);
    source += QStringLiteral("}};\n\n");
    // The bottles and boxes as item kinds, in the catalogue's order: X(kind, record's index).
    source += QStringLiteral("#define KEMRA_CONTAINER_KINDS(X)");
    // The backslash and line break come before each entry, not after it, so the last entry carries
    // no continuation and the newline below ends the macro.
    for (std::size_t i = 0; i < catalogue.substances.size(); ++i)
        source += QStringLiteral(" \\\n    X(%1, %2)").arg(KindName(catalogue.substances[i])).arg(i);
    source += '\n';
    return source;
}
