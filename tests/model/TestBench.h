// SPDX-License-Identifier: GPL-3.0-or-later
// Fakes for the model's tests: hosts that record what the model asks of the items, and a few
// helpers that engage a source the way the vessel items do.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../support/AlterContents.h"
#include "Container.h"
#include "Vessel.h"

struct FakeVesselHost : VesselHost {
    PourPartnerRef partner;
    std::vector<std::string> log;
    std::function<void()> returnHome;  // what the source item does on ReturnHome

    void DrawContents() override { log.push_back("draw"); }
    void DrawMixture() override { log.push_back("mixture"); }
    void ConcentrationChanged(Real) override { log.push_back("concentration"); }
    void UpdateBalance() override { log.push_back("balance"); }
    PourPartnerRef PourPartner() const override { return partner; }
    void EndOfPour() override {
        log.push_back("end");
        if (returnHome) returnHome();
        StopPourTimer();
        partner = {};
    }
    void StopPourTimer() override { log.push_back("stop"); }
    void PlaySound(const char* file) override { log.push_back(std::string("sound:") + file); }
    void HintChanged() override { log.push_back("hint"); }

    long Count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }
};

struct FakeContainerHost : ContainerHost {
    int draws = 0;
    void DrawContents() override { ++draws; }
};

struct TestVessel {
    FakeVesselHost host;
    VesselModel model;
    explicit TestVessel(VesselKind kind) : model(kind, &host) {}
};

struct TestContainer {
    FakeContainerHost host;
    ContainerModel model;
    explicit TestContainer(ItemKind kind, Real amount = -1) : model(kind, &host) {
        if (amount >= 0) model.Load(amount);
    }
};

// Gives a vessel consistent contents (VesselModel::Fill) and forgets what that told the host.
inline void Fill(TestVessel& v, ContentCode code, Real liquid, Real ethanol = 0,
                 Real solidAdded = 0, Real solidVolume = 0) {
    v.model.Fill(code, liquid, ethanol, solidAdded, solidVolume);
    v.host.log.clear();
}

// Engages a source as the drop handlers do; false when the vessel has no entry for it.
inline bool StartPour(TestVessel& v, TestContainer& source) {
    if (!v.model.AcceptsPourFrom(source.model.Kind())) return false;
    v.host.partner = {PourPartnerRef::Kind::Container, &source.model, nullptr};
    return v.model.ApplyPourStart(source.model.Kind());
}

inline bool StartPour(TestVessel& v, TestVessel& source) {
    const ItemKind kind = source.model.Info().item;
    if (!v.model.AcceptsPourFrom(kind, source.model.Matterial().Code, source.model.CodeSolid()))
        return false;
    v.host.partner = {PourPartnerRef::Kind::Vessel, nullptr, &source.model};
    if (!v.model.ApplyPourStart(kind, &source.model)) return false;
    source.host.partner = {PourPartnerRef::Kind::Vessel, nullptr, &v.model};
    // The source's ReturnHome: upright, mode 0, no partner.
    v.host.returnHome = [&source] {
        SetMode(source.model, PourMode::None);
        source.host.partner = {};
    };
    return true;
}

// Ticks until the pour ends; returns the number of ticks, or -1 past the limit.
inline int PourToEnd(TestVessel& v, int limit = 20000) {
    for (int tick = 1; tick <= limit; ++tick) {
        v.model.PourTick();
        if (!v.host.partner.IsSet()) return tick;
    }
    return -1;
}

inline void Ticks(TestVessel& v, int count) {
    for (int i = 0; i < count; ++i) v.model.PourTick();
}
