// SPDX-License-Identifier: GPL-3.0-or-later
#include "SubstanceFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace {

// The first fault found; reading stops there.
struct Fault {
    // The field is a dotted path such as substances[2].density; it is empty when the fault
    // concerns the whole document.
    QString field, message;
};

// The empty path is the root object, whose fields are named without a leading dot.
QString Join(const QString& path, const QString& key) {
    return path.isEmpty() ? key : path + '.' + key;
}

QString Item(const QString& path, qsizetype index) {
    return QStringLiteral("%1[%2]").arg(path).arg(index + 1);  // counted from 1, as people do
}

// Checks the type, then unknown keys, then missing ones. A misspelt required key is therefore
// reported under the name the writer typed, not as missing. A key in known but not in required is
// optional.
QJsonObject ObjectAt(const QJsonValue& value, const QString& path, const QStringList& known,
                     const QStringList& required = {}) {
    if (!value.isObject()) throw Fault{path, QStringLiteral("an object is expected")};
    const QJsonObject object = value.toObject();
    for (const QString& key : object.keys())
        if (!known.contains(key)) throw Fault{Join(path, key), QStringLiteral("unknown field")};
    for (const QString& key : required)
        if (!object.contains(key)) throw Fault{Join(path, key), QStringLiteral("missing")};
    return object;
}

// Trimming serves only the blank test; the text is returned with its outer spaces intact. An
// absent field reads as an undefined value, which fails isString().
QString StringAt(const QJsonValue& value, const QString& path) {
    const QString text = value.toString();
    if (!value.isString() || text.trimmed().isEmpty())
        throw Fault{path, QStringLiteral("a text is expected")};
    // This refuses tabs and line breaks too, so every text taken from the file is a single line.
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            throw Fault{path, QStringLiteral("control characters are not allowed")};
    return text;
}

QString OneOf(const QJsonValue& value, const QString& path, const QStringList& words) {
    const QString word = StringAt(value, path);
    if (!words.contains(word))
        throw Fault{path, QStringLiteral("one of %1 is expected").arg(words.join(", "))};
    return word;
}

// A finite number in [low, high], kept with its shortest decimal text.
CatalogueNumber NumberAt(const QJsonValue& value, const QString& path, double low, double high) {
    // A number written in quotes is a JSON string and is refused here, not converted.
    if (!value.isDouble()) throw Fault{path, QStringLiteral("a number is expected")};
    const double x = value.toDouble();
    if (!std::isfinite(x) || x < low || x > high)
        throw Fault{path, QStringLiteral("a number from %1 to %2 is expected").arg(low).arg(high)};
    // The text is made from the parsed double, not copied from the file: 1.50 is kept as "1.5".
    return {x, QString::number(x, 'g', QLocale::FloatingPointShortest)};
}

quint32 ColourAt(const QJsonValue& value, const QString& path) {
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString text = StringAt(value, path);
    // The match guarantees six hex digits after the #, so the conversion below needs no success
    // flag. For #1E90FF, rgb is 0x1E90FF and the swapped result 0xFF901E.
    if (!hex.match(text).hasMatch()) throw Fault{path, QStringLiteral("a colour like #1E90FF")};
    const quint32 rgb = text.mid(1).toUInt(nullptr, 16);
    // The bench keeps colours as 0x00BBGGRR.
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

std::vector<CataloguePoint> CurveAt(const QJsonValue& value, const QString& path) {
    if (!value.isArray() || value.toArray().isEmpty())
        throw Fault{path, QStringLiteral("a list of [°C, grams] pairs is expected")};
    const QJsonArray points = value.toArray();
    // The size is checked before any point is read, so an overlong list is refused whole.
    if (points.size() > MaxSolubilityPoints)
        throw Fault{path, QStringLiteral("at most %1 points").arg(MaxSolubilityPoints)};
    std::vector<CataloguePoint> curve;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QString at = Item(path, i);
        // toArray() gives an empty array for anything that is not one, so reading it before the
        // check below is harmless.
        const QJsonArray pair = points[i].toArray();
        if (!points[i].isArray() || pair.size() != 2)
            throw Fault{at, QStringLiteral("a pair [°C, grams] is expected")};
        CataloguePoint point{NumberAt(pair[0], at, -50, 200), NumberAt(pair[1], at, 0, 1000)};
        // The rise must be strict: [20, 36] followed by [20, 37] is refused, so no temperature has
        // two values. A curve of a single point passes.
        if (!curve.empty() && point.celsius.value <= curve.back().celsius.value)
            throw Fault{at, QStringLiteral("temperatures must rise from point to point")};
        curve.push_back(point);
    }
    return curve;
}

