// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a bench field by field. Each field is checked for presence, type and range as it is read;
// the first problem ends the reading with the field's path, and the rules between items are
// checked once every item is in.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cmath>
#include <limits>

#include "BenchJson.h"
#include "Heat.h"
#include "RealText.h"
#include "SafeFile.h"

namespace {

// Positions may lie this far on either side of the corner, and the scroll goes up to twice as far.
// Their sum stays within 300000, far inside an int.
constexpr int MaxPosition = 100000;  // px from the bench's corner
constexpr int MaxId = BenchModel::MaxId;
// Limits the decoded picture, not its base64 text, which is about a third longer.
constexpr qsizetype MaxPictureBytes = 256 * 1024;

// Thrown by Fail from any depth of the readers and caught in BenchFromJson, which returns the
// error inside. It must not leave this file, as callers expect a BenchOrError.
struct Failure {
    BenchFileError error;
};

// Never returns, so code after a call may rely on the check having passed, and a function such as
// OneOf can end with it without returning a value.
[[noreturn]] void Fail(BenchProblem problem, const QString& where, const QString& detail = {}) {
    throw Failure{{problem, where, detail}};
}

QString Number(Real value) {
    return QString::fromStdString(RealToText(value));
}

// An integer as one, never as "1e+06"; a number far past every bound is shortened.
QString Whole(double value) {
    return safe_file::Shortened(QString::number(value, 'f', 0));
}

// A text from the file, as much of it as a message can show.
QString Quoted(const std::string& text) {
    return safe_file::Shortened(QString::fromStdString(text));
}

// One JSON object being read, with its path for messages.
class Fields {
public:
    // Keeps its own copy of the object, so a Fields made from a temporary toObject() stays valid.
    // An empty path marks the root.
    Fields(const QJsonObject& object, QString path) : o_(object), path_(std::move(path)) {}

    // Joins the key to the path with a dot, except at the root: "contents" inside "items[2]" gives
    // "items[2].contents", while "items" at the root stays "items".
    QString Path(const char* key) const {
        return path_.isEmpty() ? QString::fromLatin1(key) : path_ + '.' + QLatin1String(key);
    }

    bool Has(const char* key) const { return o_.contains(QLatin1String(key)); }

    // Only an absent key is a missing field. A null passes through, because Ref and Figure give it
    // a meaning; the other readers then refuse it as a wrong type.
    QJsonValue Get(const char* key) const {
        const QJsonValue value = o_.value(QLatin1String(key));
        if (value.isUndefined()) Fail(BenchProblem::MissingField, Path(key));
        return value;
    }

    // The child carries the longer path, so problems found inside it name the full way from the
    // root.
    Fields Object(const char* key) const {
        const QJsonValue value = Get(key);
        if (!value.isObject())
            Fail(BenchProblem::WrongType, Path(key), BenchFileText::tr("αντικείμενο JSON"));
        return Fields(value.toObject(), Path(key));
    }

    QJsonArray Array(const char* key) const {
        const QJsonValue value = Get(key);
        if (!value.isArray()) Fail(BenchProblem::WrongType, Path(key), BenchFileText::tr("λίστα"));
        return value.toArray();
    }

    bool Bool(const char* key) const {
        const QJsonValue value = Get(key);
        if (!value.isBool())
            Fail(BenchProblem::WrongType, Path(key), BenchFileText::tr("true ή false"));
        return value.toBool();
    }

    std::string Text(const char* key) const {
        const QJsonValue value = Get(key);
        if (!value.isString())
            Fail(BenchProblem::WrongType, Path(key), BenchFileText::tr("κείμενο"));
        return value.toString().toStdString();
    }

    int Int(const char* key, int low, int high) const {
        return IntOf(Get(key), Path(key), low, high);
    }

    // An id, or 0 for null (no engagement).
    int Ref(const char* key) const {
        // Null is the only way to write no engagement: a written 0 falls below the lowest id, 1,
        // and is refused. Whether an item has this id cannot be known yet, so CheckBench looks at
        // that later.
        const QJsonValue value = Get(key);
        return value.isNull() ? 0 : IntOf(value, Path(key), 1, MaxId);
    }

