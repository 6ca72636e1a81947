// SPDX-License-Identifier: GPL-3.0-or-later
// Every item whose pictures cannot be loaded: the developer message once, a 64 x 64 outlined
// square, and otherwise the same item: it moves, does its work, and goes into the bin.
#include <QPointer>

#include "VesselScenario.h"
#include "WastesBox.h"

namespace {

// Takes the items of the bench through a table of cases in which their pictures are hidden. For
// each row the test creates the item while its pictures are missing, checks the one message and
// the drawn square, and gives the pictures back before any helper is made, so that a helper adds
// no message. The row's Role then picks the branch of Work that uses the item, with help from a
// beaker or a bottle made on the spot. Whatever Work does, it must leave the item where it found
// it, since the loop checks place and size again afterwards.
enum class Role { Vessel, Container, Balance, Meter, Rod, Bin };

struct PictureCase {
    const char* command;  // menu command; none for the bin, which a clean puts back
    // Names passed to SetMissingPictures. Items that tilt list two, upright and tilted, yet still
    // owe only one message.
    QStringList hidden;
    // The whole expected text, also used as the trace that tells which row failed.
    const char* message;
    Role role;
};

const PictureCase kCases[] = {
    {"CMGlass250ml",
     {"Glass250ml_Up7", "Glass250ml_Down7"},
     "Glass250ml image not loaded",
     Role::Vessel},
    {"CMCylinder",
     {"Cylinder100ml_Up7", "Cylinder100ml_Down7"},
     "Cylinder100ml image not loaded",
     Role::Vessel},
    {"CMBalance", {"Balance7"}, "Balance image not loaded", Role::Balance},
    {"CMPycnometer", {"Pycnometer7"}, "Pycnometer image not loaded", Role::Meter},
    {"CMRod", {"ROD7"}, "Rod image not loaded", Role::Rod},
    {"CMSalt", {"NaClBox_Up7", "NaClBox_Down7"}, "NaCl box image not loaded", Role::Container},
    {"CMSugar", {"SugarBox_Up7", "SugarBox_Down7"}, "Sugar box image not loaded", Role::Container},
    {"CMWater",
     {"WaterBottle_Up7", "WaterBottle_Down7"},
     "Water bottle image not loaded",
     Role::Container},
    {"CMAlcohol",
     {"EthanolBottle_Up7", "EthanolBottle_Down7"},
     "Ethanol bottle image not loaded",
     Role::Container},
    {nullptr, {"WASTEBOX7"}, "WasteBox image not loaded", Role::Bin},
};

// Low enough for a bottle pouring into the item to fit above it: the item stays where it is.
const QPoint kHome(200, 140);

class MissingPictures : public VesselScenario {
protected:
    // A beaker to work with, holding 10 ml of water when `filled`.
    TGlass250ml* Beaker(bool filled) {
        // The Balance case depends on this place: it expects the beaker back at (300, 100).
        auto* beaker = Create<TGlass250ml>("CMGlass250ml", {300, 100});
        if (filled) PourFor(Create<TWaterBottle>("CMWater", {20, 20}), beaker, 20);
        return beaker;
    }

