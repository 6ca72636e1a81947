// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <array>
#include <functional>
#include <random>

#include "RealText.h"
#include "SampleBench.h"

namespace {

// Takes the bench format both ways: what BenchToJson writes must read back equal through
// BenchFromJson, files of earlier versions must still open, and bad ones must be refused with the
// problem and its place. The refusals start from the JSON of a valid sample, change it with an
// Edit and go through ExpectRefused. CheckBench holds the rules between items and vouches for the
// samples and for whatever survives random damage. The last tests cover the text form of
// quantities, on which an exact round trip depends.
TEST(BenchJson, EveryFieldReadsBackAsWritten) {
    const SavedBench bench = SampleBench();
    const BenchOrError read = BenchFromJson(BenchToJson(bench));
    // The streamed message is built only when the assertion fails, so std::get for the error does
    // not throw on a good read. The same form is used throughout.
    ASSERT_TRUE(std::holds_alternative<SavedBench>(read))
        << std::get<BenchFileError>(read).Message().toStdString();
    EXPECT_EQ(std::get<SavedBench>(read), bench);
}

TEST(BenchJson, TemperaturesThePlateAndTheThermometerReadBackAsWritten) {
    const SavedBench bench = HeatedSample();
    // The sample must keep the rules itself, or the reader would refuse it and the failure would
    // look like a fault of the format.
    EXPECT_FALSE(CheckBench(bench)) << CheckBench(bench).Message().toStdString();
    const BenchOrError read = BenchFromJson(BenchToJson(bench));
    ASSERT_TRUE(std::holds_alternative<SavedBench>(read))
        << std::get<BenchFileError>(read).Message().toStdString();
    EXPECT_EQ(std::get<SavedBench>(read), bench);
}

// The sample as the second version wrote it: no temperatures, no crystals, no plate or
// thermometer fields on a vessel.
TEST(BenchJson, ASecondVersionFileOpensAtTheRoomsTemperature) {
    QJsonObject root = SampleJson();
    root["version"] = 2;
    QJsonArray items = root["items"].toArray();
    for (qsizetype i = 0; i < items.size(); ++i) {
        // toObject and toArray return copies, so every changed level has to be stored back into
        // the one above it: solid into solids, solids into contents, contents into item, item into
        // items and items into root. Leaving out one of these steps would silently test the
        // unchanged file.
        QJsonObject item = items[i].toObject();
        // Only vessels have contents; the other items go through as they are.
        if (!item.contains("contents")) continue;
        item.remove("plate");
        item.remove("thermometer");
        QJsonObject contents = item["contents"].toObject();
        contents.remove("temperature");
        QJsonArray solids = contents["solids"].toArray();
        for (qsizetype s = 0; s < solids.size(); ++s) {
            QJsonObject solid = solids[s].toObject();
            solid.remove("crystals");
            solids[s] = solid;
        }
        contents["solids"] = solids;
        item["contents"] = contents;
        items[i] = item;
    }
    root["items"] = items;
    const BenchOrError read = BenchFromJson(QJsonDocument(root).toJson());
    ASSERT_TRUE(std::holds_alternative<SavedBench>(read))
        << std::get<BenchFileError>(read).Message().toStdString();
    const SavedBench& bench = std::get<SavedBench>(read);
    EXPECT_EQ(bench, SampleBench());
    for (const SavedItem& item : bench.items) {
        if (item.vessel) {
            // The equality above would hold for whatever temperature the sample has; this pins the
            // missing field to RoomTemperature.
            EXPECT_EQ(item.vessel->temperature, RoomTemperature) << item.id;
        }
    }
}

TEST(BenchJson, ABenchWithoutANotebookWritesNoneAndFilesWithoutOneStillOpen) {
    SavedBench bench = SampleBench();
    bench.notebook.clear();
    const QByteArray text = BenchToJson(bench);
    // An empty notebook is left out altogether instead of being written as an empty list, and a
    // missing key must read as an empty notebook.
    EXPECT_FALSE(QJsonDocument::fromJson(text).object().contains("notebook"));
    const BenchOrError read = BenchFromJson(text);
    ASSERT_TRUE(std::holds_alternative<SavedBench>(read));
    EXPECT_EQ(std::get<SavedBench>(read), bench);
}

TEST(BenchJson, ANotebookPastItsRowsIsRefusedBeforeItsRowsAreRead) {
    QJsonObject root = SampleJson();
    QJsonArray rows;
    // The loop runs to MaxRows inclusive, one row too many. Null is no valid row, so reading the
    // rows first would give WrongType at notebook[0]; OutOfRange at the notebook itself shows that
    // the count is checked before.
    for (std::size_t i = 0; i <= Notebook::MaxRows; ++i) rows.append(QJsonValue::Null);
    root["notebook"] = rows;
    const BenchOrError read = BenchFromJson(QJsonDocument(root).toJson(QJsonDocument::Compact));
    ASSERT_TRUE(std::holds_alternative<BenchFileError>(read));
    EXPECT_EQ(int(std::get<BenchFileError>(read).problem), int(BenchProblem::OutOfRange));
    EXPECT_EQ(std::get<BenchFileError>(read).where, "notebook");
}

TEST(BenchJson, TheSampleKeepsTheRulesBetweenItems) {
    // The refusal tests rest on this: if the sample broke a rule by itself, an edited copy could
    // be refused for a reason other than its edit.
    EXPECT_FALSE(CheckBench(SampleBench())) << CheckBench(SampleBench()).Message().toStdString();
}

TEST(BenchJson, QuantitiesAreTextThatAnyReaderKeepsWhole) {
    const QJsonObject root = SampleJson();
    const QJsonObject contents = root["items"][1]["contents"].toObject();
    // Many JSON readers hold numbers as double, which has fewer digits than the long double used
    // here, so quantities are written as strings. The version is a small integer and stays a
    // number.
    EXPECT_EQ(contents["volume"], QJsonValue("50.5"));
    EXPECT_EQ(root["format"], QJsonValue("kemra-bench"));
    EXPECT_EQ(root["version"], QJsonValue(BenchFormat::Version));
}

TEST(BenchJson, AHandWrittenNumberIsTakenAsAQuantity) {
    QJsonObject root = SampleJson();
    QJsonArray items = root["items"].toArray();
    QJsonObject bottle = items[9].toObject();
    // 120.25 is exact in binary, so the double from the file equals the long double literal below.
    // A value such as 120.1 would be rounded differently in the two types and fail the comparison.
    bottle["amount"] = 120.25;
    items[9] = bottle;
    root["items"] = items;
    const BenchOrError read = BenchFromJson(QJsonDocument(root).toJson());
    ASSERT_TRUE(std::holds_alternative<SavedBench>(read));
    EXPECT_EQ(std::get<SavedBench>(read).items[9].container->amount, 120.25L);
}

// --- Bad files ---------------------------------------------------------------------------

using Edit = std::function<void(QJsonObject&)>;

// A vessel's solids as a file lists them: name, ml put in, ml undissolved.
QJsonArray Solids(std::initializer_list<std::array<const char*, 3>> solids) {
    // The list has no crystals field, so these cases also need the reader to accept a solid
    // without one; otherwise it would stop there and never reach the fault being tested.
    QJsonArray list;
    for (const auto& [name, added, undissolved] : solids)
        list.append(
            QJsonObject{{"substance", name}, {"added", added}, {"undissolved", undissolved}});
    return list;
}

// Changes one field of one item, or removes it with an undefined value.
Edit ItemField(int index, const char* key, QJsonValue value, const char* inner = nullptr) {
    // The edit runs long after this function has returned, so everything is captured by value. For
    // key and inner that copies only the pointer, so callers must pass string literals or other
    // text that lives as long as the edit.
    return [=](QJsonObject& root) {
        QJsonArray items = root["items"].toArray();
        QJsonObject item = items[index].toObject();
        // With inner, such as "contents", the field is changed one level down. An item without
        // that object gives an empty one here, which is then stored under the name.
        QJsonObject target = inner ? item[inner].toObject() : item;
        if (value.isUndefined())
            target.remove(key);
        else
            target[key] = value;
        if (inner)
            item[inner] = target;
        else
            item = target;
        // The item was a copy, so nothing changes in root until both the item and the list are
        // stored back.
        items[index] = item;
        root["items"] = items;
    };
}

Edit RootField(const char* key, QJsonValue value) {
    // root is the caller's own object, so a top-level field needs no storing back.
    return [=](QJsonObject& root) {
        if (value.isUndefined())
            root.remove(key);
        else
            root[key] = value;
    };
}

// Changes one field of one notebook row.
Edit RowField(int index, const char* key, QJsonValue value) {
    return [=](QJsonObject& root) {
        QJsonArray rows = root["notebook"].toArray();
        QJsonObject row = rows[index].toObject();
        if (value.isUndefined())
            row.remove(key);
        else
            row[key] = value;
        rows[index] = row;
        root["notebook"] = rows;
    };
}

// A row of the refusal tables: the edit that spoils a valid file, and the problem and place the
// reader must then report. A place is a path from the root, with list indexes in brackets and
// fields after dots, as in items[1].contents.volume.
struct BadFile {
    const char* name;
    Edit edit;
    BenchProblem problem;
    const char* where;
};

// Assigned through the edit helpers, this removes the field, which is different from JSON null: a
// null pourPartner says that there is none, while a missing one is an error.
const QJsonValue Gone = QJsonValue(QJsonValue::Undefined);

// The sample with one edit is refused, naming the problem and where it lies.
void ExpectRefused(QJsonObject root, const BadFile& bad) {
    // root is a copy, so the edit stays within this case and the caller can pass the same tree
    // again.
    bad.edit(root);
    const BenchOrError read = BenchFromJson(QJsonDocument(root).toJson());
    // A failed ASSERT leaves only this function, so the cases after it still run.
    ASSERT_TRUE(std::holds_alternative<BenchFileError>(read)) << bad.name;
    const BenchFileError& error = std::get<BenchFileError>(read);
    EXPECT_EQ(int(error.problem), int(bad.problem))
        << bad.name << ": " << error.Message().toStdString();
    EXPECT_EQ(error.where.toStdString(), bad.where) << bad.name;
    EXPECT_FALSE(error.Message().isEmpty()) << bad.name;
}

// Mind the two ways of counting: the edits and the places use the index in the list, while links
// between items use ids, which are one higher in the sample. So pourPartner 6 names the balance at
// items[5], and id 2 given to items[12] clashes with items[1]. A link must be named from both
// ends, and the end that is reported need not be the edited one: freeing the bottle at items[2] is
// reported at items[1], which still names it.
TEST(BenchJson, BadFilesAreRefusedNamingTheProblem) {
    // Many values lie just past a limit, such as 0x1000000 for a colour of 24 bits or 250.001 for
    // a beaker of 250. The long note tests that its limit counts bytes: alpha takes two bytes in
    // UTF-8, so half of MaxNoteBytes plus one letters are too many bytes but far fewer characters
    // than the limit. For values that are well formed but do not fit together, the place is the
    // whole item, as no single field is to blame.
    const BadFile cases[] = {
        {"another format", RootField("format", "kemra-exercise"), BenchProblem::NotBenchFile,
         "format"},
        {"no format", RootField("format", Gone), BenchProblem::NotBenchFile, "format"},
        {"newer version", RootField("version", BenchFormat::Version + 1), BenchProblem::NewerVersion, "version"},
        {"version as text", RootField("version", "1"), BenchProblem::WrongType, "version"},
        {"no items", RootField("items", Gone), BenchProblem::MissingField, "items"},
        {"items not a list", RootField("items", QJsonObject()), BenchProblem::WrongType, "items"},
        {"scroll of one", RootField("scroll", QJsonArray{1}), BenchProblem::WrongType, "scroll"},
        {"unknown kind", ItemField(1, "kind", "flask"), BenchProblem::UnknownValue,
         "items[1].kind"},
        {"id as text", ItemField(1, "id", "2"), BenchProblem::WrongType, "items[1].id"},
        {"fractional id", ItemField(1, "id", 2.5), BenchProblem::WrongType, "items[1].id"},
        {"missing position", ItemField(1, "position", Gone), BenchProblem::MissingField,
         "items[1].position"},
        {"far position", ItemField(1, "position", QJsonArray{1, 1e9}), BenchProblem::OutOfRange,
         "items[1].position[1]"},
        {"missing contents", ItemField(1, "contents", Gone), BenchProblem::MissingField,
         "items[1].contents"},
        {"negative volume", ItemField(1, "volume", "-0.5", "contents"), BenchProblem::Negative,
         "items[1].contents.volume"},
        {"NaN volume", ItemField(1, "volume", "nan", "contents"), BenchProblem::NotFinite,
         "items[1].contents.volume"},
        {"infinite mass", ItemField(1, "mass", "inf", "contents"), BenchProblem::NotFinite,
         "items[1].contents.mass"},
        {"volume as words", ItemField(1, "volume", "fifty", "contents"), BenchProblem::WrongType,
         "items[1].contents.volume"},
        {"volume with a comma", ItemField(1, "volume", "50,5", "contents"), BenchProblem::WrongType,
         "items[1].contents.volume"},
        {"volume as a list", ItemField(1, "volume", QJsonArray{50}, "contents"),
         BenchProblem::WrongType, "items[1].contents.volume"},
        {"beaker above capacity", ItemField(1, "volume", "250.001", "contents"),
         BenchProblem::OutOfRange, "items[1].contents.volume"},
        {"cylinder above capacity", ItemField(8, "volume", 100.5, "contents"),
         BenchProblem::OutOfRange, "items[8].contents.volume"},
        {"bottle above its start", ItemField(2, "amount", "250.5"), BenchProblem::OutOfRange,
         "items[2].amount"},
        {"box above its start", ItemField(10, "amount", 61), BenchProblem::OutOfRange,
         "items[10].amount"},
        {"mass below the glass", ItemField(1, "mass", 99, "contents"), BenchProblem::OutOfRange,
         "items[1].contents.mass"},
        {"unknown code", ItemField(1, "code", 3, "contents"), BenchProblem::UnknownValue,
         "items[1].contents.code"},
        {"unknown mode", ItemField(1, "pourMode", 6, "contents"), BenchProblem::UnknownValue,
         "items[1].contents.pourMode"},
        {"colour too wide", ItemField(1, "color", 0x1000000, "contents"), BenchProblem::OutOfRange,
         "items[1].contents.color"},
        {"unknown hint", ItemField(1, "hint", "Υδράργυρος", "contents"), BenchProblem::UnknownValue,
         "items[1].contents.hint"},
        {"residue not base64", ItemField(1, "residue", "%%", "contents"), BenchProblem::WrongType,
         "items[1].contents.residue"},
        {"show hint as a number", ItemField(1, "showHint", 1, "contents"), BenchProblem::WrongType,
         "items[1].contents.showHint"},
        {"unknown unit", ItemField(3, "unit", "%", nullptr), BenchProblem::UnknownValue,
         "items[3].unit"},
        {"stream frame 3", ItemField(2, "streamFrame", 3), BenchProblem::OutOfRange,
         "items[2].streamFrame"},
        {"rod step 0", ItemField(4, "step", 0), BenchProblem::OutOfRange, "items[4].step"},
        {"partner missing", ItemField(1, "pourPartner", 99), BenchProblem::MissingItem,
         "items[1].pourPartner"},
        {"partner is a balance", ItemField(1, "pourPartner", 6), BenchProblem::ImpossiblePair,
         "items[1].pourPartner"},
        {"no partner field", ItemField(2, "pourPartner", Gone), BenchProblem::MissingField,
         "items[2].pourPartner"},
        {"bottle pours nowhere", ItemField(2, "pourPartner", QJsonValue::Null),
         BenchProblem::ImpossiblePair, "items[1].pourPartner"},
        {"pours into itself", ItemField(7, "pourPartner", 8), BenchProblem::ImpossiblePair,
         "items[6].pourPartner"},
        {"both vessels tilted", ItemField(6, "tilted", true), BenchProblem::ImpossiblePair,
         "items[6].pourPartner"},
        {"untilted bottle pouring", ItemField(2, "tilted", false), BenchProblem::ImpossiblePair,
         "items[2].tilted"},
        {"meter names a rod", ItemField(1, "pycnometer", 5), BenchProblem::ImpossiblePair,
         "items[1].pycnometer"},
        {"meter elsewhere", ItemField(3, "vessel", 7), BenchProblem::ImpossiblePair,
         "items[1].pycnometer"},
        {"balance names a bottle", ItemField(5, "load", 3), BenchProblem::ImpossiblePair,
         "items[5].load"},
        {"rod in a missing vessel", ItemField(12, "vessel", 40), BenchProblem::MissingItem,
         "items[12].vessel"},
        {"timer without a pour", ItemField(8, "pourTicking", true), BenchProblem::ImpossiblePair,
         "items[8].pourTicking"},
        {"two items, one id", ItemField(12, "id", 2), BenchProblem::DuplicateId, "items[12].id"},
        {"two beakers, one number", ItemField(6, "number", 1), BenchProblem::DuplicateId,
         "items[6].number"},
        {"no bin",
         [](QJsonObject& root) {
             // The bin is the first item. Removing it shifts the indexes of the others but not
             // their ids, so the links still hold and the missing bin is the only thing wrong.
             QJsonArray items = root["items"].toArray();
             items.removeFirst();
             root["items"] = items;
         },
         BenchProblem::NotOneBin, "items"},
        {"two bins", ItemField(12, "kind", "bin"), BenchProblem::NotOneBin, "items"},
        {"notebook not a list", RootField("notebook", QJsonObject()), BenchProblem::WrongType,
         "notebook"},
        {"row not an object", RootField("notebook", QJsonArray{1}), BenchProblem::WrongType,
         "notebook[0]"},
        {"row of a bottle", RowField(0, "vessel", "water"), BenchProblem::UnknownValue,
         "notebook[0].vessel"},
        {"row without its time", RowField(1, "time", Gone), BenchProblem::MissingField,
         "notebook[1].time"},
        {"negative time", RowField(0, "time", "-1"), BenchProblem::Negative, "notebook[0].time"},
        {"row above the capacity", RowField(1, "volume", "101"), BenchProblem::OutOfRange,
         "notebook[1].volume"},
        {"row's density as NaN", RowField(0, "density", "nan"), BenchProblem::NotFinite,
         "notebook[0].density"},
        {"row's balance as words", RowField(0, "balance", "heavy"), BenchProblem::WrongType,
         "notebook[0].balance"},
        {"row's unknown code", RowField(0, "code", 3), BenchProblem::UnknownValue,
         "notebook[0].code"},
        {"row's number 0", RowField(0, "number", 0), BenchProblem::OutOfRange,
         "notebook[0].number"},
        {"note as a number", RowField(0, "note", 5), BenchProblem::WrongType, "notebook[0].note"},
        {"note too long", RowField(0, "note", QString(Notebook::MaxNoteBytes / 2 + 1, QChar(0x03B1))),
         BenchProblem::OutOfRange, "notebook[0].note"},
        // Fields each within bounds, but no use of the bench leads to them together.
        {"ethanol above the liquid", ItemField(1, "ethanolVolume", "100", "contents"),
         BenchProblem::Inconsistent, "items[1]"},
        {"volume beside its parts", ItemField(1, "volume", "60", "contents"),
         BenchProblem::Inconsistent, "items[1]"},
        {"solid above what was added", ItemField(6, "solids", Solids({{"sugar", "10", "30.2"}}), "contents"),
         BenchProblem::Inconsistent, "items[6]"},
        {"a solid the code does not name", ItemField(6, "solids", Solids({{"salt", "30.2", "30.2"}}), "contents"),
         BenchProblem::Inconsistent, "items[6]"},
        {"a solid in water and ethanol", ItemField(1, "solids", Solids({{"salt", "1", "0"}}), "contents"),
         BenchProblem::Inconsistent, "items[1]"},
        {"an unknown solid", ItemField(6, "solids", Solids({{"mercury", "1", "1"}}), "contents"),
         BenchProblem::UnknownValue, "items[6].contents.solids[0].substance"},
        {"a liquid as a solid", ItemField(6, "solids", Solids({{"water", "1", "1"}}), "contents"),
         BenchProblem::UnknownValue, "items[6].contents.solids[0].substance"},
        {"one solid twice", ItemField(6, "solids", Solids({{"sugar", "1", "1"}, {"sugar", "1", "1"}}), "contents"),
         BenchProblem::DuplicateId, "items[6].contents.solids[1].substance"},
        {"three solids", ItemField(6, "solids", Solids({{"sugar", "1", "1"}, {"salt", "1", "1"}, {"sugar", "1", "1"}}), "contents"),
         BenchProblem::OutOfRange, "items[6].contents.solids"},
        {"a negative solid", ItemField(6, "solids", Solids({{"sugar", "30.2", "-1"}}), "contents"),
         BenchProblem::Negative, "items[6].contents.solids[0].undissolved"},
        {"a solid as a number", ItemField(6, "solids", QJsonArray{3}, "contents"),
         BenchProblem::WrongType, "items[6].contents.solids[0]"},
        {"a salt box pouring into the cylinder",
         [](QJsonObject& root) {
             // The cylinder at items[8] has id 9 and the box at items[10] has id 11. Both ends
             // name each other, the box is tilted and the mode fits a solid, so every rule about
             // links is met and only the combination itself is left to refuse.
             ItemField(8, "pourPartner", 11)(root);
             ItemField(8, "pourMode", int(PourMode::InSolid), "contents")(root);
             ItemField(10, "pourPartner", 9)(root);
             ItemField(10, "tilted", true)(root);
         },
         BenchProblem::Inconsistent, "items[8]"},
    };
    // SampleJson is called anew for each case, so no edit carries over into the next.
    for (const BadFile& bad : cases) ExpectRefused(SampleJson(), bad);
}

// Items 13 to 15 of the heated sample: the plate, the beaker on it, the thermometer in it.
TEST(BenchJson, BadTemperaturesAndHeatEngagementsAreRefused) {
    // Here too ids are one above the indexes: the plate is 14, the beaker 15 and the thermometer
    // 16. Turning the beaker into a cylinder changes nothing but its kind, yet the fault is
    // reported at its plate, because a cylinder may not stand there.
    const BadFile cases[] = {
        {"contents colder than the room", ItemField(14, "temperature", "19.5", "contents"),
         BenchProblem::OutOfRange, "items[14].contents.temperature"},
        {"no temperature", ItemField(14, "temperature", Gone, "contents"),
         BenchProblem::MissingField, "items[14].contents.temperature"},
        {"a plate past its hottest", ItemField(13, "celsius", "400"), BenchProblem::OutOfRange,
         "items[13].celsius"},
        {"dial past its last step", ItemField(13, "dial", PlateDialSteps + 1),
         BenchProblem::OutOfRange, "items[13].dial"},
        {"more crystals than undissolved solid",
         [](QJsonObject& root) {
             // The solids are taken from the file and only the crystals are changed, so the
             // undissolved amount they are measured against stays that of the sample. A list from
             // Solids would replace that amount as well.
             QJsonArray solids = root["items"][14]["contents"]["solids"].toArray();
             QJsonObject salt = solids[0].toObject();
             salt["crystals"] = "0.75";
             solids[0] = salt;
             ItemField(14, "solids", solids, "contents")(root);
         },
         BenchProblem::OutOfRange, "items[14].contents.solids[0].crystals"},
        {"plate names a bottle", ItemField(13, "load", 3), BenchProblem::ImpossiblePair,
         "items[13].load"},
        {"thermometer elsewhere", ItemField(15, "vessel", 2), BenchProblem::ImpossiblePair,
         "items[14].thermometer"},
        {"a cylinder on the plate", ItemField(14, "kind", "cylinder"),
         BenchProblem::ImpossiblePair, "items[14].plate"},
        {"on the balance and the plate at once",
         [](QJsonObject& root) {
             // The three edits move the balance from the beaker at items[6] to the one on the
             // plate, with both ends of the link in agreement and the former load set free.
             // Without the second edit items[6] would still name the balance, and that broken link
             // would be a fault of its own.
             ItemField(5, "load", 15)(root);
             ItemField(6, "balance", QJsonValue::Null)(root);
             ItemField(14, "balance", 6)(root);
         },
         BenchProblem::ImpossiblePair, "items[14].plate"},
    };
    // The plain sample has no plate or thermometer, so these cases need a tree of their own.
    const QJsonObject heated = QJsonDocument::fromJson(BenchToJson(HeatedSample())).object();
    for (const BadFile& bad : cases) ExpectRefused(heated, bad);
}

// The sample as the first version of the format wrote it: one solid, named by the code.
QJsonObject FirstVersion(QJsonObject root) {
    // The version number decides how the reader takes the fields, so it has to change together
    // with them.
    root["version"] = 1;
    QJsonArray items = root["items"].toArray();
    for (qsizetype i = 0; i < items.size(); ++i) {
        QJsonObject item = items[i].toObject();
        if (!item.contains("contents")) continue;
        QJsonObject contents = item["contents"].toObject();
        // take removes the list and returns it, so the old file does not carry both forms. Only
        // the first solid is carried over, as this version has room for one; a sample with two in
        // a vessel would not come back equal.
        const QJsonArray solids = contents.take("solids").toArray();
        contents["solidAdded"] = solids.isEmpty() ? QJsonValue("0") : solids[0]["added"];
        contents["solidVolume"] = solids.isEmpty() ? QJsonValue("0") : solids[0]["undissolved"];
        item["contents"] = contents;
        items[i] = item;
    }
    root["items"] = items;
    return root;
}

TEST(BenchJson, AFirstVersionFileReadsToTheSameBench) {
    const BenchOrError read = BenchFromJson(QJsonDocument(FirstVersion(SampleJson())).toJson());
    ASSERT_TRUE(std::holds_alternative<SavedBench>(read))
        << std::get<BenchFileError>(read).Message().toStdString();
    // The old fields hold amounts without a name, so equality also shows that the substance was
    // found again from the code.
    EXPECT_EQ(std::get<SavedBench>(read), SampleBench());
    // There a solid belongs to the code; under a code without one it belongs to nothing.
    QJsonObject stray = FirstVersion(SampleJson());
    // The refusal names the field itself. In the present version a solid that does not suit the
    // code is reported for the whole item instead, as in the table above.
    ItemField(1, "solidAdded", "1", "contents")(stray);
    const BenchOrError refused = BenchFromJson(QJsonDocument(stray).toJson());
    ASSERT_TRUE(std::holds_alternative<BenchFileError>(refused));
    EXPECT_EQ(std::get<BenchFileError>(refused).where.toStdString(),
              "items[1].contents.solidAdded");
}

// The seed files of the fuzzer: benches of the first version, and two solids in the second.
TEST(BenchJson, TheBenchFilesInTheTestsOpenAndWriteBackTheSame) {
    // The folder is fixed when the tests are built, so they find it from any working directory.
    const QDir seeds(QStringLiteral(KEMRA_SOURCE_DIR "/tests/fuzz/bench_file"));
    const QStringList files = seeds.entryList({"*.kemra"}, QDir::Files);
    // Without this check, a wrong folder or an empty one would let the loop run over nothing and
    // the test pass.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(seeds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray text = file.readAll();
        const BenchOrError read = BenchFromJson(text);
        ASSERT_TRUE(std::holds_alternative<SavedBench>(read))
            << name.toStdString() << ": " << std::get<BenchFileError>(read).Message().toStdString();
        // Written again in today's version, it reads back to the same bench.
        const SavedBench& bench = std::get<SavedBench>(read);
        const BenchOrError again = BenchFromJson(BenchToJson(bench));
        ASSERT_TRUE(std::holds_alternative<SavedBench>(again)) << name.toStdString();
        EXPECT_EQ(std::get<SavedBench>(again), bench) << name.toStdString();
    }
}