    // A quantity: text that reads back exactly, or a plain JSON number for a hand-written file.
    Real Quantity(const char* key, Real high) const {
        const QJsonValue value = Get(key);
        Real x = 0;
        if (value.isDouble()) {
            x = value.toDouble();
        } else if (value.isString()) {
            const std::optional<Real> read = TextToReal(value.toString().toStdString());
            if (!read) Fail(BenchProblem::WrongType, Path(key), BenchFileText::tr("αριθμός"));
            x = *read;
        } else {
            Fail(BenchProblem::WrongType, Path(key), BenchFileText::tr("αριθμός"));
        }
        // Must come before the comparisons: NaN is neither below 0 nor above `high`, so it would
        // pass both of them.
        if (!std::isfinite(x)) Fail(BenchProblem::NotFinite, Path(key));
        if (x < 0) Fail(BenchProblem::Negative, Path(key), Number(x));
        // The bound itself is allowed; only a value above it fails, and the message shows both, as
        // in "300 > 250".
        if (x > high) Fail(BenchProblem::OutOfRange, Path(key), Number(x) + " > " + Number(high));
        return x;
    }

    // A quantity, or null for a figure the bench could not know.
    std::optional<Real> Figure(const char* key, Real high) const {
        // Get still fails when the key is absent, so an unknown figure has to be written as null
        // and cannot simply be left out.
        if (Get(key).isNull()) return std::nullopt;
        return Quantity(key, high);
    }

    // Accepts a JSON number with no fraction, so 2.0 reads as 2 and 2.5 is a wrong type. Both
    // bounds are inclusive.
    static int IntOf(const QJsonValue& value, const QString& path, int low, int high) {
        if (!value.isDouble())
            Fail(BenchProblem::WrongType, path, BenchFileText::tr("ακέραιος αριθμός"));
        const double x = value.toDouble();
        if (x != std::floor(x))
            Fail(BenchProblem::WrongType, path, BenchFileText::tr("ακέραιος αριθμός"));
        // A value under the lower bound counts as negative only when it is below 0. With a lower
        // bound of 1, -3 gives Negative and 0 gives OutOfRange with "0 < 1".
        if (x < low) {
            Fail(x < 0 ? BenchProblem::Negative : BenchProblem::OutOfRange, path,
                 Whole(x) + " < " + QString::number(low));
        }
        if (x > high)
            Fail(BenchProblem::OutOfRange, path, Whole(x) + " > " + QString::number(high));
        // The conversion comes after both range checks because turning a double that does not fit
        // into an int is undefined behaviour.
        return int(x);
    }

    // Base64 text of at most MaxPictureBytes; the picture itself is judged where it is shown.
    QByteArray Picture(const char* key) const {
        const std::string text = Text(key);
        // Without the abort option Qt skips characters that are not base64 and returns whatever is
        // left, so a damaged picture would be read as a different one.
        const auto decoded = QByteArray::fromBase64Encoding(
            QByteArray::fromStdString(text), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) Fail(BenchProblem::WrongType, Path(key), BenchFileText::tr("κείμενο base64"));
        if (decoded.decoded.size() > MaxPictureBytes)
            Fail(BenchProblem::OutOfRange, Path(key), QString::number(decoded.decoded.size()));
        return decoded.decoded;
    }

