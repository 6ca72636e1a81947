// SPDX-License-Identifier: GPL-3.0-or-later
#include "Combination.h"

#include <array>
#include <initializer_list>

#include "Matter.h"

namespace {

// Short names keep every row of the grids below on one line.
constexpr ContentCode Em = ContentCode::Empty, Wa = ContentCode::Water, Et = ContentCode::Ethanol,
                      Sa = ContentCode::Salt, Su = ContentCode::Sugar, WSa = ContentCode::WaterSalt,
                      ESa = ContentCode::EthanolSalt, WEt = ContentCode::WaterEthanol,
                      WSu = ContentCode::WaterSugar, ESu = ContentCode::EthanolSugar;
using MP = MatterPhase;
using PM = PourMode;
using SK = ItemKind;

// A grid cell: the receiving vessel's new code, or nothing for a refused pair.
using Cell = std::optional<ContentCode>;
constexpr Cell No = std::nullopt;

template <std::size_t N>
constexpr int IndexOf(const std::array<ContentCode, N>& codes, ContentCode code) {
    for (std::size_t i = 0; i < N; ++i)
        if (codes[i] == code) return static_cast<int>(i);
    return -1;
}

// The beaker's grids have a row for every code of the seed's substances, in this order; the codes
// named by their solids are read through salt's rows (CombineSolids).
constexpr std::array<ContentCode, 10> kRowCodes{Em, Wa, Et, Sa, Su, WSa, ESa, WEt, WSu, ESu};
constexpr std::size_t kRows = kRowCodes.size();

// clang-format off
// Reagent container as source; columns water bottle, ethanol bottle, salt box, sugar box.
constexpr Cell kFromContainer[kRows][4] = {
    {Wa, Et, Sa, Su},     // Em
    {Wa, WEt, WSa, WSu},  // Wa
    {WEt, Et, ESa, ESu},  // Et
    {WSa, ESa, Sa, No},   // Sa
    {WSu, ESu, No, Su},   // Su
    {WSa, No, WSa, No},   // WSa
    {No, ESa, ESa, No},   // ESa
    {WEt, WEt, No, No},   // WEt
    {WSu, No, No, WSu},   // WSu
    {No, ESu, No, ESu},   // ESu
};

// Beaker as source: the new code and the source's own mode, by the source's code.
struct CodeAndMode {
    Cell Code;
    PourMode SourceMode;
};
constexpr CodeAndMode R{No, PM::None};
constexpr PourMode Liq = PM::OutLiquid, Sol = PM::OutSolid, Mix = PM::OutMixture;
constexpr std::array<ContentCode, 9> kBeakerSourceColumns{Wa, Et, Sa, Su, WSa, ESa, WEt, WSu, ESu};
constexpr CodeAndMode kFromBeaker[kRows][9] = {
    {{Wa, Liq}, {Et, Liq}, {Sa, Sol}, {Su, Sol}, {WSa, Mix}, {ESa, Mix}, {WEt, Liq}, {WSu, Mix}, {ESu, Mix}},  // Em
    {{Wa, Liq}, {WEt, Liq}, {WSa, Sol}, {WSu, Sol}, {WSa, Mix}, R, {WEt, Liq}, {WSu, Mix}, R},                 // Wa
    {{WEt, Liq}, {Et, Liq}, {ESa, Sol}, {ESu, Sol}, R, {ESa, Mix}, {WEt, Liq}, R, {ESu, Mix}},                 // Et
    {{WSa, Liq}, {ESa, Liq}, {Sa, Sol}, R, {WSa, Mix}, {ESa, Liq}, R, R, R},                                   // Sa
    {{WSu, Liq}, {ESu, Liq}, R, {Su, Sol}, R, R, R, {WSu, Mix}, {ESu, Liq}},                                   // Su
    {{WSa, Liq}, R, {WSa, Sol}, R, {WSa, Mix}, R, R, R, R},                                                    // WSa
    {R, {ESa, Liq}, {ESa, Sol}, R, R, {ESa, Liq}, R, R, R},                                                    // ESa
    {{WEt, Liq}, {WEt, Liq}, R, R, R, R, {WEt, Liq}, R, R},                                                    // WEt
    {{WSu, Liq}, R, R, {WSu, Sol}, R, R, R, {WSu, Mix}, R},                                                    // WSu
    {R, {ESu, Liq}, R, {ESu, Sol}, R, R, R, R, {ESu, Liq}},                                                    // ESu
};

// Cylinder as source: the new code; the cylinder always pours liquid.
constexpr std::array<ContentCode, 5> kCylinderSourceColumns{Wa, Et, WSa, WEt, WSu};
constexpr Cell kFromCylinder[kRows][5] = {
    {Wa, Et, WSa, WEt, WSu},   // Em
    {Wa, WEt, WSa, WEt, WSu},  // Wa
    {WEt, Et, No, WEt, No},    // Et
    {WSa, ESa, WSa, No, No},   // Sa
    {WSu, ESu, No, No, WSu},   // Su
    {WSa, No, WSa, No, No},    // WSa
    {No, ESa, No, No, No},     // ESa
    {WEt, WEt, No, WEt, No},   // WEt
    {WSu, No, No, No, WSu},    // WSu
    {No, ESu, No, No, No},     // ESu
};

// clang-format on

// A container's column in the grid above, by what it holds: the seed's four substances have
// columns; any other is refused here.
int ContainerColumn(ItemKind source) {
    const Substance* held = SubstanceOf(source);
    if (!held) return -1;  // vessels have grids of their own
    constexpr const Substance* kColumns[] = {&SubstanceNamed("water"), &SubstanceNamed("ethanol"),
                                             &SubstanceNamed("salt"), &SubstanceNamed("sugar")};
    for (int column = 0; column < 4; ++column)
        if (kColumns[column] == held) return column;
    return -1;
}

// The beaker's phase, mode and hint follow from the new code alone, but for the ethanol bottle's
// own wording of ethanol with salt.
std::optional<Combination> BeakerResult(Cell code, PourMode sourceMode, ItemKind source) {
    if (!code) return std::nullopt;
    const char* hint = *code == ESa && source == ItemKind::EthanolBottle ? EthanolSaltBottleHint
                                                                           : HintOfCode(*code);
    return Combination{*code, PhaseOfCode(*code), ReceivingModeOfCode(*code), sourceMode, hint};
}

// The cylinder's rows: a source and its code, the set of current codes they apply to, and the
// full result with its own phase.
using CodeSet = std::uint16_t;  // a bit for each code, by its place in kRowCodes

constexpr CodeSet Bit(ContentCode code) {
    const int place = IndexOf(kRowCodes, code);
    return place < 0 ? 0 : static_cast<CodeSet>(1u << place);
}

constexpr CodeSet Codes(std::initializer_list<ContentCode> codes) {
    CodeSet set = 0;
    for (ContentCode code : codes) set |= Bit(code);
    return set;
}

struct CylinderRow {
    ItemKind Source;
    ContentCode SourceCode;  // empty for a bottle
    CodeSet Currents;
    Combination Result;
};

// clang-format off
constexpr CylinderRow kCylinderRows[] = {
    {SK::WaterBottle, Em, Codes({Em, Wa}),
     {Wa, MP::Liquid, PM::InLiquid, PM::None, HintTexts::Water}},
    {SK::WaterBottle, Em, Codes({Et, WEt}),
     {WEt, MP::Liquid, PM::InLiquid, PM::None, HintTexts::WaterEthanol}},
    {SK::WaterBottle, Em, Codes({WSa}),
     {WSa, MP::Liquid, PM::InMixture, PM::None, HintTexts::WaterSalt}},
    {SK::WaterBottle, Em, Codes({WSu}),
     {WSu, MP::Liquid, PM::InMixture, PM::None, HintTexts::WaterSugar}},

    {SK::EthanolBottle, Em, Codes({Em, Et}),
     {Et, MP::Liquid, PM::InLiquid, PM::None, HintTexts::Ethanol}},
    {SK::EthanolBottle, Em, Codes({Wa, WEt}),
     {WEt, MP::Liquid, PM::InLiquid, PM::None, HintTexts::WaterEthanol}},

    {SK::Beaker, Wa, Codes({Em, Wa}),
     {Wa, MP::Liquid, PM::InLiquid, PM::OutLiquid, HintTexts::Water}},
    {SK::Beaker, Wa, Codes({Et, WEt}),
     {WEt, MP::Liquid, PM::InLiquid, PM::OutLiquid, HintTexts::WaterEthanol}},
    {SK::Beaker, Wa, Codes({WSa}),
     {WSa, MP::LiquidSolid, PM::InMixture, PM::OutLiquid, HintTexts::WaterSalt}},
    {SK::Beaker, Wa, Codes({WSu}),
     {WSu, MP::LiquidSolid, PM::InMixture, PM::OutLiquid, HintTexts::WaterSugar}},
    {SK::Beaker, Et, Codes({Em, Et}),
     {Et, MP::Liquid, PM::InLiquid, PM::OutLiquid, HintTexts::Ethanol}},
    {SK::Beaker, Et, Codes({Wa, WEt}),
     {WEt, MP::Liquid, PM::InLiquid, PM::OutLiquid, HintTexts::WaterEthanol}},
    {SK::Beaker, WEt, Codes({Em, Wa, Et, WEt}),
     {WEt, MP::Liquid, PM::InLiquid, PM::OutLiquid, HintTexts::WaterEthanol}},
    {SK::Beaker, WSa, Codes({Em, Wa, WSa}),
     {WSa, MP::LiquidSolid, PM::InMixture, PM::OutMixture, HintTexts::WaterSalt}},
    {SK::Beaker, WSu, Codes({Em, Wa, WSu}),
     {WSu, MP::LiquidSolid, PM::InMixture, PM::OutMixture, HintTexts::WaterSugar}},
    // Undissolved solid stays in the beaker: only the ethanol comes over.
    {SK::Beaker, ESa, Codes({Em, Et}),
     {Et, MP::Liquid, PM::InLiquid, PM::OutMixture, HintTexts::Ethanol}},
    {SK::Beaker, ESu, Codes({Em, Et}),
     {Et, MP::Liquid, PM::InLiquid, PM::OutMixture, HintTexts::Ethanol}},

    {SK::Cylinder, Wa, Codes({Em, Wa}),
     {Wa, MP::Liquid, PM::InLiquid, PM::OutLiquid, HintTexts::Water}},
    {SK::Cylinder, Wa, Codes({Et, WEt}),
     {WEt, MP::Liquid, PM::InLiquid, PM::OutLiquid, HintTexts::WaterEthanol}},
    {SK::Cylinder, Wa, Codes({WSa}),
     {WSa, MP::LiquidSolid, PM::InMixture, PM::OutLiquid, HintTexts::WaterSalt}},
    {SK::Cylinder, Wa, Codes({WSu}),
     {WSu, MP::LiquidSolid, PM::InMixture, PM::OutLiquid, HintTexts::WaterSugar}},
    {SK::Cylinder, Et, Codes({Em, Et}),
     {Et, MP::Liquid, PM::InLiquid, PM::OutLiquid, HintTexts::Ethanol}},
    {SK::Cylinder, Et, Codes({Wa, WEt}),
     {WEt, MP::Liquid, PM::InLiquid, PM::OutLiquid, HintTexts::WaterEthanol}},
    {SK::Cylinder, WEt, Codes({Em, Wa, Et, WEt}),
     {WEt, MP::Liquid, PM::InLiquid, PM::OutLiquid, HintTexts::WaterEthanol}},
    {SK::Cylinder, WSa, Codes({Em, Wa, WSa}),
     {WSa, MP::LiquidSolid, PM::InMixture, PM::OutLiquid, HintTexts::WaterSalt}},
    {SK::Cylinder, WSu, Codes({Em, Wa, WSu}),
     {WSu, MP::LiquidSolid, PM::InMixture, PM::OutLiquid, HintTexts::WaterSugar}},
};
// clang-format on

}  // namespace

