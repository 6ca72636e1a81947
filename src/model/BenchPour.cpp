// SPDX-License-Identifier: GPL-3.0-or-later
// A pour's life on the bench: its start, its ticks, and its one ending, whether the pour ran its
// course, the user stopped it or its vessel was lifted off the balance.
#include "BenchEntry.h"

void BenchModel::StartPour(Entry& source, Entry& receiver) {
    const ItemId sourceId = source.state.id, receiverId = receiver.state.id;
    // The partner is set first, so that the receiver's new mode starts its sound.
    receiver.state.pourPartner = sourceId;
    const bool combined =
        source.container
            ? receiver.vessel->ApplyPourStart(source.state.kind)
            : receiver.vessel->ApplyPourStart(source.state.kind, source.vessel.get());
    if (!combined) {
        receiver.state.pourPartner = NoItem;
        return;
    }
    source.state.tilt = Tilt::Tilted;
    Tell(&BenchObserver::TiltChanged, sourceId);
    Tell(&BenchObserver::PlacedOnRim, sourceId, receiverId);
    receiver.state.pourTimer = !effects_ || effects_->StartPourTimer(receiverId);
    source.state.pourPartner = receiverId;
}

void BenchModel::StopPourTimer(ItemId receiver) {
    BenchItemState& s = State(receiver);
    if (!s.pourTimer) return;
    s.pourTimer = false;
    if (effects_) {
        effects_->StopPourTimer(receiver);
        effects_->StopSound();
    }
}

void BenchModel::EndPour(ItemId receiver) {
    BenchItemState& s = State(receiver);
    if (s.pourPartner) ReturnHome(s.pourPartner);
    // A pour that never got a timer has still started its sound.
    if (!s.pourTimer && effects_) effects_->StopSound();
    StopPourTimer(receiver);
    s.pourPartner = NoItem;
}

void BenchModel::PourTick(ItemId receiver) {
    VesselModel* v = Vessel(receiver);
    if (!v) return;
    const bool pouring = State(receiver).pourPartner != NoItem;
    v->PourTick();
    // A pour that ran out ended inside its last step; what it made goes in the notebook once the
    // tick has passed the mass and the concentration on to the instruments, as they show them.
    if (pouring && State(receiver).pourPartner == NoItem) Record(receiver);
}

// --- The links from the contents to the bench ------------------------------------------------

void BenchModel::VesselLink::DrawContents() {
    bench_.Tell(&BenchObserver::ContentsChanged, id_);
}

void BenchModel::VesselLink::DrawMixture() {
    bench_.Tell(&BenchObserver::MixtureChanged, id_);
}

void BenchModel::VesselLink::ConcentrationChanged(Real value) {
    if (const ItemId meter = bench_.ProbeIn(id_, ItemRole::Meter)) bench_.SetMeterReading(meter, value);
}

void BenchModel::VesselLink::UpdateBalance() {
    if (const ItemId balance = bench_.State(id_).balance)
        bench_.SetBalanceReading(balance, bench_.Vessel(id_)->Mass());
}

PourPartnerRef BenchModel::VesselLink::PourPartner() const {
    PourPartnerRef ref;
    const Entry* partner = bench_.Find(bench_.State(id_).pourPartner);
    if (!partner) return ref;
    if (partner->container) {
        ref.kind = PourPartnerRef::Kind::Container;
        ref.container = partner->container.get();
    } else if (partner->vessel) {
        ref.kind = PourPartnerRef::Kind::Vessel;
        ref.vessel = partner->vessel.get();
    } else {
        ref.kind = PourPartnerRef::Kind::Other;
    }
    return ref;
}

void BenchModel::VesselLink::EndOfPour() {
    bench_.EndPour(id_);
}

void BenchModel::VesselLink::StopPourTimer() {
    bench_.StopPourTimer(id_);
}

void BenchModel::VesselLink::PlaySound(const char* file) {
    if (bench_.effects_) bench_.effects_->PlaySound(file);
}

void BenchModel::VesselLink::HintChanged() {
    bench_.Tell(&BenchObserver::HintChanged, id_);
}

void BenchModel::ContainerLink::DrawContents() {
    bench_.Tell(&BenchObserver::ContentsChanged, id_);
}
