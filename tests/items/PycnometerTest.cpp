// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlterContents.h"
#include "Cylinder100ml.h"
#include "InstrumentTest.h"
#include "Instruments.h"

namespace {

// Puts a TPycnometer on the bench, drags it into a vessel, and checks its texts and the pixels of
// its display. The vessel's Contents drive the readings: a test changes the contents and expects
// ReadingText and UnitText to follow while the meter stands in the vessel. A vessel needs liquid
// before the meter is dropped in, because an empty one refuses it. The rectangles mark the aqua
// display and its two text lines, so that each line's ink can be measured apart from the other.
constexpr QRect Window{QPoint(3, 3), QPoint(28, 29)};
constexpr QRect NumberLine{QPoint(3, 3), QPoint(28, 16)};
// A QRect made from two corners includes both, so the display is 26 by 27 pixels. The lines take
// rows 3 to 16 and 17 to 29, which is 14 + 13 = 27 rows with no gap or overlap.
constexpr QRect UnitLine{QPoint(3, 17), QPoint(28, 29)};

class PycnometerTest : public InstrumentTest {
protected:
    TPycnometer* NewMeter() { return Make<TPycnometer>("CMPycnometer", 400, 10); }
    // A beaker of water with the meter dipped in it: its concentration is what the meter shows.
    TGlass250ml* DippedIn(TPycnometer* meter) {
        TGlass250ml* beaker = Make<TGlass250ml>("CMGlass250ml", 10, 10);
        FillWithWater(beaker, 40);
        beaker->DragDrop(meter, {5, 5});
        // EXPECT, because ASSERT works only in functions that return void. After a refused drop
        // the test therefore runs on, with a meter that follows nothing.
        EXPECT_EQ(meter->Vessel(), beaker);
        return beaker;
    }
};

TEST_F(PycnometerTest, ANewMeterShowsZeroWithOneDecimalAndNoUnit) {
    TPycnometer* meter = NewMeter();
    EXPECT_EQ(meter->size(), QSize(32, 200));
    EXPECT_EQ(meter->ReadingText(), "0.0");
    EXPECT_TRUE(meter->UnitText().isEmpty());

    const QImage shot = Shot(meter);
    // Text may cover less than half of the display: over 351 of its 702 pixels must stay plain
    // aqua.
    EXPECT_GT(CountOf(shot, Window, AquaPixel), Window.width() * Window.height() / 2);
    const QRect number = InkBounds(shot, NumberLine, AquaPixel);
    ASSERT_FALSE(number.isEmpty());
    EXPECT_NEAR(number.center().x(), 16, 2);
    EXPECT_TRUE(InkBounds(shot, UnitLine, AquaPixel).isEmpty());
}

TEST_F(PycnometerTest, TheUnitFollowsTheVesselsContents) {
    struct Case {
        ContentCode code;
        const char* unit;  // null: the unit shown before stays
    };
    const Case cases[] = {
        {ContentCode::Water, "%w/v"},        {ContentCode::WaterSalt, "%w/v"},
        {ContentCode::WaterSugar, "%w/v"},   {ContentCode::Ethanol, "%v/v"},
        {ContentCode::EthanolSalt, "%v/v"},  {ContentCode::WaterEthanol, "%v/v"},
        {ContentCode::EthanolSugar, "%v/v"}, {ContentCode::Empty, nullptr},
        {ContentCode::Salt, nullptr},        {ContentCode::Sugar, nullptr},
    };
    TGlass250ml* beaker = Make<TGlass250ml>("CMGlass250ml", 10, 10);
    FillWithWater(beaker, 40);
    TPycnometer* meter = NewMeter();
    beaker->DragDrop(meter, {5, 5});
    ASSERT_EQ(meter->Vessel(), beaker);
    // Each code runs after both units. A null row must leave "%w/v" as well as "%v/v" standing, so
    // a fixed default unit could not pass.
    for (const char* before : {"%w/v", "%v/v"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c.code) + " after " + before);
            SetCode(beaker->Contents,
                    QString(before) == "%w/v" ? ContentCode::Water : ContentCode::Ethanol);
            // 1 here and 12.5 below differ, so the second call changes the concentration even when
            // the code stays the same.
            beaker->Contents.SetConcentration(1);
            ASSERT_EQ(meter->UnitText(), before);
            SetCode(beaker->Contents, c.code);
            beaker->Contents.SetConcentration(12.5L);
            EXPECT_EQ(meter->UnitText(), c.unit ? c.unit : before);
            EXPECT_EQ(meter->State().reading, 12.5L);
        }
    }
}

TEST_F(PycnometerTest, ShowsTheReadingAndUnitInTheUsersLocale) {
    struct Case {
        const char* locale;
        Real reading;
        const char* text;
    };
    // The first two rows share the reading 0, so there the locale alone must change the text.
    // 12.25 is exact in binary, and its tie at one decimal goes up to 12.3, not to the even 12.2.
    const Case cases[] = {
        {"el_GR", 0, "0,0"},       {"en_US", 0, "0.0"},     {"el_GR", 26.2L, "26,2"},
        {"en_US", 12.25L, "12.3"}, {"el_GR", 100, "100,0"}, {"en_US", 33.333333L, "33.3"},
    };
    TPycnometer* meter = NewMeter();
    TGlass250ml* beaker = DippedIn(meter);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        LocaleScope locale(c.locale);
        beaker->Contents.SetConcentration(c.reading);
        EXPECT_EQ(meter->ReadingText(), QString::fromUtf8(c.text));
    }
}