TEST(BenchJson, TwoSolidsInOneBeakerReadBackWithTheirHint) {
    SavedBench bench = SampleBench();
    // A reference into the bench, so the changes below reach the item that is saved.
    SavedVessel& weighed = *bench.items[6].vessel;
    *weighed.solids.Take(SubstanceNamed("salt")) = {&SubstanceNamed("salt"), 2, 2};
    // Adding a solid by hand means keeping every sum that depends on it: 2 ml of salt at 2.16 g
    // per ml add 2 to the volume and 4.32 to the mass, and the balance carrying this beaker has to
    // show the new mass. With one of them left out, the bench would contradict itself.
    weighed.volume += 2;
    weighed.mass += 2 * 2.16L;
    bench.items[5].balance->reading = weighed.mass;
    weighed.hint = "Ζάχαρη, Αλάτι";  // no code names the two: the hint lists them
    const BenchOrError read = BenchFromJson(BenchToJson(bench));
    ASSERT_TRUE(std::holds_alternative<SavedBench>(read))
        << std::get<BenchFileError>(read).Message().toStdString();
    EXPECT_EQ(std::get<SavedBench>(read), bench);
}

TEST(BenchJson, MessagesQuoteAShortPieceOfABadValueAndIntegersAsIntegers) {
    // Five million Greek letters take about 10 MB as UTF-8. A message that quoted the whole value
    // would be as long, so the cases look for a few letters and then limit the length.
    const QString huge(5 * 1000 * 1000, QChar(0x03B1));
    struct Case {
        const char* name;
        Edit edit;
        const char* shown;  // in the message
    };
    const Case cases[] = {
        {"a 5 MB hint", ItemField(1, "hint", huge, "contents"), "ααααα"},
        {"a 5 MB kind", ItemField(1, "kind", huge), "ααααα"},
        {"a 5 MB unit", ItemField(3, "unit", huge), "ααααα"},
        {"an id past the limit", ItemField(1, "id", 1000001), "1000001 > 1000000"},
        {"a number past every limit", ItemField(1, "number", 1e300), "10000000000"},
    };
    for (const Case& c : cases) {
        QJsonObject root = SampleJson();
        c.edit(root);
        const BenchOrError read = BenchFromJson(QJsonDocument(root).toJson());
        ASSERT_TRUE(std::holds_alternative<BenchFileError>(read)) << c.name;
        const QString message = std::get<BenchFileError>(read).Message();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.shown)))
            << c.name << ": " << message.toStdString();
        // This also covers 1e300, which has 301 digits when written out in full, so the reader has
        // to shorten it.
        EXPECT_LT(message.size(), 200) << c.name;
        // At six significant digits 1000001 would be printed as 1e+06, which no longer shows that
        // it is past 1000000.
        EXPECT_FALSE(message.contains("e+")) << c.name << ": " << message.toStdString();
    }
}