    // Two integers, as [left, top].
    std::pair<int, int> Pair(const char* key, int low, int high) const {
        // The length is settled before the elements are read, so a list of one or three integers
        // is refused as a whole. A bad element is named by its index, as in "position[1]".
        const QJsonArray pair = Array(key);
        if (pair.size() != 2)
            Fail(BenchProblem::WrongType, Path(key), BenchFileText::tr("λίστα δύο ακεραίων"));
        return {IntOf(pair[0], Path(key) + "[0]", low, high),
                IntOf(pair[1], Path(key) + "[1]", low, high)};
    }

private:
    QJsonObject o_;
    QString path_;
};

// The one way a stored number becomes a code, phase or mode: it must be one of `allowed`.
template <class T, std::size_t N>
T OneOf(const Fields& f, const char* key, const std::array<T, N>& allowed) {
    // The number is compared as an int and turned into T only by returning a listed value, so no
    // unlisted enumerator can arise. An unlisted 200 gives UnknownValue, while 256 already fails
    // the range as OutOfRange.
    const int value = f.Int(key, 0, 255);
    for (const T a : allowed)
        if (int(a) == value) return a;
    Fail(BenchProblem::UnknownValue, f.Path(key), QString::number(value));
}

// A version-1 file: the code names the one solid the contents may hold; amounts of a solid it
// does not name would belong to nothing.
Solutes ReadCodesSolid(const Fields& f, ContentCode code, Real capacity) {
    // Both fields are required even when the code names no solid; they must then be 0, and the
    // first that is not is reported, for instance as "0.5 > 0".
    const Real solidVolume = f.Quantity("solidVolume", capacity + PerTick::Liquid);
    const Real solidAdded = f.Quantity("solidAdded", 4 * capacity);
    const Substance* solid = SoluteOfCode(code);
    if (!solid)
        for (const auto& [field, value] :
             {std::pair{"solidVolume", solidVolume}, std::pair{"solidAdded", solidAdded}})
            if (value != 0) Fail(BenchProblem::OutOfRange, f.Path(field), Number(value) + " > 0");
    return Solutes::One(solid, solidAdded, solidVolume);
}

// A temperature, °C: nothing on the bench is colder than the room or hotter than the plate.
Real Celsius(const Fields& f, const char* key) {
    // Quantity has already refused values below 0 as Negative, so the check that follows reports
    // only those from 0 up to just under the room's temperature. Room temperature itself is
    // accepted.
    const Real celsius = f.Quantity(key, Plate::MaxCelsius);
    if (celsius < RoomTemperature)
        Fail(BenchProblem::OutOfRange, f.Path(key),
             Number(celsius) + " < " + Number(RoomTemperature));
    return celsius;
}

// Each solid by its catalogue name, once, and no more of them than a vessel holds.
Solutes ReadSolids(const Fields& f, Real capacity) {
    const QJsonArray list = f.Array("solids");
    // Counted before any entry is read: the result of Take is dereferenced below without a test,
    // so no more than Solutes::Max solids may get there.
    if (list.size() > qsizetype(Solutes::Max))
        Fail(BenchProblem::OutOfRange, f.Path("solids"),
             QString::number(list.size()) + " > " + QString::number(Solutes::Max));
    Solutes solids;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString path = f.Path("solids") + QStringLiteral("[%1]").arg(i);
        if (!list[i].isObject())
            Fail(BenchProblem::WrongType, path, BenchFileText::tr("αντικείμενο JSON"));
        const Fields s(list[i].toObject(), path);
        const std::string name = s.Text("substance");
        const Substance* solid = FindSubstance(name);
        // A name from the catalogue is not enough: a known substance in another phase, such as a
        // liquid, is refused as an unknown value too.
        if (!solid || solid->phase != SubstancePhase::Solid)
            Fail(BenchProblem::UnknownValue, s.Path("substance"), Quoted(name));
        // Looked up before Take claims a place, so a solid listed twice is an error and its
        // amounts are neither added together nor overwritten.
        if (solids.Of(*solid)) Fail(BenchProblem::DuplicateId, s.Path("substance"), Quoted(name));
        SoluteAmount& amount = *solids.Take(*solid);
        // For a capacity of 250, up to 1000 may have been added in all, but only 250 and one
        // pouring step may lie undissolved, since dissolved solid takes no room.
        amount = {solid, s.Quantity("added", 4 * capacity),
                  s.Quantity("undissolved", capacity + PerTick::Liquid)};
        // Written only since there are temperatures; a solid without the field has none.
        if (s.Has("crystals")) {
            amount.crystals = s.Quantity("crystals", capacity + PerTick::Liquid);
            // Crystals are a part of the undissolved solid, so they are held to that amount as
            // well as to the vessel's bound: 3 of crystals with 2 undissolved is refused.
            if (amount.crystals > amount.undissolved)
                Fail(BenchProblem::OutOfRange, s.Path("crystals"),
                     Number(amount.crystals) + " > " + Number(amount.undissolved));
        }
    }
    return solids;
}

// Compares the text, not the pointers, with the fixed hints. Hints built from the contents are not
// in this list; ReadContents accepts those separately, so a new fixed hint has to be added here or
// files holding it will not open.
bool KnownHint(const std::string& hint) {
    static const char* const hints[] = {
        "",
        HintTexts::Water,
        HintTexts::Ethanol,
        HintTexts::Salt,
        HintTexts::Sugar,
        HintTexts::WaterSalt,
        HintTexts::EthanolSalt,
        HintTexts::WaterEthanol,
        HintTexts::WaterSugar,
        HintTexts::EthanolSugar,
        EthanolSaltBottleHint,
    };
    for (const char* h : hints)
        if (hint == h) return true;
    return false;
}

