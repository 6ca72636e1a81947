// SPDX-License-Identifier: GPL-3.0-or-later
// A vessel's contents (a 250 ml beaker or a 100 ml graduated cylinder): the quantities with their
// setters and rules, dissolving, and every pour step into it. The vessel item implements
// VesselHost; the model never knows a pixel.
#pragma once

#include <optional>
#include <string>

#include "Combination.h"
#include "Container.h"
#include "Matter.h"
#include "Solutes.h"
#include "VesselKinds.h"

class VesselModel;

// What a vessel holds, as plain values: the liquid (of which some may be ethanol, the rest
// water) and each solid, with the figures that follow from them.
struct VesselContents {
    Real volume = 0, liquidVolume = 0, ethanolVolume = 0;
    Solutes solutes;
    Real mass = EmptyVesselMass, density = 0, concentration = 0;
    TMatterial matterial;
    std::string hint;
    bool showHint = false;
    PourMode pourMode = PourMode::None;
    Real temperature = RoomTemperature;  // °C, everything held at one temperature

    bool operator==(const VesselContents&) const = default;
};

// The hint of contents no code names: each thing held, in the words the hints use, the liquids
// first ("Νερό, Αλάτι, Ζάχαρη").
std::string HintOfComposition(Real water, Real ethanol, const Solutes& solids);
// The hint of a code named by its solids: the code's liquid, then each solid held ("Νερό,
// Νιτρικό κάλιο"); from the code alone, so it is right from the pour's first moment.
std::string HintOfSolids(ContentCode code, const Solutes& solids);

// The item at the other end of a transfer, as the model sees it.
struct PourPartnerRef {
    enum class Kind : std::uint8_t { None, Container, Vessel, Other } kind = Kind::None;
    ContainerModel* container = nullptr;
    VesselModel* vessel = nullptr;
    bool IsSet() const { return kind != Kind::None; }
};

class VesselHost {
public:
    virtual ~VesselHost() = default;
    virtual void DrawContents() = 0;                    // redraw by PourMode
    virtual void DrawMixture() = 0;                     // the dissolving step's redraw
    virtual void ConcentrationChanged(Real value) = 0;  // to a dipped pycnometer, if any
    virtual void UpdateBalance() = 0;                   // Mass to the balance it stands on, if any
    virtual PourPartnerRef PourPartner() const = 0;
    virtual void EndOfPour() = 0;  // source gets ReturnHome, StopPourTimer, partner cleared
    virtual void StopPourTimer() = 0;
    virtual void PlaySound(const char* file) = 0;  // looped, on the one channel
    // Hint or ShowHint changed. A redraw may come before the visibility is updated, so the item
    // should not rely on DrawContents alone to refresh its tooltip.
    virtual void HintChanged() {}
};

inline constexpr const char* LiquidSound = "pourliq.wav";
inline constexpr const char* SolidSound = "poursol.wav";

class VesselModel {
public:
    VesselModel(VesselKind kind, VesselHost* host);

    VesselKind Kind() const { return info_.kind; }
    // Everything in which a beaker and a cylinder differ.
    const VesselKindInfo& Info() const { return info_; }
    Real Capacity() const { return info_.capacity; }

    // Quantities, ml / g / g/ml / %. They change only through the setters below, the pour
    // steps, Fill and Load.
    Real Volume() const { return c_.volume; }
    Real LiquidVolume() const { return c_.liquidVolume; }
    Real SolidVolume() const { return c_.solutes.Undissolved(); }  // every solid's, ml
    Real SolidAdded() const { return c_.solutes.Added(); }
    const Solutes& SoluteAmounts() const { return c_.solutes; }
    Real EthanolVolume() const { return c_.ethanolVolume; }
    Real Mass() const { return c_.mass; }
    Real Density() const { return c_.density; }
    Real Concentration() const { return c_.concentration; }
    const TMatterial& Matterial() const { return c_.matterial; }
    // The solid the code speaks of: the code's own (salt, sugar), or for a code named by its
    // solids the first one held; null for none.
    const Substance* CodeSolid() const;
    const std::string& Hint() const { return c_.hint; }  // the hint text naming the contents
    bool ShowHint() const { return c_.showHint; }        // whether the hint is shown
    PourMode Mode() const { return c_.pourMode; }
    // °C; the room's unless something heated it.
    Real Temperature() const { return c_.temperature; }
    // Whether the liquid boils now (bubbles to draw).
    bool Boiling() const;
    // Grams of undissolved solid, every solid's.
    Real UndissolvedMass() const;
    // The colour the liquid shows (0x00BBGGRR): white, tinted by each dissolved solid as its
    // concentration grows; white for the bench's clear solutions.
    std::uint32_t LiquidColour() const;
    // The colour of the undissolved solid: the first solid's own; white with none.
    std::uint32_t SolidColour() const;

