// SPDX-License-Identifier: GPL-3.0-or-later
#include "Combination.h"

#include <array>
#include <initializer_list>

#include "Matter.h"

namespace {

constexpr std::uint8_t No = 0xFF;  // a refused pair

// Row order of the beaker's tables: the receiving beaker's current code.
constexpr std::array<std::uint8_t, 10> kBeakerRows{0, 1, 2, 4, 5, 8, 9, 12, 13, 14};

// Reagent container as source; columns water bottle, ethanol bottle, salt box, sugar box.
constexpr std::uint8_t kFromContainer[10][4] = {
    {1, 2, 4, 5},      // 0
    {1, 12, 8, 13},    // 1
    {12, 2, 9, 14},    // 2
    {8, 9, 4, No},     // 4
    {13, 14, No, 5},   // 5
    {8, No, 8, No},    // 8
    {No, 9, 9, No},    // 9
    {12, 12, No, No},  // 12
    {13, No, No, 13},  // 13
    {No, 14, No, 14},  // 14
};

// Beaker as source: the new code and the source's own mode, by the source's code.
struct CodeAndMode {
    std::uint8_t Code;
    std::uint8_t SourceMode;
};
constexpr CodeAndMode R{No, 0};
constexpr std::array<std::uint8_t, 9> kBeakerSourceColumns{1, 2, 4, 5, 8, 9, 12, 13, 14};
constexpr CodeAndMode kFromBeaker[10][9] = {
    {{1, 5}, {2, 5}, {4, 4}, {5, 4}, {8, 8}, {9, 8}, {12, 5}, {13, 8}, {14, 8}},  // 0
    {{1, 5}, {12, 5}, {8, 4}, {13, 4}, {8, 8}, R, {12, 5}, {13, 8}, R},           // 1
    {{12, 5}, {2, 5}, {9, 4}, {14, 4}, R, {9, 8}, {12, 5}, R, {14, 8}},           // 2
    {{8, 5}, {9, 5}, {4, 4}, R, {8, 8}, {9, 5}, R, R, R},                         // 4
    {{13, 5}, {14, 5}, R, {5, 4}, R, R, R, {13, 8}, {14, 5}},                     // 5
    {{8, 5}, R, {8, 4}, R, {8, 8}, R, R, R, R},                                   // 8
    {R, {9, 5}, {9, 4}, R, R, {9, 5}, R, R, R},                                   // 9
    {{12, 5}, {12, 5}, R, R, R, R, {12, 5}, R, R},                                // 12
    {{13, 5}, R, R, {13, 4}, R, R, R, {13, 8}, R},                                // 13
    {R, {14, 5}, R, {14, 4}, R, R, R, R, {14, 5}},                                // 14
};

// Cylinder as source: the new code; the cylinder always pours in mode 5.
constexpr std::array<std::uint8_t, 5> kCylinderSourceColumns{1, 2, 8, 12, 13};
constexpr std::uint8_t kFromCylinder[10][5] = {
    {1, 2, 8, 12, 13},     // 0
    {1, 12, 8, 12, 13},    // 1
    {12, 2, No, 12, No},   // 2
    {8, 9, 8, No, No},     // 4
    {13, 14, No, No, 13},  // 5
    {8, No, 8, No, No},    // 8
    {No, 9, No, No, No},   // 9
    {12, 12, No, 12, No},  // 12
    {13, No, No, No, 13},  // 13
    {No, 14, No, No, No},  // 14
};

template <std::size_t N>
int IndexOf(const std::array<std::uint8_t, N>& codes, std::uint8_t code) {
    for (std::size_t i = 0; i < N; ++i)
        if (codes[i] == code) return static_cast<int>(i);
    return -1;
}

int ContainerColumn(SourceKind source) {
    switch (source) {
        case SourceKind::WaterBottle:
            return 0;
        case SourceKind::EthanolBottle:
            return 1;
        case SourceKind::SaltBox:
            return 2;
        case SourceKind::SugarBox:
            return 3;
        default:
            return -1;
    }
}

// The beaker's phase, mode and hint follow from the new code alone, but for the ethanol bottle's
// own wording of ethanol with salt.
std::optional<Combination> BeakerResult(std::uint8_t code, PourMode sourceMode,
                                        SourceKind source) {
    if (code == No) return std::nullopt;
    const char* hint = code == Code::EthanolSalt && source == SourceKind::EthanolBottle
                           ? EthanolSaltBottleHint
                           : HintOfCode(code);
    return Combination{code, PhaseOfCode(code), ReceivingModeOfCode(code), sourceMode, hint};
}

// The cylinder's rows: a source and its code, the set of current codes they apply to, and the
// full result with its own phase.
constexpr std::uint16_t Codes(std::initializer_list<int> codes) {
    std::uint16_t set = 0;
    for (int code : codes) set |= static_cast<std::uint16_t>(1u << code);
    return set;
}

struct CylinderRow {
    SourceKind Source;
    std::uint8_t SourceCode;  // 0 for a bottle
    std::uint16_t Currents;
    Combination Result;
};

using SK = SourceKind;
constexpr CylinderRow kCylinderRows[] = {
    {SK::WaterBottle, 0, Codes({0, 1}), {1, MatterPhase(2), PourMode(2), PourMode(0), HintText::Water}},
    {SK::WaterBottle, 0, Codes({2, 12}), {12, MatterPhase(2), PourMode(2), PourMode(0), HintText::WaterEthanol}},
    {SK::WaterBottle, 0, Codes({8}), {8, MatterPhase(2), PourMode(7), PourMode(0), HintText::WaterSalt}},
    {SK::WaterBottle, 0, Codes({13}), {13, MatterPhase(2), PourMode(7), PourMode(0), HintText::WaterSugar}},

    {SK::EthanolBottle, 0, Codes({0, 2}), {2, MatterPhase(2), PourMode(2), PourMode(0), HintText::Ethanol}},
    {SK::EthanolBottle, 0, Codes({1, 12}), {12, MatterPhase(2), PourMode(2), PourMode(0), HintText::WaterEthanol}},

    {SK::Beaker, 1, Codes({0, 1}), {1, MatterPhase(2), PourMode(2), PourMode(5), HintText::Water}},
    {SK::Beaker, 1, Codes({2, 12}), {12, MatterPhase(2), PourMode(2), PourMode(5), HintText::WaterEthanol}},
    {SK::Beaker, 1, Codes({8}), {8, MatterPhase(4), PourMode(7), PourMode(5), HintText::WaterSalt}},
    {SK::Beaker, 1, Codes({13}), {13, MatterPhase(4), PourMode(7), PourMode(5), HintText::WaterSugar}},
    {SK::Beaker, 2, Codes({0, 2}), {2, MatterPhase(2), PourMode(2), PourMode(5), HintText::Ethanol}},
    {SK::Beaker, 2, Codes({1, 12}), {12, MatterPhase(2), PourMode(2), PourMode(5), HintText::WaterEthanol}},
    {SK::Beaker, 12, Codes({0, 1, 2, 12}), {12, MatterPhase(2), PourMode(2), PourMode(5), HintText::WaterEthanol}},
    {SK::Beaker, 8, Codes({0, 1, 8}), {8, MatterPhase(4), PourMode(7), PourMode(8), HintText::WaterSalt}},
    {SK::Beaker, 13, Codes({0, 1, 13}), {13, MatterPhase(4), PourMode(7), PourMode(8), HintText::WaterSugar}},
    // Undissolved solid stays in the beaker: only the ethanol comes over.
    {SK::Beaker, 9, Codes({0, 2}), {2, MatterPhase(2), PourMode(2), PourMode(8), HintText::Ethanol}},
    {SK::Beaker, 14, Codes({0, 2}), {2, MatterPhase(2), PourMode(2), PourMode(8), HintText::Ethanol}},

    {SK::Cylinder, 1, Codes({0, 1}), {1, MatterPhase(2), PourMode(2), PourMode(5), HintText::Water}},
    {SK::Cylinder, 1, Codes({2, 12}), {12, MatterPhase(2), PourMode(2), PourMode(5), HintText::WaterEthanol}},
    {SK::Cylinder, 1, Codes({8}), {8, MatterPhase(4), PourMode(7), PourMode(5), HintText::WaterSalt}},
    {SK::Cylinder, 1, Codes({13}), {13, MatterPhase(4), PourMode(7), PourMode(5), HintText::WaterSugar}},
    {SK::Cylinder, 2, Codes({0, 2}), {2, MatterPhase(2), PourMode(2), PourMode(5), HintText::Ethanol}},
    {SK::Cylinder, 2, Codes({1, 12}), {12, MatterPhase(2), PourMode(2), PourMode(5), HintText::WaterEthanol}},
    {SK::Cylinder, 12, Codes({0, 1, 2, 12}), {12, MatterPhase(2), PourMode(2), PourMode(5), HintText::WaterEthanol}},
    {SK::Cylinder, 8, Codes({0, 1, 8}), {8, MatterPhase(4), PourMode(7), PourMode(5), HintText::WaterSalt}},
    {SK::Cylinder, 13, Codes({0, 1, 13}), {13, MatterPhase(4), PourMode(7), PourMode(5), HintText::WaterSugar}},
};

}  // namespace