std::optional<Combination> BeakerCombination(ContentCode current, ItemKind source,
                                             ContentCode sourceCode) {
    const int row = IndexOf(kRowCodes, current);
    if (row < 0) return std::nullopt;
    if (source == ItemKind::Beaker) {
        const int column = IndexOf(kBeakerSourceColumns, sourceCode);
        if (column < 0) return std::nullopt;
        const CodeAndMode cell = kFromBeaker[row][column];
        return BeakerResult(cell.Code, cell.SourceMode, source);
    }
    if (source == ItemKind::Cylinder) {
        const int column = IndexOf(kCylinderSourceColumns, sourceCode);
        if (column < 0) return std::nullopt;
        return BeakerResult(kFromCylinder[row][column], PourMode::OutLiquid, source);
    }
    const int column = ContainerColumn(source);
    if (column < 0) return std::nullopt;
    return BeakerResult(kFromContainer[row][column], PourMode::None, source);
}

std::optional<Combination> CylinderCombination(ContentCode current, ItemKind source,
                                               ContentCode sourceCode) {
    const bool vessel = source == ItemKind::Beaker || source == ItemKind::Cylinder;
    for (const CylinderRow& row : kCylinderRows) {
        if (row.Source != source || (vessel && row.SourceCode != sourceCode)) continue;
        if (row.Currents & Bit(current)) return row.Result;
    }
    return std::nullopt;
}

