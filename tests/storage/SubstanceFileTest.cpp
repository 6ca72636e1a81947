// SPDX-License-Identifier: GPL-3.0-or-later
// The substance catalogue's reader: the shipped file reads, every kind of fault is named by its
// field, and the written constants keep each figure as the file writes it.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "SubstanceFile.h"

namespace {

// Checks the reader of the substance catalogue and the constants written from it. Most cases start
// from one valid salt record, break a single thing in it, wrap it in a file and compare the field
// path the reader reports with the one expected. The record made here therefore has to stay valid,
// or the cases could report its own fault in place of the one they plant. The other tests read the
// shipped catalogue, break the file as a whole, and look for exact figures in the generated source
// text.
QJsonObject GoodSalt() {
    return {{"id", "salt"},
            {"name", QJsonObject{{"el", "Αλάτι"}, {"en", "Salt"}}},
            {"formula", "NaCl"},
            {"phase", "solid"},
            {"density", 2.16},
            {"molarMass", 58.44},
            {"solubility", QJsonObject{{"water", QJsonArray{QJsonArray{0, 35.7}, QJsonArray{20, 36}}}}},
            {"colour", QJsonObject{{"solid", "#FFFFFF"}, {"solution", "#1E90FF"}, {"absorbance", 0.3}}},
            {"container", "box"},
            {"hint", "Αλάτι"},
            {"sound", "poursol.wav"},
            {"source", QJsonObject{{"density", "crc"}, {"molarMass", "crc"}, {"solubility", "crc"}}}};
}

// The key "crc" has to match the one the salt record cites for its figures; a citation with no key
// here is itself a fault.
QJsonObject GoodFile() {
    return {{"sources", QJsonObject{{"crc", "CRC Handbook"}}},
            {"substances", QJsonArray{GoodSalt()}}};
}

QByteArray Json(const QJsonObject& object) {
    return QJsonDocument(object).toJson();
}

SubstanceFileProblem ProblemOf(const QByteArray& json) {
    const auto parsed = ParseSubstances(json);
    const auto* problem = std::get_if<SubstanceFileProblem>(&parsed);
    return problem ? *problem : SubstanceFileProblem{"(none)", "the file was read"};
}

// Changes the salt record of a good file.
QByteArray WithSalt(const std::function<void(QJsonObject&)>& change) {
    // Each call starts from a fresh record, so one case's change cannot reach the next.
    QJsonObject salt = GoodSalt();
    change(salt);
    QJsonObject file = GoodFile();
    file["substances"] = QJsonArray{salt};
    return Json(file);
}

TEST(SubstanceFileTest, TheShippedCatalogueReads) {
    // The path is joined to the macro at compile time, so KEMRA_SOURCE_DIR has to be a string
    // literal.
    QFile file(QStringLiteral(KEMRA_SOURCE_DIR "/resources/substances.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto parsed = ParseSubstances(file.readAll());
    // Stops the test on a failed read, because the std::get below would throw on the wrong
    // alternative. The std::get in the message runs only when the check fails.
    ASSERT_TRUE(std::holds_alternative<SubstanceCatalogueFile>(parsed))
        << qPrintable(std::get<SubstanceFileProblem>(parsed).Text());
    // A lower bound, so substances can be added to the catalogue without touching this test.
    EXPECT_GE(std::get<SubstanceCatalogueFile>(parsed).substances.size(), 4u);
}

// Positions in the paths count from 1: the only record is substances[1], and the second point of a
// solubility curve is water[2].
TEST(SubstanceFileTest, EachFaultIsNamedByItsField) {
    using Change = std::function<void(QJsonObject&)>;
    const struct {
        const char* what;
        Change change;
        QString field;
    } cases[] = {
        {"unknown field", [](QJsonObject& s) { s["densty"] = 1; }, "substances[1].densty"},
        {"missing field", [](QJsonObject& s) { s.remove("molarMass"); }, "substances[1].molarMass"},
        {"id with capitals", [](QJsonObject& s) { s["id"] = "Salt"; }, "substances[1].id"},
        {"empty name", [](QJsonObject& s) { s["name"] = QJsonObject{{"el", ""}, {"en", "Salt"}}; },
         "substances[1].name.el"},
        {"no English name", [](QJsonObject& s) { s["name"] = QJsonObject{{"el", "Αλάτι"}}; },
         "substances[1].name.en"},
        {"unknown phase", [](QJsonObject& s) { s["phase"] = "gas"; }, "substances[1].phase"},
        {"zero density", [](QJsonObject& s) { s["density"] = 0; }, "substances[1].density"},
        {"density as text", [](QJsonObject& s) { s["density"] = "2.16"; }, "substances[1].density"},
        {"falling temperatures",
         [](QJsonObject& s) {
             // The first point, at 20, is fine by itself; the fault is reported at the second,
             // whose 0 is lower than the temperature before it.
             s["solubility"] = QJsonObject{{"water", QJsonArray{QJsonArray{20, 36}, QJsonArray{0, 35}}}};
         },
         "substances[1].solubility.water[2]"},
        {"a point of three",
         [](QJsonObject& s) { s["solubility"] = QJsonObject{{"water", QJsonArray{QJsonArray{20, 36, 1}}}}; },
         "substances[1].solubility.water[1]"},
        {"negative grams",
         [](QJsonObject& s) { s["solubility"] = QJsonObject{{"water", QJsonArray{QJsonArray{20, -1}}}}; },
         "substances[1].solubility.water[1]"},
        {"a liquid that dissolves",
         [](QJsonObject& s) {
             // The container changes along with the phase because the reader also checks that the
             // two agree. What is left wrong is the solubility the salt record still carries.
             s["phase"] = "liquid";
             s["container"] = "bottle";
         },
         "substances[1].solubility"},
        {"a solid in a bottle", [](QJsonObject& s) { s["container"] = "bottle"; }, "substances[1].container"},
        {"bad colour",
         [](QJsonObject& s) {
             s["colour"] = QJsonObject{{"solid", "blue"}, {"solution", "#FFFFFF"}, {"absorbance", 0}};
         },
         "substances[1].colour.solid"},
        {"sound not a wave file", [](QJsonObject& s) { s["sound"] = "../x.mp3"; }, "substances[1].sound"},
        {"unknown source", [](QJsonObject& s) {
             // The file's sources hold only "crc", so "wiki" points at nothing; the other two
             // citations stay good.
             s["source"] = QJsonObject{{"density", "wiki"}, {"molarMass", "crc"}, {"solubility", "crc"}};
         },
         "substances[1].source.density"},
        {"solubility without a source", [](QJsonObject& s) {
             // The record still has its solubility, so the path names the citation that is absent,
             // not the figure.
             s["source"] = QJsonObject{{"density", "crc"}, {"molarMass", "crc"}};
         },
         "substances[1].source.solubility"},
        {"control character in a hint", [](QJsonObject& s) { s["hint"] = "Αλ\u0007άτι"; }, "substances[1].hint"},
    };
    // The trace names the failing case, and EXPECT lets the remaining cases run after a failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ProblemOf(WithSalt(c.change)).field, c.field);
    }
}

TEST(SubstanceFileTest, FaultsOfTheWholeFile) {
    QJsonObject twice = GoodFile();
    // Both records are valid alone; the fault is put on the second, the one that repeats the id.
    twice["substances"] = QJsonArray{GoodSalt(), GoodSalt()};
    QJsonObject noSources = GoodFile();
    // The key is present but its object is empty, whereas the "no substances" case below leaves
    // its key out altogether.
    noSources["sources"] = QJsonObject{};
    const struct {
        const char* what;
        QByteArray json;
        QString field;
    } cases[] = {
        {"not JSON", "{\"sources\": ", ""},
        {"an array", "[]", ""},
        {"an id twice", Json(twice), "substances[2].id"},
        {"no sources", Json(noSources), "sources"},
        {"no substances", Json(QJsonObject{{"sources", QJsonObject{{"crc", "x"}}}}), "substances"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SubstanceFileProblem problem = ProblemOf(c.json);
        EXPECT_EQ(problem.field, c.field);
        // When the field is empty, the message is all that tells the user what went wrong, so it
        // must have text.
        EXPECT_FALSE(problem.message.isEmpty());
    }
}

TEST(SubstanceFileTest, TheConstantsKeepEachFigureAsWritten) {
    const auto parsed = ParseSubstances(Json(GoodFile()));
    ASSERT_TRUE(std::holds_alternative<SubstanceCatalogueFile>(parsed));
    // The generated text is searched for fragments, not compiled. The colour "#1E90FF" is expected
    // as 0xFF901E, with red in the lowest byte, and the 2 after the solubility points is their
    // count.
    const QString source = SubstanceTableSource(std::get<SubstanceCatalogueFile>(parsed));
    for (const char* expected :
         {"\"salt\"", "\"Αλάτι\"", "2.16L", "58.44L", "SolubilityPoint{0L, 35.7L}",
          "SolubilityPoint{20L, 36L}}}, 2}", "0xFF901E", "0.3L", "ContainerShape::Box",
          "SubstancePhase::Solid", "std::array<Substance, 1>"})
        EXPECT_TRUE(source.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                  << qPrintable(source);
}

}  // namespace
