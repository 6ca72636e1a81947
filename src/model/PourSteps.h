// SPDX-License-Identifier: GPL-3.0-or-later
// The pour steps: one tick's transfer from the partner into the receiving vessel. Every step
// keeps the order of its setters, since the redraws and the density depend on it.
#pragma once

#include "Vessel.h"

// What one step moves. A step that would both empty the source and overfill the vessel moves the
// source's rest when it fits in the room left, or the room's worth otherwise: the vessel never
// counts more or less than came in, nor holds more than its capacity.
enum class StepCase : std::uint8_t {
    Full,  // a full step
    Rest,  // the source runs out: its rest moves and the pour ends
    Room,  // the vessel fills: the room left moves and the pour ends
};

// `rest`: what the source holds; `strict`: a source holding exactly one step counts as running
// out (vessels), rather than giving a last full step (bottles and boxes).
StepCase CaseOfStep(Real volume, Real capacity, Real step, Real rest, bool strict);

struct PourSteps {
    // One tick's step into v: the one its mode and its partner call for.
    static void Tick(VesselModel& v, const PourPartnerRef& partner);

private:
    static void StepFromContainer(VesselModel& v, ContainerModel& container);
    static void FromBottle(VesselModel& v, ContainerModel& bottle, bool ethanol);
    static void FromBox(VesselModel& v, ContainerModel& box, const Substance& solid);
    static void LiquidFromVessel(VesselModel& v, VesselModel& src);
    static void SolidFromVessel(VesselModel& v, VesselModel& src);
    // The ethanol and dissolved solid that go with `liquid` ml of the source's liquid.
    static void CarryShares(VesselModel& v, VesselModel& src, Real liquid);
    static void TurnToSolid(VesselModel& src);
    static void EndOfPour(VesselModel& v) { v.host_->EndOfPour(); }

    // A solid coming into v. The mass comes in before the solid is set, which
    // recomputes the density from it: the other way round, a little ethanol under the new solid
    // would show a density below zero.
    static auto SolidInto(VesselModel& v, const Substance& substance) {
        const SoluteAmount* held = v.c_.solutes.Of(substance);
        return [&v, &substance, solid = held ? held->undissolved : 0](Real ml) {
            v.c_.mass += ml * substance.density;
            v.SetUndissolved(substance, solid + ml);
            v.AddSolid(substance, ml);
        };
    }

    // The three cases of a step of `step` ml from a source that holds `rest`, the setters in
    // their order: `leave(ml)` leaves ml in the source; `add(ml)` brings ml into v, once its
    // volume has grown (or before it is set to the brim, when it fills); `empty()` empties the
    // source when it runs out, before the pour ends.
    template <class Leave, class Add, class Empty>
    static void Move(VesselModel& v, Real step, Real rest, bool strict, Leave leave, Add add,
                     Empty empty) {
        const Real V = v.c_.volume, cap = v.Capacity();
        switch (CaseOfStep(V, cap, step, rest, strict)) {
            case StepCase::Full:
                leave(rest - step);
                v.SetVolume(V + step);
                add(step);
                break;
            case StepCase::Rest:
                v.SetVolume(V + rest);
                add(rest);
                empty();
                EndOfPour(v);
                break;
            case StepCase::Room: {
                const Real room = cap - V;
                leave(rest - room);
                add(room);
                v.SetVolume(cap);
                EndOfPour(v);
                break;
            }
        }
    }
};
