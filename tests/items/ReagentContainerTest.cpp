// SPDX-License-Identifier: GPL-3.0-or-later
// Bottles and boxes as items: what they hold when placed, tilting and the picture switch, the
// hint, the return home, painting, and a missing picture.
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "Glass250ml.h"
#include "KemraForm.h"
#include "ReagentContainer.h"
#include "TestSupport.h"

namespace {

// Places each bottle or box with its tool, then tilts, empties or sends it home and checks its
// size, pictures and tooltip. Four tests walk the kKinds table, and the other four take a single
// container. Amounts are changed through the model's Container, found by the item's Id, and the
// item's Buffer has to follow. SetTilted swaps Image, Buffer and widget size together, and each
// drawing made while tilted moves StreamFrame between 1 and 2. A picture that fails to load adds a
// line to Messages, so an empty list shows that the loads succeeded.
struct Kind {
    const char* command;
    // What a new container holds: 250 for the two bottles, 60 for the two boxes.
    Real amount;
    // Sizes of the two pictures, which the widget takes over: tilting a bottle turns 85 by 142
    // into 154 by 100.
    QSize upright, tilted;
    const char* hint;
    const char* uprightPicture;
    const char* tiltedPicture;
    // One text serves both pictures of a kind, whichever of them fails to load.
    const char* message;
};

const Kind kKinds[] = {
    {"CMWater",
     250,
     {85, 142},
     {154, 100},
     "Νερό",
     "WaterBottle_Up7",
     "WaterBottle_Down7",
     "Water bottle image not loaded"},
    {"CMAlcohol",
     250,
     {85, 142},
     {154, 100},
     "Αιθανόλη",
     "EthanolBottle_Up7",
     "EthanolBottle_Down7",
     "Ethanol bottle image not loaded"},
    {"CMSalt",
     60,
     {77, 58},
     {70, 90},
     "Χλωριούχο νάτριο (αλάτι)",
     "NaClBox_Up7",
     "NaClBox_Down7",
     "NaCl box image not loaded"},
    {"CMSugar",
     60,
     {77, 58},
     {70, 90},
     "Ζάχαρη",
     "SugarBox_Up7",
     "SugarBox_Down7",
     "Sugar box image not loaded"},
};

class ReagentContainerTest : public BenchTest {
protected:
    TReagentContainer* Make(const char* command) {
        Choose(command);
        // New children are added at the end, so the last container is the one just placed, even
        // when earlier passes left theirs on the bench. The result is null only if the bench holds
        // no container at all.
        const auto items = Surface()->findChildren<TReagentContainer*>(Qt::FindDirectChildrenOnly);
        return items.isEmpty() ? nullptr : items.last();
    }

    // The tooltip the item shows when the pointer rests on it; empty when it shows none.
    static QString Tooltip(TReagentContainer* item) {
        // QToolTip keeps one text for the whole program, which may come from another item. The
        // event's accepted flag therefore decides whether that text counts as this item's.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), item->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(item, &help);
        // An item with nothing to show declines the event.
        return help.isAccepted() ? QToolTip::text() : QString();
    }
};

TEST_F(ReagentContainerTest, NewContainerIsFullUprightAndShowsItsHint) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.command);
        TReagentContainer* item = Make(kind.command);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Amount(), kind.amount);
        EXPECT_FALSE(item->Tilted);
        EXPECT_EQ(item->StreamFrame, 1);
        EXPECT_TRUE((item->PourPartner() == nullptr));
        EXPECT_FALSE(item->Moving);
        EXPECT_EQ(item->size(), kind.upright);
        // Stops here if nothing was drawn, since the next line reads through the optional.
        ASSERT_TRUE(item->Buffer.has_value());
        EXPECT_EQ(item->Buffer->size(), kind.upright);
        EXPECT_EQ(Tooltip(item), QString::fromUtf8(kind.hint));
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ReagentContainerTest, TiltingSwitchesThePictureAndBackAgain) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.command);
        TReagentContainer* item = Make(kind.command);
        item->SetTilted(true);
        EXPECT_EQ(item->size(), kind.tilted);
        EXPECT_EQ(item->Buffer->size(), kind.tilted);
        // Image and Buffer have to change as a pair, because the two are laid over each other
        // pixel by pixel.
        EXPECT_EQ(item->Image->size(), kind.tilted);
        item->SetTilted(false);
        EXPECT_EQ(item->size(), kind.upright);
        EXPECT_EQ(item->Buffer->size(), kind.upright);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ReagentContainerTest, TiltingToTheSameStateDoesNothing) {
    TReagentContainer* bottle = Make("CMWater");
    bottle->SetTilted(true);
    // The value is 2 after the first tilted drawing. One more drawing would turn it to 1, so an
    // unchanged frame shows that none took place.
    const int frame = bottle->StreamFrame;
    const QImage drawn = *bottle->Buffer;
    // Were the picture loaded again, its absence would show now.
    SetMissingPictures({"WaterBottle_Down7", "WaterBottle_Up7"});
    bottle->SetTilted(true);
    EXPECT_EQ(bottle->StreamFrame, frame);
    EXPECT_EQ(*bottle->Buffer, drawn);
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(bottle->size(), QSize(154, 100));
}