TEST(BenchJson, TextThatIsNotABenchIsRefused) {
    struct Case {
        QByteArray text;
        BenchProblem problem;
    };
    // The cases follow the order of the checks. Text that does not parse, or is not valid UTF-8,
    // is NotJson; JSON whose root is a list, or an object without the format, is NotBenchFile;
    // only when format and version are in order is a missing field reported.
    const Case cases[] = {
        {"", BenchProblem::NotJson},
        {"{\"format\": \"kemra-bench\",", BenchProblem::NotJson},
        {"\xff\xfe{}", BenchProblem::NotJson},
        {"[1, 2, 3]", BenchProblem::NotBenchFile},
        {"{}", BenchProblem::NotBenchFile},
        {"{\"format\": \"kemra-bench\", \"version\": 1}", BenchProblem::MissingField},
    };
    for (const Case& c : cases) {
        const BenchOrError read = BenchFromJson(c.text);
        ASSERT_TRUE(std::holds_alternative<BenchFileError>(read)) << c.text.toStdString();
        EXPECT_EQ(int(std::get<BenchFileError>(read).problem), int(c.problem))
            << c.text.toStdString();
    }
}

TEST(BenchJson, ThousandsOfItemsAreRefusedBeforeTheyAreRead) {
    QJsonObject root = SampleJson();
    QJsonArray items;
    // The copies share one id and there is no bin among them, so reading them would end in another
    // error. TooManyItems shows that the count comes first.
    for (int i = 0; i < 5000; ++i) items.append(root["items"][10]);
    root["items"] = items;
    const BenchOrError read = BenchFromJson(QJsonDocument(root).toJson());
    ASSERT_TRUE(std::holds_alternative<BenchFileError>(read));
    EXPECT_EQ(std::get<BenchFileError>(read).problem, BenchProblem::TooManyItems);
}

