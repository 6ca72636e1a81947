// SPDX-License-Identifier: GPL-3.0-or-later
// Readable model values in failure messages: a content code shows its name and the number bench
// files store, where the test framework would show a raw byte.
#pragma once

#include <ostream>

#include "Matter.h"

inline const char* NameOfCode(ContentCode code) {
    switch (code) {
        case ContentCode::Empty:
            return "Empty";
        case ContentCode::Water:
            return "Water";
        case ContentCode::Ethanol:
            return "Ethanol";
        case ContentCode::Salt:
            return "Salt";
        case ContentCode::Sugar:
            return "Sugar";
        case ContentCode::WaterSalt:
            return "WaterSalt";
        case ContentCode::EthanolSalt:
            return "EthanolSalt";
        case ContentCode::WaterEthanol:
            return "WaterEthanol";
        case ContentCode::WaterSugar:
            return "WaterSugar";
        case ContentCode::EthanolSugar:
            return "EthanolSugar";
        case ContentCode::Solid:
            return "Solid";
        case ContentCode::WaterSolid:
            return "WaterSolid";
        case ContentCode::EthanolSolid:
            return "EthanolSolid";
    }
    return "?";
}

inline void PrintTo(ContentCode code, std::ostream* os) {
    *os << NameOfCode(code) << " (" << static_cast<int>(code) << ')';
}
