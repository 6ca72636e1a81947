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
#include "VesselKinds.h"

class VesselModel;

// What a vessel holds, as plain values.
struct VesselContents {
    Real volume = 0, liquidVolume = 0, solidVolume = 0, solidAdded = 0, ethanolVolume = 0;
    Real mass = EmptyVesselMass, density = 0, concentration = 0;
    TMatterial matterial;
    std::string hint;
    bool showHint = false;
    PourMode pourMode = PourMode::None;

    bool operator==(const VesselContents&) const = default;
};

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
    Real SolidVolume() const { return c_.solidVolume; }
    Real SolidAdded() const { return c_.solidAdded; }
    Real EthanolVolume() const { return c_.ethanolVolume; }
    Real Mass() const { return c_.mass; }
    Real Density() const { return c_.density; }
    Real Concentration() const { return c_.concentration; }
    const TMatterial& Matterial() const { return c_.matterial; }
    const std::string& Hint() const { return c_.hint; }  // the hint text naming the contents
    bool ShowHint() const { return c_.showHint; }        // whether the hint is shown
    PourMode Mode() const { return c_.pourMode; }

    // The contents as plain values, and back exactly as they were (a snapshot, undo).
    VesselContents Contents() const;
    void Load(const VesselContents& contents);
    // Contents standing in the vessel, consistent by its own rules: `liquid` ml of which
    // `ethanol` is ethanol and the rest water, `solidAdded` ml of solid put in of which
    // `solidVolume` stays undissolved. Mass, density and hint follow; nothing is told but the
    // setters' own news.
    void Fill(ContentCode code, Real liquid, Real ethanol = 0, Real solidAdded = 0,
              Real solidVolume = 0);

    // Setters; the kinds differ in hint visibility and density rule.
    void SetVolume(Real x);
    void SetLiquidVolume(Real x);
    void SetSolidVolume(Real x);
    void SetMass(Real x);
    void SetConcentration(Real x);
    // Sets the mode, then starts the sound that goes with it when a partner is set.
    void SetPourMode(PourMode mode);
    // The pour is over: no mode, nothing played.
    void ClearPourMode() { c_.pourMode = PourMode::None; }

    // Concentration rules; each returns the value without storing it.
    Real SaltRule() const;
    Real SugarRule() const;
    Real EthanolRule() const;
    // Applies the rule by code through SetConcentration; an empty vessel and plain water keep
    // their value.
    void ApplyConcentrationRule();

    // Whether this vessel accepts a pour from a source of this kind (the per-kind conditions on
    // the source item, such as its partner or its meter, are the item's to check).
    bool AcceptsPourFrom(SourceKind source, ContentCode sourceCode = ContentCode::Empty) const;
    // The drop set-up from the combination tables: code, phase, colour, mode, hint, and for a
    // vessel source the source's mode. Returns false (and changes nothing) when there is no entry.
    bool ApplyPourStart(SourceKind source, VesselModel* sourceVessel = nullptr);

    // One pour tick: the step chosen by mode and partner, dissolving while a beaker receives a
    // mixture, then UpdateBalance.
    void PourTick();
    // Turns undissolved solid into dissolved solid, up to saturation (beaker, salt or sugar in
    // water).
    void Dissolve();

private:
    friend struct PourSteps;
    const VesselKindInfo& info_;
    VesselHost* host_;
    VesselContents c_;  // all that Contents() gives and Load() takes back

    void UpdateHint();
    void UpdateDensity();
    // The code the tables are read with: an empty vessel counts as empty, whatever code a pour
    // that was stopped before its first step left behind.
    ContentCode CodeForCombination() const;
    std::optional<Combination> Lookup(SourceKind source, ContentCode sourceCode) const;
};