    // The contents as plain values, and back exactly as they were (a snapshot, undo).
    VesselContents Contents() const;
    void Load(const VesselContents& contents);
    // Contents standing in the vessel, consistent by its own rules: `liquid` ml of which
    // `ethanol` is ethanol and the rest water, `solidAdded` ml of the code's solid put in of
    // which `solidVolume` stays undissolved. Mass, density and hint follow; nothing is told but
    // the setters' own news.
    void Fill(ContentCode code, Real liquid, Real ethanol = 0, Real solidAdded = 0,
              Real solidVolume = 0);
    // The same with the solids given one by one (two share a beaker). The code is the first
    // solid's; the hint names everything held.
    void Fill(ContentCode code, Real liquid, Real ethanol, const Solutes& solids);

    // Setters; the kinds differ in hint visibility and density rule.
    void SetVolume(Real x);
    void SetLiquidVolume(Real x);
    // How much of one solid stays undissolved; the solid must be in the vessel.
    void SetUndissolved(const Substance& solid, Real x);
    void SetMass(Real x);
    void SetConcentration(Real x);
    // Sets the mode, then starts the sound that goes with it when a partner is set.
    void SetPourMode(PourMode mode);
    // The pour is over: no mode, nothing played.
    void ClearPourMode() { c_.pourMode = PourMode::None; }

    // Concentration rules; each returns the value without storing it. The solid rule is the
    // grams of every solid dissolved per 100 ml of liquid, each at most its saturation.
    Real SolidRule() const;
    Real EthanolRule() const;
    // Applies the rule by code through SetConcentration; an empty vessel and plain water keep
    // their value.
    void ApplyConcentrationRule();

    // Whether this vessel accepts a pour from a source of this kind (the per-kind conditions on
    // the source item, such as its partner or its meter, are the item's to check).
    // `sourceSolid` is a source vessel's CodeSolid (a box says itself what it brings).
    bool AcceptsPourFrom(ItemKind source, ContentCode sourceCode = ContentCode::Empty,
                         const Substance* sourceSolid = nullptr) const;
    // The drop set-up from the combination tables: code, phase, colour, mode, hint, and for a
    // vessel source the source's mode. Returns false (and changes nothing) when there is no entry.
    bool ApplyPourStart(ItemKind source, VesselModel* sourceVessel = nullptr);

    // One pour tick: the step chosen by mode and partner, dissolving while a beaker receives a
    // mixture, then UpdateBalance.
    void PourTick();
    // Turns undissolved solid into dissolved solid, each solid up to its own saturation (in a
    // beaker, in water).
    void Dissolve();

private:
    friend struct PourSteps;
    const VesselKindInfo& info_;
    VesselHost* host_;
    VesselContents c_;  // all that Contents() gives and Load() takes back

    void UpdateHint();
    void UpdateDensity();
    // What a change of a solid's undissolved amount sets off.
    void SolidChanged();
    // `ml` more of a solid put in. A second solid makes the hint name everything held, since no
    // code names two.
    void AddSolid(const Substance& solid, Real ml);
    // One solid dissolving a tick's worth; true when it has come to rest.
    bool DissolveStep(SoluteAmount& solid);
    // The code the tables are read with: an empty vessel counts as empty, whatever code a pour
    // that was stopped before its first step left behind.
    ContentCode CodeForCombination() const;
    std::optional<Combination> Lookup(ItemKind source, ContentCode sourceCode,
                                      const Substance* sourceSolid) const;
    // The hint for the code and solids held now.
    std::string HintNow() const;
};
