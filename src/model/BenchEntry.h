// SPDX-License-Identifier: GPL-3.0-or-later
// The bench model's own record of one item, and the links through which a vessel's or a
// container's contents reach the bench. Private to the bench model's files.
#pragma once

#include <algorithm>

#include "BenchModel.h"

class BenchModel::VesselLink final : public VesselHost {
public:
    VesselLink(BenchModel& bench, ItemId id) : bench_(bench), id_(id) {}
    void DrawContents() override;
    void DrawMixture() override;
    void ConcentrationChanged(Real value) override;
    void UpdateBalance() override;
    PourPartnerRef PourPartner() const override;
    void EndOfPour() override;
    void StopPourTimer() override;
    void PlaySound(const char* file) override;
    void HintChanged() override;

private:
    BenchModel& bench_;
    ItemId id_;
};

class BenchModel::ContainerLink final : public ContainerHost {
public:
    ContainerLink(BenchModel& bench, ItemId id) : bench_(bench), id_(id) {}
    void DrawContents() override;

private:
    BenchModel& bench_;
    ItemId id_;
};

struct BenchModel::Entry {
    BenchItemState state;
    // The links come first: the contents keep a pointer to theirs.
    std::unique_ptr<VesselLink> vesselLink;
    std::unique_ptr<ContainerLink> containerLink;
    std::unique_ptr<VesselModel> vessel;
    std::unique_ptr<ContainerModel> container;
};

template <class... Args, class... Values>
void BenchModel::Tell(void (BenchObserver::*event)(Args...), Values... values) {
    // An observer may go while it is told (a view removing itself): walk a copy and skip those
    // that have gone meanwhile.
    const std::vector<BenchObserver*> observers = observers_;
    for (BenchObserver* observer : observers) {
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
            (observer->*event)(values...);
    }
}