    // What the item is for, done with it as it is.
    void Work(Role role, TBenchItem* item) {
        // An ASSERT that fails in a branch leaves only Work; the loop's own checks still run for
        // that item.
        switch (role) {
            case Role::Vessel: {
                auto* v = qobject_cast<TVessel*>(item);
                PourFor(Create<TWaterBottle>("CMWater", {20, 20}), v, 20);
                EXPECT_EQ(v->Contents.Volume(), 10);
                // It pours out too, tilted without a tilted picture.
                TGlass250ml* beaker = Beaker(false);
                RightDragOnto(v, beaker);
                EXPECT_TRUE(v->Tilted);
                Ticks(beaker, 4);
                LeftClick(beaker);
                // The beaker began empty, so this is exactly what was poured: 4 ticks at 0.5 ml
                // each make 2 ml.
                EXPECT_EQ(beaker->Contents.Volume(), 2);
                EXPECT_FALSE(v->Tilted);
                break;
            }
            case Role::Container: {
                auto* c = qobject_cast<TReagentContainer*>(item);
                TGlass250ml* beaker = Beaker(false);
                RightDragOnto(c, beaker);
                EXPECT_TRUE(c->Tilted);
                Ticks(beaker, 4);
                LeftClick(beaker);
                // Boxes and bottles share this branch, so the checks give only a direction:
                // something arrived and the container lost some.
                EXPECT_GT(beaker->Contents.Volume(), 0);
                EXPECT_LT(c->Amount(),
                          c->Contents.IsSolid() ? BoxInitialAmount : BottleInitialAmount);
                EXPECT_FALSE(c->Tilted);
                break;
            }
            case Role::Balance: {
                auto* balance = qobject_cast<TBalance*>(item);
                TGlass250ml* beaker = Beaker(false);
                RightDragOnto(beaker, balance);
                ASSERT_EQ(beaker->Balance(), balance);
                // The beaker is empty, so the 100 comes from the vessel alone.
                EXPECT_EQ(balance->Reading, 100);
                // The point has to lie inside the 64 x 64 square. The click takes the beaker off
                // and sends it back to where it was created.
                LeftClick(balance, {10, 10});
                EXPECT_EQ(beaker->Balance(), nullptr);
                EXPECT_EQ(beaker->pos(), QPoint(300, 100));
                break;
            }
            case Role::Meter: {
                auto* meter = qobject_cast<TPycnometer*>(item);
                // Filled, because an empty vessel takes neither the meter nor the rod.
                TGlass250ml* beaker = Beaker(true);
                RightDragOnto(meter, beaker);
                ASSERT_EQ(meter->Vessel(), beaker);
                EXPECT_EQ(meter->UnitText(), "%w/v");
                LeftClick(beaker);
                EXPECT_EQ(meter->Vessel(), nullptr);
                break;
            }
            case Role::Rod: {
                auto* rod = qobject_cast<TRod*>(item);
                TGlass250ml* beaker = Beaker(true);
                RightDragOnto(rod, beaker);
                ASSERT_EQ(rod->Vessel(), beaker);
                // Noted before the tick, so the check below measures the step itself, one pixel
                // left and up, wherever the rod stands.
                const QPoint standing = rod->ShownRect().topLeft();
                rod->StirTick();
                EXPECT_EQ(rod->ShownRect().topLeft() - standing, QPoint(-1, -1));
                LeftClick(beaker);
                EXPECT_EQ(rod->Vessel(), nullptr);
                break;
            }
            case Role::Bin: {
                // The QPointer turns null when the bottle is deleted, which is how the test sees
                // that the bin took it.
                QPointer<TWaterBottle> bottle = Create<TWaterBottle>("CMWater", {20, 20});
                RightDragOnto(bottle, item);
                Settle();
                EXPECT_TRUE(bottle.isNull());
                break;
            }
        }
    }
};

TEST_F(MissingPictures, ItemIsAnOutlinedSquareThatStillMovesWorksAndIsThrownAway) {
    for (const PictureCase& c : kCases) {
        SCOPED_TRACE(c.message);
        ResetFakes();
        form->CleanSBClick();
        // Hidden after the clean above, so the bin which that clean puts back does not add a
        // message to another item's row.
        SetMissingPictures(c.hidden);
        QPointer<TBenchItem> item;
        if (c.command) {
            Choose(c.command);
            item = form->ScrollBox->Items().last();
        } else {
            // The bin now standing was made with its picture. A second clean, with the picture
            // hidden, makes the one under test, so Bin() must be asked afterwards.
            form->CleanSBClick();
            item = form->Bin();
        }
        ASSERT_TRUE(item);
        EXPECT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(item->size(), QSize(64, 64));
        const QImage shot = item->grab().toImage();
        // The mask drops the alpha byte: opposite corners must be black outline and the middle
        // white.
        EXPECT_EQ(shot.pixel(0, 0) & 0xFFFFFF, 0u);
        EXPECT_EQ(shot.pixel(63, 63) & 0xFFFFFF, 0u);
        EXPECT_EQ(shot.pixel(32, 32) & 0xFFFFFF, 0xFFFFFFu);

        // The helpers have their pictures; the item, having lost its own, stays a square.
        SetMissingPictures({});
        MoveTo(item, kHome);
        EXPECT_EQ(item->pos(), kHome);
        Work(c.role, item);
        EXPECT_EQ(item->pos(), kHome);
        EXPECT_EQ(item->size(), QSize(64, 64));
        EXPECT_EQ(Messages().size(), 1);

        // The bin is the target of this drop, so it cannot be the thing thrown away.
        if (c.role != Role::Bin) {
            RightDragOnto(item, form->Bin());
            Settle();
            EXPECT_TRUE(item.isNull());
        }
    }
}

}  // namespace