// --- Fuzz ----------------------------------------------------------------------------------

// Reading any text either fails with a reason or gives a bench that keeps the rules.
void ExpectSoundReading(const QByteArray& text) {
    const BenchOrError read = BenchFromJson(text);
    // Damage does not have to be refused: a changed digit can give another valid bench. What must
    // not happen is an error without a reason, or a bench that breaks the rules.
    if (const auto* error = std::get_if<BenchFileError>(&read)) {
        EXPECT_NE(error->problem, BenchProblem::None);
        EXPECT_FALSE(error->Message().isEmpty());
    } else {
        EXPECT_FALSE(CheckBench(std::get<SavedBench>(read)));
    }
}

// Swaps the values of two fields of one item, the kind of mistake a hand edit makes.
QByteArray SwapFields(const QJsonObject& sample, std::mt19937& random) {
    QJsonObject root = sample;
    QJsonArray items = root["items"].toArray();
    const int index = int(random() % unsigned(items.size()));
    QJsonObject item = items[index].toObject();
    const QStringList keys = item.keys();
    // Both draws may pick the same key, and the file then stays valid, which the check after it
    // accepts.
    const QString a = keys[int(random() % unsigned(keys.size()))];
    const QString b = keys[int(random() % unsigned(keys.size()))];
    // The first value is kept aside because the next line overwrites it.
    const QJsonValue va = item[a];
    item[a] = item[b];
    item[b] = va;
    items[index] = item;
    root["items"] = items;
    return QJsonDocument(root).toJson();
}