namespace {

// Salt's code for a code named by its solids, and back.
ContentCode AsSalt(ContentCode code) {
    return code == ContentCode::Solid        ? Sa
           : code == ContentCode::WaterSolid   ? WSa
           : code == ContentCode::EthanolSolid ? ESa
                                               : code;
}

ContentCode NamedBySolidsFor(ContentCode code) {
    return code == Sa ? ContentCode::Solid : code == WSa ? ContentCode::WaterSolid
                                 : code == ESa          ? ContentCode::EthanolSolid
                                                        : code;
}

// A solid that has no code of its own.
bool FurtherSolid(const Substance* solid) {
    return solid && SolidCodeOf(*solid) == ContentCode::Solid;
}

}  // namespace

std::optional<Combination> CombineSolids(CombinationTable table, ContentCode current,
                                         const Substance* held, ItemKind source,
                                         ContentCode sourceCode, const Substance* brought) {
    if (!FurtherSolid(held) && !FurtherSolid(brought)) return table(current, source, sourceCode);
    if (held && brought && held != brought) return std::nullopt;
    const ItemKind asSource =
        FurtherSolid(SubstanceOf(source)) ? ContainerKindOf(SubstanceNamed("salt")) : source;
    std::optional<Combination> result = table(AsSalt(current), asSource, AsSalt(sourceCode));
    if (!result) return std::nullopt;
    const ContentCode named = NamedBySolidsFor(result->Code);
    if (named != result->Code) {
        result->Code = named;
        result->Hint = nullptr;
    }
    return result;
}