// Reads from two levels of the file: the amounts and the look come from the nested "contents"
// object, the engagements and the pour's timer from the item itself. The order matters inside,
// since the solids depend on the code, and the hint is checked against the code, the volumes and
// the solids.
SavedVessel ReadContents(const Fields& item, Real capacity, int version) {
    const Fields f = item.Object("contents");
    // A pour that ends within a step of full may leave the liquid a step above the capacity;
    // what dissolved takes no room, so more solid than the capacity can have gone in.
    const Real parts = capacity + PerTick::Liquid;
    SavedVessel v;
    v.volume = f.Quantity("volume", capacity);
    v.liquidVolume = f.Quantity("liquidVolume", parts);
    v.ethanolVolume = f.Quantity("ethanolVolume", 2 * parts);
    v.mass = f.Quantity("mass", EmptyVesselMass + 4 * capacity * Densities::Salt);
    // The mass includes the empty vessel, so anything lighter is impossible. Quantity alone would
    // let through every value from 0 up.
    if (v.mass < EmptyVesselMass)
        Fail(BenchProblem::OutOfRange, f.Path("mass"),
             Number(v.mass) + " < " + Number(EmptyVesselMass));
    v.density = f.Quantity("density", 100);
    v.concentration = f.Quantity("concentration", 1000);
    v.code = OneOf(f, "code", AllContentCodes);
    // Version 1 can be read only with the code already known, because the code is what names its
    // solid. Later versions list their solids by name.
    v.solids = version == 1 ? ReadCodesSolid(f, v.code, capacity) : ReadSolids(f, capacity);
    static constexpr std::array phases{MatterPhase::None, MatterPhase::Liquid, MatterPhase::Solid,
                                       MatterPhase::LiquidSolid};
    v.phase = OneOf(f, "phase", phases);
    // Three bytes of colour: the highest value, 16777215, still fits an int, so the cast to
    // unsigned changes nothing.
    v.color = std::uint32_t(f.Int("color", 0, 0xFFFFFF));
    v.hint = f.Text("hint");
    // A hint is accepted if it is a fixed text, the text its code gives for these solids, or the
    // text for this composition. The last takes the liquid other than ethanol first: a liquid
    // volume of 100 with 30 of ethanol is passed as 70 and 30.
    if (!KnownHint(v.hint) && !(NamedBySolids(v.code) && v.hint == HintOfSolids(v.code, v.solids)) &&
        v.hint != HintOfComposition(v.liquidVolume - v.ethanolVolume, v.ethanolVolume, v.solids))
        Fail(BenchProblem::UnknownValue, f.Path("hint"), Quoted(v.hint));
    v.showHint = f.Bool("showHint");
    static constexpr std::array modes{PourMode::None,      PourMode::InSolid,  PourMode::InLiquid,
                                      PourMode::InMixture, PourMode::OutSolid, PourMode::OutLiquid,
                                      PourMode::OutMixture};
    v.pourMode = OneOf(f, "pourMode", modes);
    // An older file need not have the field, and the vessel then keeps the default temperature of
    // SavedVessel.
    if (version >= BenchFormat::TemperatureVersion) v.temperature = Celsius(f, "temperature");
    v.residue = f.Picture("residue");
    // These ids have only been checked for their range. The item named may come later in the list,
    // so its existence and the match between both sides wait for CheckBench.
    v.pourPartner = item.Ref("pourPartner");
    v.timer = item.Bool("pourTicking");
    v.pycnometer = item.Ref("pycnometer");
    v.rod = item.Ref("rod");
    v.balance = item.Ref("balance");
    // Read under the same condition as the temperature; in an older file both stay at their
    // defaults, and asking for them would make it fail with a missing field.
    if (version >= BenchFormat::TemperatureVersion) {
        v.thermometer = item.Ref("thermometer");
        v.plate = item.Ref("plate");
    }
    return v;
}