// Either solvent may be absent, which leaves its curve empty. CurveAt refuses an empty list, so an
// empty curve in the entry means the solvent was not given; ReadSources relies on that.
void ReadSolubility(const QJsonValue& value, const QString& path, SubstanceEntry& entry) {
    const QJsonObject solubility = ObjectAt(value, path, {"water", "ethanol"});
    if (solubility.contains("water")) entry.inWater = CurveAt(solubility["water"], Join(path, "water"));
    if (solubility.contains("ethanol"))
        entry.inEthanol = CurveAt(solubility["ethanol"], Join(path, "ethanol"));
}

void ReadColour(const QJsonValue& value, const QString& path, SubstanceEntry& entry) {
    const QJsonObject colour =
        ObjectAt(value, path, {"solid", "solution", "absorbance"}, {"solid", "solution", "absorbance"});
    entry.solidColour = ColourAt(colour["solid"], Join(path, "solid"));
    entry.solutionColour = ColourAt(colour["solution"], Join(path, "solution"));
    entry.absorbance = NumberAt(colour["absorbance"], Join(path, "absorbance"), 0, 100);
}

// Every figure the record gives names where it comes from, among the catalogue's sources.
void ReadSources(const QJsonValue& value, const QString& path, const QStringList& keys,
                 SubstanceEntry& entry) {
    // The same list serves as both known and required keys, so the source object must name exactly
    // these figures. A record without a solubility curve that still cites a source for solubility
    // fails with "unknown field".
    QStringList figures{"density", "molarMass"};
    if (!entry.inWater.empty() || !entry.inEthanol.empty()) figures << "solubility";
    const QJsonObject source = ObjectAt(value, path, figures, figures);
    for (const QString& figure : figures) {
        const QString at = Join(path, figure);
        // The value must be one of the keys of the catalogue's sources object, not a free
        // description.
        entry.source[figure] = OneOf(source[figure], at, keys);
    }
}

const QStringList kRecordKeys{"id",    "name",     "formula",   "phase",     "density",
                              "molarMass", "solubility", "colour", "container", "hint",
                              "sound", "source",   "note"};
// These are the keys of kRecordKeys without solubility and note, the two a record may omit. A new
// mandatory field has to go in both lists, or ObjectAt rejects it as unknown.
const QStringList kRequired{"id",     "name",      "formula", "phase", "density", "molarMass",
                            "colour", "container", "hint",    "sound", "source"};