TEST_F(ReagentContainerTest, EachDrawingWhileTiltedAdvancesTheStreamButPaintingDoesNot) {
    TReagentContainer* box = Make("CMSugar");
    box->SetTilted(true);  // the first drawing: frame 1
    EXPECT_EQ(box->StreamFrame, 2);
    // A copy, not a reference, so it keeps these pixels when the box is drawn again. The grab is
    // converted to RGB32 because images of different formats compare as unequal.
    const QImage first = *box->Buffer;
    // Repaints only show the last drawing.
    EXPECT_EQ(box->grab().toImage().convertToFormat(QImage::Format_RGB32), first);
    box->repaint();
    EXPECT_EQ(box->StreamFrame, 2);
    // Even a change from 60 to 59.99 causes a drawing. It uses frame 2, and the counter wraps
    // round to 1.
    box->Model().Container(box->Id())->SetAmount(box->Amount() - 0.01L);  // a pour step: frame 2
    EXPECT_EQ(box->StreamFrame, 1);
    EXPECT_NE(*box->Buffer, first);
    box->Model().Container(box->Id())->SetAmount(box->Amount());  // no change, no drawing
    EXPECT_EQ(box->StreamFrame, 1);
}

TEST_F(ReagentContainerTest, EmptyContainerHidesItsHint) {
    TReagentContainer* bottle = Make("CMAlcohol");
    // The hint depends on the amount being above zero, not on how little is left: 0.5 of 250 still
    // shows it.
    bottle->Model().Container(bottle->Id())->SetAmount(0.5L);
    EXPECT_FALSE(Tooltip(bottle).isEmpty());
    bottle->Model().Container(bottle->Id())->SetAmount(0);
    EXPECT_TRUE(Tooltip(bottle).isEmpty());
    bottle->Model().Container(bottle->Id())->SetAmount(0);
    EXPECT_TRUE(Tooltip(bottle).isEmpty());
}

TEST_F(ReagentContainerTest, ComposedBufferShowsWhiteContentsWhereThePictureIsClear) {
    TReagentContainer* bottle = Make("CMWater");
    const QImage& picture = *bottle->Image;
    const QImage& buffer = *bottle->Buffer;
    // Counts the clear pixels checked on each line. Without them the test would pass on a picture
    // with no clear inside, where neither line is ever compared.
    int surface = 0, liquid = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // Sets the alpha byte, so the value can be compared with qRgb, which is opaque.
            const QRgb b = buffer.pixel(x, y) | 0xFF000000u;
            // Even a faintly opaque picture pixel must appear in its own full colour, with no
            // blending. ASSERT stops at the first mismatch instead of reporting up to 12070
            // pixels.
            if (qAlpha(p) != 0) {
                ASSERT_EQ(b, p | 0xFF000000u) << x << "," << y;  // the picture lies on top
            } else if (y == 89 && x >= 3 && x <= 81) {
                EXPECT_EQ(b, qRgb(0, 0, 0)) << x;
                ++surface;
            } else if (y == 100 && x >= 10 && x <= 70) {
                // Drawn in the material's colour, filled in before the first drawing.
                EXPECT_EQ(b, qRgb(255, 255, 255)) << x;
                ++liquid;
            }
        }
    }
    // The picture's clear inside leaves most of both lines visible.
    EXPECT_GT(surface, 40);
    // Row 89 offers 79 pixels and row 100 offers 61. More than 40 of each must be clear.
    EXPECT_GT(liquid, 40);
}

TEST_F(ReagentContainerTest, ReturnHomeStandsUprightWhereTheDragBegan) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.command);
        TReagentContainer* item = Make(kind.command);
        item->Model().SetHome(item->Id(), 30, 40);
        auto* beaker = new TGlass250ml(Surface());
        beaker->SetPosition(200, 150);
        beaker->DragDrop(item, {5, 5});
        ASSERT_TRUE(item->Tilted);
        LeftClick(beaker);  // ends the pour
        EXPECT_FALSE(item->Tilted);
        // Position and size are checked together: a bottle left in its tilted size would be 154 by
        // 100 here.
        EXPECT_EQ(item->geometry(), QRect(QPoint(30, 40), kind.upright));
        EXPECT_TRUE((item->PourPartner() == nullptr));
    }
}

TEST_F(ReagentContainerTest, MissingPictureGivesTheMessageAndAnOutlinedSquare) {
    for (const Kind& kind : kKinds) {
        for (const bool atTilt : {false, true}) {
            SCOPED_TRACE(std::string(kind.command) + (atTilt ? " tilted" : " upright"));
            // Messages add up over the passes, and each pass expects exactly one.
            Messages().clear();
            // Replaces the names from the pass before. Were the upright picture still missing in
            // the tilted pass, Make would already give a message.
            SetMissingPictures({atTilt ? kind.tiltedPicture : kind.uprightPicture});
            TReagentContainer* item = Make(kind.command);
            if (atTilt) {
                // The tilted picture is not loaded until the first tilt, so its absence goes
                // unnoticed so far.
                EXPECT_TRUE(Messages().isEmpty());
                item->SetTilted(true);
            }
            EXPECT_EQ(Messages(), QStringList{kind.message});
            EXPECT_EQ(item->size(), QSize(64, 64));
            EXPECT_FALSE(item->Image.has_value());
            EXPECT_FALSE(item->Buffer.has_value());
            const QImage shot = item->grab().toImage();
            EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black));
            EXPECT_EQ(shot.pixelColor(63, 63), QColor(Qt::black));
            EXPECT_EQ(shot.pixelColor(63, 0), QColor(Qt::black));
            EXPECT_EQ(shot.pixelColor(32, 32), QColor(Qt::white));
            // Still counted, and still a square after going home: there is nothing to draw in.
            item->Model().Container(item->Id())->SetAmount(item->Amount() / 2);
            EXPECT_EQ(item->Amount(), kind.amount / 2);
            // In the tilted pass the upright picture could be loaded, yet the item must stay a
            // square of 64 by 64 and give no second message.
            item->SetTilted(false);
            item->GoHome();
            EXPECT_EQ(item->size(), QSize(64, 64));
            EXPECT_EQ(Messages().size(), 1);
            item->Destroy();
        }
    }
}

}  // namespace