// Fills the one optional part of the item that belongs to its role and leaves the others empty.
// The item's kind must be set before the call, since both the role and the capacity that bounds
// the amounts come from it.
void ReadRole(const Fields& f, SavedItem& item, int version) {
    const ItemRole role = RoleOf(item.kind);
    const Real capacity = CapacityOf(item.kind);
    if (role == ItemRole::Vessel || role == ItemRole::Container) {
        // Only vessels and containers are asked for these two; a file need not hold them for other
        // items.
        item.tilted = f.Bool("tilted");
        item.streamFrame = f.Int("streamFrame", 1, 2);
    }
    switch (role) {
        case ItemRole::Bin:
            break;
        case ItemRole::Vessel:
            item.vessel = ReadContents(f, capacity, version);
            break;
        case ItemRole::Container:
            // The values are matched to the members by position, so they must follow the order of
            // the struct. Braces also evaluate them from left to right, which makes the first bad
            // field the one reported.
            item.container = SavedContainer{f.Quantity("amount", capacity), f.Ref("pourPartner")};
            break;
        case ItemRole::Balance:
            item.balance =
                SavedBalance{f.Bool("switchedOn"), f.Quantity("reading", 1e6L), f.Ref("load")};
            break;
        case ItemRole::Meter: {
            SavedPycnometer p{f.Quantity("reading", 1000), f.Text("unit"), f.Ref("vessel")};
            // The unit is free text in the JSON, so it is held to the two percentages or none at
            // all.
            if (p.unit != "" && p.unit != "%w/v" && p.unit != "%v/v")
                Fail(BenchProblem::UnknownValue, f.Path("unit"), Quoted(p.unit));
            item.pycnometer = p;
            break;
        }
        case ItemRole::Rod:
            item.rod = SavedRod{f.Bool("stirring"), f.Int("step", 1, 50), f.Bool("timer"),
                                f.Ref("vessel")};
            break;
        case ItemRole::HotPlate:
            // The dial may stand at either end, 0 or PlateDialSteps. The plate's own temperature
            // obeys the same limits as that of a vessel.
            item.hotPlate = SavedHotPlate{f.Bool("switchedOn"), f.Int("dial", 0, PlateDialSteps),
                                          Celsius(f, "celsius"), f.Ref("load")};
            break;
        case ItemRole::Thermometer:
            item.thermometer = SavedThermometer{Celsius(f, "reading"), f.Ref("vessel")};
            break;
    }
}

// Reads what every item has, then leaves the rest to ReadRole. An unknown kind stops the reading
// at once, because without it neither the remaining fields nor their bounds are known.
SavedItem ReadItem(const QJsonValue& value, const QString& path, int version) {
    if (!value.isObject())
        Fail(BenchProblem::WrongType, path, BenchFileText::tr("αντικείμενο JSON"));
    const Fields f(value.toObject(), path);
    SavedItem item;
    item.id = f.Int("id", 1, MaxId);
    const std::string kind = f.Text("kind");
    const std::optional<ItemKind> known = KindOfFileName(kind);
    if (!known) Fail(BenchProblem::UnknownValue, f.Path("kind"), Quoted(kind));
    item.kind = *known;
    item.number = f.Int("number", 1, MaxId);
    // Unlike most integers here, places may be negative, so an item can lie left of or above the
    // corner.
    std::tie(item.left, item.top) = f.Pair("position", -MaxPosition, MaxPosition);
    std::tie(item.homeLeft, item.homeTop) = f.Pair("home", -MaxPosition, MaxPosition);
    ReadRole(f, item, version);
    return item;
}

// Bounds past which no notebook row the bench writes can go.
constexpr Real MaxSeconds = 1e9L;  // some thirty years of an open bench
constexpr Real MaxPercent = 1000;  // %w/v of a saturated sugar solution stays far below
constexpr Real MaxMolarity = 1000;

// Reads one notebook row. The measured figures may be null, but the volumes may not, and the
// vessel is read before them because its capacity is their bound.
NotebookRow ReadRow(const QJsonValue& value, const QString& path) {
    if (!value.isObject())
        Fail(BenchProblem::WrongType, path, BenchFileText::tr("αντικείμενο JSON"));
    const Fields f(value.toObject(), path);
    NotebookRow row;
    row.seconds = f.Figure("time", MaxSeconds);
    const std::string kind = f.Text("vessel");
    const std::optional<ItemKind> known = KindOfFileName(kind);
    // A row can only be about a vessel, so a known kind such as a balance is refused here as well.
    // The test for an unknown name comes first, which keeps the dereference valid.
    if (!known || !IsVessel(*known)) Fail(BenchProblem::UnknownValue, f.Path("vessel"), Quoted(kind));
    row.kind = *known;
    row.number = f.Int("number", 1, MaxId);
    row.code = OneOf(f, "code", AllContentCodes);
    const Real parts = CapacityOf(row.kind) + PerTick::Liquid;
    row.volume = f.Quantity("volume", parts);
    row.liquidVolume = f.Quantity("liquidVolume", parts);
    row.balance = f.Figure("balance", 1e6L);
    row.weightPerVolume = f.Figure("weightPerVolume", MaxPercent);
    row.volumePerVolume = f.Figure("volumePerVolume", MaxPercent);
    row.weightPerWeight = f.Figure("weightPerWeight", MaxPercent);
    row.molarity = f.Figure("molarity", MaxMolarity);
    row.density = f.Figure("density", 100);
    row.note = f.Text("note");
    // The limit counts bytes of UTF-8, not characters: a note of ten Greek letters already takes
    // 20.
    if (row.note.size() > Notebook::MaxNoteBytes) {
        Fail(BenchProblem::OutOfRange, f.Path("note"),
             QString::number(row.note.size()) + " > " + QString::number(Notebook::MaxNoteBytes));
    }
    return row;
}