std::optional<Combination> BeakerCombination(std::uint8_t current, SourceKind source,
                                             std::uint8_t sourceCode) {
    const int row = IndexOf(kBeakerRows, current);
    if (row < 0) return std::nullopt;
    switch (source) {
        case SourceKind::Beaker: {
            const int column = IndexOf(kBeakerSourceColumns, sourceCode);
            if (column < 0) return std::nullopt;
            const CodeAndMode cell = kFromBeaker[row][column];
            return BeakerResult(cell.Code, PourMode(cell.SourceMode), source);
        }
        case SourceKind::Cylinder: {
            const int column = IndexOf(kCylinderSourceColumns, sourceCode);
            if (column < 0) return std::nullopt;
            return BeakerResult(kFromCylinder[row][column], PourMode::OutLiquid, source);
        }
        default: {
            const int column = ContainerColumn(source);
            if (column < 0) return std::nullopt;
            return BeakerResult(kFromContainer[row][column], PourMode::None, source);
        }
    }
}

std::optional<Combination> CylinderCombination(std::uint8_t current, SourceKind source,
                                               std::uint8_t sourceCode) {
    if (current > Code::EthanolSugar) return std::nullopt;
    const bool vessel = source == SourceKind::Beaker || source == SourceKind::Cylinder;
    for (const CylinderRow& row : kCylinderRows) {
        if (row.Source != source || (vessel && row.SourceCode != sourceCode)) continue;
        if (row.Currents & (1u << current)) return row.Result;
    }
    return std::nullopt;
}
