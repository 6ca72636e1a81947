// SPDX-License-Identifier: GPL-3.0-or-later
// A vessel poured empty and then given plain water: the meter reads the water, not the mixture
// that was poured away.
#include "VesselScenario.h"

namespace {

struct EmptiedCase {
    const char* name;
    const char* vessel;  // menu command of the vessel poured empty
    // What goes into it first, each poured for that many ticks.
    std::vector<std::pair<const char*, int>> contents;
    Real reading;  // what the meter would show of those contents
};

const EmptiedCase kCases[] = {
    {"salt water from a beaker", "CMGlass250ml", {{"CMWater", 20}, {"CMSalt", 100}}, 21.6L},
    {"water and ethanol from a cylinder", "CMCylinder", {{"CMWater", 20}, {"CMAlcohol", 20}}, 50},
    {"sugar poured out as a solid", "CMGlass250ml", {{"CMSugar", 50}}, 100},
};

class EmptiedVessel : public VesselScenario {
protected:
    TBenchItem* Make(const char* command, QPoint at) {
        const QList<TBenchItem*> before = Surface()->findChildren<TBenchItem*>();
        Choose(command);
        for (TBenchItem* item : Surface()->findChildren<TBenchItem*>())
            if (!before.contains(item)) {
                MoveTo(item, at);
                return item;
            }
        return nullptr;
    }
};

TEST_F(EmptiedVessel, WaterPouredInAfterwardsReadsAsWater) {
    for (const EmptiedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        form->CleanSBClick();
        auto* vessel = qobject_cast<TVessel*>(Make(c.vessel, {200, 100}));
        auto* receiver = Create<TGlass250ml>("CMGlass250ml", {330, 200});
        for (const auto& [command, ticks] : c.contents)
            PourFor(Make(command, {20, 20}), vessel, ticks);
        ASSERT_NEAR(double(vessel->Contents.Concentration()), double(c.reading), 1e-9);

        RightDragOnto(vessel, receiver);
        PourToEnd(receiver);
        ASSERT_EQ(vessel->Contents.Volume(), 0);
        ASSERT_EQ(vessel->Contents.Matterial().Code, ContentCode::Empty);

        PourFor(Make("CMWater", {20, 20}), vessel, 10);
        auto* meter = Create<TPycnometer>("CMPycnometer", {120, 200});
        RightDragOnto(meter, vessel);
        ASSERT_EQ(meter->Vessel(), vessel);
        EXPECT_EQ(meter->ReadingText(), "0,0");  // the tests' bench speaks Greek
        EXPECT_EQ(meter->UnitText(), "%w/v");
    }
}

}  // namespace