TEST(BenchJson, DamagedFilesNeverGetPastTheReader) {
    const QJsonObject sample = SampleJson();
    const QByteArray valid = BenchToJson(SampleBench());
    // The fixed seed gives the same damage in each run, so a failing round can be repeated.
    std::mt19937 random(20261216);
    for (int round = 0; round < 600; ++round) {
        // Each round starts from the valid text again, so damage does not pile up.
        QByteArray text = valid;
        // The 600 rounds give 200 of each kind: one to four bytes overwritten, the end cut off, or
        // two fields swapped. The first two mostly try the parser, while swapped fields remain
        // good JSON and get through to the checks of types, ranges and links.
        switch (round % 3) {
            case 0:
                for (int flips = 1 + int(random() % 4); flips > 0; --flips)
                    text[int(random() % unsigned(text.size()))] = char(random());
                break;
            case 1:
                // The remainder is below the size, so at least one byte goes, and at zero the text
                // is empty.
                text.truncate(int(random() % unsigned(text.size())));
                break;
            case 2:
                text = SwapFields(sample, random);
                break;
        }
        ExpectSoundReading(text);
    }
}

// --- Quantities as text ------------------------------------------------------------------------

TEST(RealText, EveryLongDoubleReadsBackBitForBit) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> share(0, 1);
    // Odd rounds give values up to about 500000 * 0.0005 / 3 = 83.3, with endless decimals from
    // the division. Even rounds scale a number from 1 to 2 by a power of two between -16000 and
    // 15999, which stays within the range of the 80-bit long double.
    for (int i = 0; i < 20000; ++i) {
        // Quantities as pours make them, and arbitrary bit patterns over the whole range.
        Real x = i % 2 ? Real(random() % 500000) * 0.0005L / 3
                       : std::ldexp(1 + Real(share(random)), int(random() % 32000) - 16000);
        // Every fifth value moves one step towards zero. The neighbour of a round number differs
        // from it only in the last bit, so text with too few digits would read back as the wrong
        // one.
        if (i % 5 == 0) x = std::nextafter(x, Real(0));
        const std::optional<Real> back = TextToReal(RealToText(x));
        ASSERT_TRUE(back) << RealToText(x);
        // The 80-bit long double of x86 fills 10 bytes; the rest of its storage is padding with no
        // set content, so it is left out. Comparing bytes is stricter than ==, which takes 0 and
        // -0 as equal.
        ASSERT_EQ(std::memcmp(&*back, &x, 10), 0) << RealToText(x);
    }
}

TEST(RealText, TextHasNoLocaleAndNothingTrailing) {
    EXPECT_EQ(RealToText(0.5L), "0.5");
    EXPECT_EQ(RealToText(250), "250");
    // The whole text has to be the number. strtold by itself would skip the blank before 1 and
    // stop quietly at the unit after 1.5, so both must be refused on purpose, as must the decimal
    // comma that the displays use.
    EXPECT_FALSE(TextToReal("0,5"));
    EXPECT_FALSE(TextToReal("1.5 ml"));
    EXPECT_FALSE(TextToReal(""));
    EXPECT_FALSE(TextToReal(" 1"));
}

}  // namespace