// Reads one record field by field, throwing at the first fault. The order matters in places: phase
// is needed to judge solubility and container, and the solubility curves must be in the entry
// before ReadSources decides which figures need a source.
SubstanceEntry RecordAt(const QJsonValue& value, const QString& path, const QStringList& sources) {
    static const QRegularExpression idPattern(QStringLiteral("^[a-z][a-z0-9_]*$"));
    static const QRegularExpression soundPattern(QStringLiteral("^[a-z0-9_]+\\.wav$"));
    const QJsonObject record = ObjectAt(value, path, kRecordKeys, kRequired);
    SubstanceEntry entry;
    entry.id = StringAt(record["id"], Join(path, "id"));
    if (!idPattern.match(entry.id).hasMatch())
        throw Fault{Join(path, "id"), QStringLiteral("small Latin letters, digits and _ only")};
    const QString namePath = Join(path, "name");
    const QJsonObject name = ObjectAt(record["name"], namePath, {"el", "en"}, {"el", "en"});
    entry.nameEl = StringAt(name["el"], Join(namePath, "el"));
    entry.nameEn = StringAt(name["en"], Join(namePath, "en"));
    entry.formula = StringAt(record["formula"], Join(path, "formula"));
    entry.phase = OneOf(record["phase"], Join(path, "phase"), {"liquid", "solid"});
    entry.density = NumberAt(record["density"], Join(path, "density"), 0.01, 25);
    entry.molarMass = NumberAt(record["molarMass"], Join(path, "molarMass"), 1, 5000);
    if (record.contains("solubility")) {
        // Even an empty solubility object is refused for a liquid, because the key's presence is
        // what counts.
        if (entry.phase != "solid")
            throw Fault{Join(path, "solubility"), QStringLiteral("only a solid dissolves")};
        ReadSolubility(record["solubility"], Join(path, "solubility"), entry);
    }
    ReadColour(record["colour"], Join(path, "colour"), entry);
    entry.container = OneOf(record["container"], Join(path, "container"), {"bottle", "box"});
    // A bottle pours liquid and a box pours solid: the bench's pours know no other way.
    if ((entry.container == "bottle") != (entry.phase == "liquid"))
        throw Fault{Join(path, "container"),
                    QStringLiteral("a liquid comes in a bottle and a solid in a box")};
    entry.hint = StringAt(record["hint"], Join(path, "hint"));
    entry.sound = StringAt(record["sound"], Join(path, "sound"));
    if (!soundPattern.match(entry.sound).hasMatch())
        throw Fault{Join(path, "sound"), QStringLiteral("a .wav file name is expected")};
    ReadSources(record["source"], Join(path, "source"), sources, entry);
    // The note is checked like any other text, but its value is not kept in the entry.
    if (record.contains("note")) StringAt(record["note"], Join(path, "note"));
    return entry;
}

SubstanceCatalogueFile CatalogueAt(const QJsonObject& root) {
    SubstanceCatalogueFile catalogue;
    // Source keys are free names, so the object's own keys are passed as the known ones and
    // ObjectAt checks only that it is an object. If it is not, toObject() yields no keys and
    // ObjectAt throws.
    const QJsonObject sources = ObjectAt(root["sources"], "sources", root["sources"].toObject().keys());
    if (sources.isEmpty()) throw Fault{"sources", QStringLiteral("at least one source")};
    for (const QString& key : sources.keys())
        catalogue.sources[key] = StringAt(sources[key], Join("sources", key));
    const QJsonArray records = root["substances"].toArray();
    if (!root["substances"].isArray() || records.isEmpty())
        throw Fault{"substances", QStringLiteral("a list of substances is expected")};
    QSet<QString> ids;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QString path = Item("substances", i);
        // The whole record is read before its id is compared with earlier ones, so a fault inside
        // a repeated record is reported ahead of the repetition.
        SubstanceEntry entry = RecordAt(records[i], path, sources.keys());
        if (ids.contains(entry.id))
            throw Fault{Join(path, "id"), QStringLiteral("\"%1\" is already taken").arg(entry.id)};
        ids.insert(entry.id);
        // The entry is moved from here, so its id has to be inserted in the set first.
        catalogue.substances.push_back(std::move(entry));
    }
    return catalogue;
}

}  // namespace

QString SubstanceFileProblem::Text() const {
    return field.isEmpty() ? message : field + ": " + message;
}

// Returns either the complete catalogue or a single problem, never a partial catalogue. Broken
// JSON and a root that is not an object are returned directly with an empty field; later faults
// arrive as Fault exceptions, which are caught here and do not reach the caller.
std::variant<SubstanceCatalogueFile, SubstanceFileProblem> ParseSubstances(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return SubstanceFileProblem{{}, QStringLiteral("not JSON: %1 at character %2")
                                            .arg(error.errorString())
                                            .arg(error.offset)};
    if (!document.isObject())
        return SubstanceFileProblem{{}, QStringLiteral("an object is expected")};
    try {
        // The "about" key is accepted but its value is neither checked nor kept. ObjectAt ensures
        // both other keys exist; CatalogueAt then checks their types.
        const QJsonObject root =
            ObjectAt(document.object(), {}, {"about", "sources", "substances"}, {"sources", "substances"});
        return CatalogueAt(root);
    } catch (const Fault& fault) {
        return SubstanceFileProblem{fault.field, fault.message};
    }
}