// The notebook is optional: benches saved before it had none.
std::vector<NotebookRow> ReadNotebook(const QJsonObject& root) {
    // Only an absent notebook counts as empty. One written as null goes on to Array and is refused
    // as a wrong type.
    if (!root.contains(QLatin1String("notebook"))) return {};
    const QJsonArray rows = Fields(root, {}).Array("notebook");
    // Checked before the reserve, so the number of rows in a file cannot ask for more memory than
    // a full notebook needs.
    if (std::size_t(rows.size()) > Notebook::MaxRows) {
        Fail(BenchProblem::OutOfRange, "notebook",
             QString::number(rows.size()) + " > " + QString::number(Notebook::MaxRows));
    }
    std::vector<NotebookRow> notebook;
    notebook.reserve(std::size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i)
        notebook.push_back(ReadRow(rows[i], QStringLiteral("notebook[%1]").arg(i)));
    return notebook;
}

// Settles the format name and the version before anything else, so a foreign or newer file is
// reported as such and not by the first field that happens to differ.
SavedBench ReadBench(const QJsonObject& root) {
    const Fields f(root, {});
    const QJsonValue format = root.value("format");
    // Tested by hand and not with Text, so that a missing name, one of another type and a
    // different name all give NotBenchFile.
    if (!format.isString() || format.toString() != QLatin1String(BenchFormat::Name))
        Fail(BenchProblem::NotBenchFile, "format");
    // The upper bound is the largest int and not the current version, so that a 4 reaches the next
    // check and is reported as a newer version. A 0 fails here, as "0 < 1".
    const int version = f.Int("version", 1, std::numeric_limits<int>::max());
    if (version > BenchFormat::Version)
        Fail(BenchProblem::NewerVersion, "version", QString::number(version));
    SavedBench bench;
    std::tie(bench.scrollX, bench.scrollY) = f.Pair("scroll", 0, 2 * MaxPosition);
    const QJsonArray items = f.Array("items");
    // The count is checked before the first item is read, so an overlong list is refused without
    // building any of it.
    if (items.size() > BenchFormat::MaxItems) {
        Fail(BenchProblem::TooManyItems, "items",
             QString::number(items.size()) + " > " + QString::number(BenchFormat::MaxItems));
    }
    for (qsizetype i = 0; i < items.size(); ++i)
        bench.items.push_back(ReadItem(items[i], QStringLiteral("items[%1]").arg(i), version));
    bench.notebook = ReadNotebook(root);
    return bench;
}

}  // namespace

// Parses the text, reads the bench and checks it as a whole. Every failure, thrown or returned,
// comes out as a BenchFileError, so a caller gets either a complete bench or a reason.
BenchOrError BenchFromJson(const QByteArray& text) {
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parse);
    if (parse.error != QJsonParseError::NoError) {
        return BenchFileError{
            BenchProblem::NotJson,
            {},
            BenchFileText::tr("%1, στον χαρακτήρα %2").arg(parse.errorString()).arg(parse.offset)};
    }
    // Valid JSON may also be a list at the top level; that has no format name, so it is reported
    // like a file with another one.
    if (!document.isObject()) return BenchFileError{BenchProblem::NotBenchFile, "format", {}};
    try {
        SavedBench bench = ReadBench(document.object());
        // The error is true only when it holds a problem, so a bench that keeps the rules falls
        // through to the return.
        if (BenchFileError broken = CheckBench(bench)) return broken;
        return bench;
    } catch (const Failure& failure) {
        // The bench being built was local to the readers and is gone by now, so only the error
        // leaves.
        return failure.error;
    }
}