TEST_F(PycnometerTest, EveryReadingStaysInsideTheDisplayWithAMarginInBothLanguages) {
    TPycnometer* meter = NewMeter();
    TGlass250ml* beaker = DippedIn(meter);
    for (const char* name : {"el_GR", "en_US"}) {
        LocaleScope locale(name);
        // 100.0 has the most characters, and 99.95 lies on the edge between 99.9 and 100.0.
        for (const Real reading : {100.0L, 88.8L, 0.0L, 99.95L}) {
            SCOPED_TRACE(std::string(name) + " " + testing::PrintToString(double(reading)));
            beaker->Contents.SetConcentration(reading);
            ASSERT_EQ(meter->UnitText(), "%w/v");
            const QImage shot = Shot(meter);
            for (const QRect line : {NumberLine, UnitLine}) {
                const QRect ink = InkBounds(shot, line, AquaPixel);
                ASSERT_FALSE(ink.isEmpty());
                // Ink may span columns 4 to 27 of the display's 3 to 28, which leaves at least one
                // clear column on each side.
                EXPECT_GE(ink.left(), Window.left() + 1);
                EXPECT_LE(ink.right(), Window.right() - 1);
            }
        }
    }
}

TEST_F(PycnometerTest, InAVesselItShowsItsConcentrationAndAtHomeZero) {
    struct Case {
        const char* command;
        int lift;
    };
    const Case cases[] = {{"CMGlass250ml", 5}, {"CMCylinder", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TVessel* vessel = Make<TVessel>(c.command, 100, 5);
        FillWithWater(vessel, 40);
        TPycnometer* meter = NewMeter();
        // Differs from the place where the meter was made, (400, 10), so the return below has to
        // use the home kept in the model.
        meter->Model().SetHome(meter->Id(), 300, 20);
        const QImage home = Shot(meter);
        RightDragOnto(meter, vessel);
        ASSERT_EQ(meter->Vessel(), vessel);
        EXPECT_EQ(meter->UnitText(), "%w/v");
        // The meter, 32 by 200, is centred across the vessel, and its foot stands c.lift pixels
        // above the vessel's lower edge: 5 for the beaker, 60 for the cylinder.
        EXPECT_EQ(meter->pos(),
                  QPoint(100 + (vessel->width() - 32) / 2, 5 + vessel->height() - 200 - c.lift));
        const QImage dipped = Shot(meter);
        EXPECT_FALSE(InkBounds(dipped, UnitLine, AquaPixel).isEmpty());

        // Each new concentration reaches the display.
        SetCode(vessel->Contents, ContentCode::WaterSalt);
        vessel->Contents.SetConcentration(26.4L);
        EXPECT_EQ(meter->ReadingText(), "26.4");
        EXPECT_NE(Shot(meter), dipped);

        // A click on the vessel sends the meter home. Both ends of the link must be cleared, and
        // the picture must match the one taken before the drag.
        LeftClick(vessel, QPoint(40, 60));
        EXPECT_TRUE((meter->Vessel() == nullptr));
        EXPECT_TRUE((vessel->Pycnometer() == nullptr));
        EXPECT_EQ(meter->pos(), QPoint(300, 20));
        EXPECT_EQ(meter->ReadingText(), "0.0");
        EXPECT_TRUE(meter->UnitText().isEmpty());
        EXPECT_EQ(Shot(meter), home);
        vessel->Destroy();
        meter->Destroy();
        Settle();
    }
}

TEST_F(PycnometerTest, OnlyAVesselWithLiquidAndRoomTakesIt) {
    TGlass250ml* beaker = Make<TGlass250ml>("CMGlass250ml", 10, 10);
    TPycnometer* meter = NewMeter();
    struct Case {
        const char* what;
        Real liquid, solid;
        bool takes;
    };
    // Liquid and room are both needed. Salt alone is refused for lack of liquid and 250 for lack
    // of room, while 249.5 still leaves half a unit free.
    const Case cases[] = {
        {"empty", 0, 0, false},       {"salt only", 0, 10, false},      {"full", 250, 0, false},
        {"salt water", 100, 5, true}, {"almost full", 249.5L, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beaker->Contents.SetLiquidVolume(c.liquid);
        beaker->Contents.SetUndissolved(SubstanceNamed("salt"), c.solid);
        beaker->Contents.SetVolume(c.liquid + c.solid);
        // DragOver only asks and nothing is dropped, so the same meter and beaker serve every row.
        EXPECT_EQ(beaker->DragOver(meter, {40, 40}, DragState::Move), c.takes);
    }
}

TEST_F(PycnometerTest, AMissingPictureLeavesAPlainSquareThatStillKeepsItsReading) {
    // Must come before NewMeter, since the picture is loaded while the meter is being made.
    SetMissingPictures({"PYCNOMETER7"});
    TPycnometer* meter = NewMeter();
    EXPECT_EQ(Messages(), QStringList{"Pycnometer image not loaded"});
    EXPECT_EQ(meter->size(), QSize(64, 64));
    TGlass250ml* beaker = Make<TGlass250ml>("CMGlass250ml", 10, 10);
    FillWithWater(beaker, 40);
    beaker->DragDrop(meter, {5, 5});
    SetCode(beaker->Contents, ContentCode::WaterEthanol);
    beaker->Contents.SetConcentration(40);
    EXPECT_EQ(meter->ReadingText(), "40.0");
    EXPECT_EQ(meter->UnitText(), "%v/v");
}

}  // namespace
