// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchReadings.h"

#include "Exercise.h"

ConcentrationUnit ConcentrationUnitOfCode(std::uint8_t code) {
    switch (code) {
        case Code::Water:
        case Code::WaterSalt:
        case Code::WaterSugar:
            return ConcentrationUnit::WeightPerVolume;
        case Code::Ethanol:
        case Code::EthanolSalt:
        case Code::WaterEthanol:
        case Code::EthanolSugar:
            return ConcentrationUnit::VolumePerVolume;
        default:
            return ConcentrationUnit::None;
    }
}

std::optional<Real> QuantityOf(const VesselReading& vessel, Quantity quantity) {
    switch (quantity) {
        case Quantity::Volume:
            return vessel.volume;
        case Quantity::LiquidVolume:
            return vessel.liquidVolume;
        case Quantity::SolidVolume:
            return vessel.solidVolume;
        case Quantity::EthanolVolume:
            return vessel.ethanolVolume;
        case Quantity::ContentsMass:
            return vessel.ContentsMass();
        case Quantity::Density:
            return vessel.density;
        case Quantity::Concentration:
            return vessel.concentration;
        case Quantity::BalanceReading:
            if (!vessel.onBalance || !vessel.balanceOn) return std::nullopt;
            return vessel.balanceReading;
    }
    return std::nullopt;
}

const std::string& TextIn(const Texts& texts, const std::string& language) {
    static const std::string none;
    for (const std::string& wanted : {language, std::string("el")}) {
        const auto found = texts.find(wanted);
        if (found != texts.end()) return found->second;
    }
    return texts.empty() ? none : texts.begin()->second;
}
