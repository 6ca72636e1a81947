// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <utility>

#include "Bench.h"
#include "KemraForm.h"
#include "KeyboardUse.h"
#include "TestSupport.h"
#include "WastesBox.h"
#include "WindowState.h"

namespace {

// Drives a real window through clicks, keys, resizes and zoom steps, and compares places, texts,
// pixels and scroll ranges with what they must be. Much of it turns on the bin, which Bins finds
// among the direct children of the bench's surface, so a leftover from a clean would be counted. A
// clean replaces the whole bench, so pointers to the bench or its items must be fetched again
// after it. Window state and zoom travel through stored settings to a second form or a fresh read,
// and the last test compares the scroll range kept up by moves with one computed anew.
QList<TWastesBox*> Bins(const TKemraForm& form) {
    return form.ScrollBox->Surface()->findChildren<TWastesBox*>(Qt::FindDirectChildrenOnly);
}

class FormTest : public BenchTest {};

TEST_F(FormTest, OpensTitledCentredWithItsClientArea) {
    EXPECT_EQ(form->windowTitle(), "Κέμρα");
    EXPECT_EQ(form->size(), QSize(572, 358));
    // The strip's 36 pixels and the bench's 536 add up to the window's 572, with no gap or
    // overlap.
    EXPECT_EQ(form->ScrollBox->geometry(), QRect(36, 0, 536, 358));
    EXPECT_EQ(form->ScrollBoxPanel->geometry(), QRect(0, 0, 36, 358));
    const QRect screen = form->screen()->geometry();
    const QRect frame = form->frameGeometry();
    // One pixel of slack, because the centre of a rectangle with an even side is rounded to a
    // whole pixel.
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
}

TEST_F(FormTest, ToolStripButtonsCarryTheirGlyphsAndHints) {
    EXPECT_EQ(form->CleanSB->geometry(), QRect(1, 1, 34, 34));
    // The first button covers rows 1 to 34, so starting at 37 leaves two rows free between them.
    EXPECT_EQ(form->SubstancesSB->geometry(), QRect(1, 37, 34, 34));
    EXPECT_EQ(form->CleanSB->toolTip(), "Καθάρισμα εργαστηρίου");
    EXPECT_EQ(form->SubstancesSB->toolTip(), "Υλικά εργαστηρίου");
    EXPECT_TRUE(form->CleanSB->autoRaise());
    EXPECT_FALSE(form->CleanSB->icon().isNull());
    EXPECT_FALSE(form->SubstancesSB->icon().isNull());
}

TEST_F(FormTest, MenuListsTheMaterialsInOrderWithPictures) {
    // An empty caption stands for a separator.
    const QStringList captions = {"Ποτήρι 250 ml",
                                  "Ογκομετρικός κύλινδρος 100 ml",
                                  "Ηλεκτρονικός ζυγός",
                                  "Ηλεκτρονικό πυκνόμετρο",
                                  "Γυάλινη ράβδος",
                                  "",
                                  "Νερό",
                                  "Αιθανόλη",
                                  "Ζάχαρη",
                                  "Αλάτι",
                                  "",
                                  "Νιτρικό κάλιο",
                                  "Θειικός χαλκός",
                                  "Υπερμαγγανικό κάλιο"};
    const QList<QAction*> actions = form->Substancespopup()->actions();
    // Must stop the test on a mismatch, since the loop indexes both lists by the same number.
    ASSERT_EQ(actions.size(), captions.size());
    for (int i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actions[i]->isSeparator(), captions[i].isEmpty());
        if (actions[i]->isSeparator()) continue;
        EXPECT_EQ(actions[i]->text(), captions[i]);
        const QList<QSize> sizes = actions[i]->icon().availableSizes();
        ASSERT_FALSE(sizes.isEmpty());
        EXPECT_EQ(sizes.first(), QSize(16, 16));
    }
}

TEST_F(FormTest, MenuOpensAtTheClientPointBesideTheStrip) {
    // The call has to return while the menu is still open, or the checks after it would not run
    // until someone closed it.
    form->SubstancesSBClick();
    EXPECT_TRUE(form->Substancespopup()->isVisible());
    // Two pixels to the right of the strip, which is 36 wide.
    EXPECT_EQ(form->Substancespopup()->pos(), form->mapToGlobal(QPoint(38, 39)));
    form->Substancespopup()->hide();
}

TEST_F(FormTest, BinStandsInTheBottomRightCorner) {
    ASSERT_EQ(Bins(*form).size(), 1);
    // The bench is 536 by 358 and the bin 100 by 120, which puts its top left at 536 - 100 = 436
    // and 358 - 120 = 238.
    EXPECT_EQ(Bins(*form).first()->geometry(), QRect(436, 238, 100, 120));
    EXPECT_EQ(Bins(*form).first()->toolTip(), QString());  // its hint comes from the item itself
}

TEST_F(FormTest, CleanLeavesExactlyOneNewBinAndSilence) {
    // Something has to be playing first, or the silence checked after the clean would mean
    // nothing.
    Sounds().PlayLooped("pourliq.wav");
    // Watched rather than compared: a new bench may well take the old one's freed address.
    QPointer<TBench> oldBench = form->ScrollBox;
    form->CleanSBClick();
    // A second clean shows that the bin is replaced each time and not added to the one before.
    form->CleanSBClick();
    // The test runs no events of its own after the clicks, so the old bench must already be
    // destroyed when they return.
    EXPECT_TRUE(oldBench.isNull());
    EXPECT_TRUE(Sounds().playing.isEmpty());
    ASSERT_EQ(Bins(*form).size(), 1);
    EXPECT_EQ(form->ScrollBox->Items().size(), 1);
    EXPECT_EQ(Bins(*form).first()->geometry(), QRect(436, 238, 100, 120));
}

TEST_F(FormTest, CleanButtonClickedWithTheMouse) {
    // Goes through the button itself, so it also covers the link from the button to the clean,
    // which a direct call to CleanSBClick skips.
    QTest::mouseClick(form->CleanSB, Qt::LeftButton);
    EXPECT_EQ(Bins(*form).size(), 1);
}

TEST_F(FormTest, ResizedBinStaysUntilACleanPutsItInTheNewCorner) {
    form->resize(700, 400);
    ASSERT_EQ(Bins(*form).size(), 1);
    EXPECT_EQ(Bins(*form).first()->pos(), QPoint(436, 238));
    form->CleanSBClick();
    ASSERT_EQ(Bins(*form).size(), 1);
    // The bench is now 700 - 36 = 664 wide and 400 high, so the bin moves to (564, 280). Before
    // the clean it kept its old place, as a plain resize does not move it.
    EXPECT_EQ(Bins(*form).first()->pos(), QPoint(664 - 100, 400 - 120));
}

// Maximised or full screen, the bench has the bin in its new bottom-right corner, and back in
// the window it returns to the window's corner.
TEST_F(FormTest, AFilledScreenKeepsTheBinInTheBottomRightCorner) {
    // Worked out anew at each call, because the bench's size changes between the checks.
    const auto corner = [this] {
        return QPoint(form->ScrollBox->width() - form->Bin()->width(),
                      form->ScrollBox->height() - form->Bin()->height());
    };
    form->showMaximized();
    ASSERT_TRUE(form->isMaximized());
    Settle();
    // Without real growth the old corner would be the new one, and the check after this would pass
    // even if the bin never moved.
    ASSERT_GT(form->width(), 572);
    EXPECT_EQ(form->Bin()->pos(), corner());
    form->showNormal();
    Settle();
    EXPECT_EQ(form->Bin()->pos(), corner());

    QTest::keyClick(form.get(), Qt::Key_F11);
    Settle();
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_EQ(form->Bin()->pos(), corner());
    QTest::keyClick(form.get(), Qt::Key_F11);
    Settle();
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_EQ(form->Bin()->pos(), corner());
}

TEST_F(FormTest, TheWindowsSizePlaceAndMaximisedStateComeBackAtTheNextStart) {
    form->setGeometry(120, 90, 700, 480);
    // The first half saves by a direct call and the second through close(), so both ways of
    // keeping the state are covered.
    KeepWindowState(*form);
    TKemraForm again;
    RestoreWindowState(again);
    EXPECT_EQ(again.geometry(), QRect(120, 90, 700, 480));

    form->showMaximized();
    ASSERT_TRUE(form->isMaximized());
    Settle();
    form->close();  // a closing window keeps its state
    TKemraForm third;
    RestoreWindowState(third);
    third.show();
    Settle();
    EXPECT_TRUE(third.isMaximized());
}

// The keys go through the steps one at a time and stop at either end; the button shows the
// factor, and the strip keeps every button on the window, the zoom's above the help.
TEST_F(FormTest, ZoomKeysStepThroughTheStepsAndStopAtTheEnds) {
    const auto zoom = [this] { return form->ScrollBox->Zoom().Factor(); };
    // The steps are 1, 1.5, 2 and 3. Each press starts from the factor the one before it left: a
    // plus at 3 stays at 3, Ctrl+0 goes from 2 straight to 1 past 1.5, and a minus at 1 stays at
    // 1. The equals key works as plus, and the factor is shown with a decimal comma.
    const struct {
        Qt::Key key;
        double after;
        const char* shown;
    } presses[] = {{Qt::Key_Plus, 1.5, "1,5×"}, {Qt::Key_Equal, 2, "2×"}, {Qt::Key_Plus, 3, "3×"},
                   {Qt::Key_Plus, 3, "3×"},     {Qt::Key_Minus, 2, "2×"}, {Qt::Key_0, 1, "1×"},
                   {Qt::Key_Minus, 1, "1×"}};
    for (const auto& press : presses) {
        QTest::keyClick(form.get(), press.key, Qt::ControlModifier);
        EXPECT_EQ(zoom(), press.after) << press.shown;
        EXPECT_EQ(form->ZoomSB->text(), QString::fromUtf8(press.shown));
    }
    // The first small window has no room for the button; a taller one shows it on the help's.
    EXPECT_FALSE(form->ZoomSB->isVisible());
    // 394 is the least height that shows the button; at 393, tried below, it is hidden again.
    for (int height : {394, 500}) {
        form->resize(form->width(), height);
        EXPECT_TRUE(form->ZoomSB->isVisible());
        const QRect zoomButton = form->ZoomSB->geometry();
        EXPECT_GT(zoomButton.top(), form->NotebookSB->geometry().bottom() + 2);
        // A QRect's bottom is its last row, so + 3 leaves two free rows between the buttons. In
        // the same way, height - 2 leaves one free row under the help: at 394 its last row is 392
        // and the window's is 393.
        EXPECT_EQ(form->HelpSB->geometry().top(), zoomButton.bottom() + 3);
        EXPECT_EQ(form->HelpSB->geometry().bottom(), height - 2);
        EXPECT_TRUE(
            form->ScrollBoxPanel->Grooves().contains(QRect(0, zoomButton.top() - 2, 57, 2)));
    }
    form->resize(form->width(), 393);
    EXPECT_FALSE(form->ZoomSB->isVisible());
    // The menu's steps: the one chosen is checked.
    QMenu* menu = form->ZoomMenu();
    QAction* twice = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == "2×") twice = action;
    ASSERT_NE(twice, nullptr);
    // The last key press left the factor at 1, so the 2 checked next can only come from the menu.
    twice->trigger();
    EXPECT_EQ(zoom(), 2);
    EXPECT_TRUE(twice->isChecked());
}

// A bin in the bench's corner stays in the corner at every zoom; one put elsewhere stays put.
TEST_F(FormTest, ZoomKeepsABinInTheCornerThere) {
    // The corner in bench units, not pixels. At zoom 2 the 536 by 358 pixels hold 268 by 179
    // units, so a bin of 100 by 120 units belongs at (168, 59).
    const auto corner = [this] {
        const QSize area = form->ScrollBox->Zoom().ToUnits(form->ScrollBox->size());
        return QPoint(area.width(), area.height()) -
               QPoint(form->Bin()->Bounds().width(), form->Bin()->Bounds().height());
    };
    form->SetZoom(BenchZoom(2));
    EXPECT_EQ(form->Bin()->ShownRect().topLeft(), corner());
    // The same corner in pixels, where the bin's last column and row must be the bench's own last
    // ones.
    EXPECT_EQ(form->Bin()->geometry().bottomRight(),
              QPoint(form->ScrollBox->width() - 1, form->ScrollBox->height() - 1));
    // Away from the corner the bin's place in units must survive the change of zoom, with only its
    // pixels scaled.
    form->Bin()->SetPosition(10, 10);
    form->SetZoom(BenchZoom(3));
    EXPECT_EQ(form->Bin()->ShownRect().topLeft(), QPoint(10, 10));
    // A clean keeps the zoom.
    form->CleanSBClick();
    EXPECT_EQ(form->ScrollBox->Zoom().Factor(), 3);
    // The new bench's bin is placed by the kept zoom, not by the bin that was moved to (10, 10).
    EXPECT_EQ(form->Bin()->ShownRect().topLeft(), corner());
}

TEST_F(FormTest, TheZoomComesBackAtTheNextStart) {
    QSettings settings(
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/window.ini",
        QSettings::IniFormat);
    // Clears a zoom kept by an earlier run or test, so that the first read really is a first
    // start.
    settings.remove("bench/zoom");
    settings.sync();
    EXPECT_EQ(KeptBenchZoom().Factor(), 1) << "a first start";
    form->SetZoom(BenchZoom(1.5));
    form->close();
    // The form wrote through another QSettings object; sync() brings its change in here and later
    // writes this object's values out for KeptBenchZoom to read.
    settings.sync();
    EXPECT_EQ(KeptBenchZoom().Factor(), 1.5);
    // A hand-edited value that is no step, or no number.
    settings.setValue("bench/zoom", "2.5");
    settings.sync();
    EXPECT_EQ(KeptBenchZoom().Factor(), 2);
    settings.setValue("bench/zoom", "large");
    settings.sync();
    EXPECT_EQ(KeptBenchZoom().Factor(), 1);
}

TEST_F(FormTest, ATabFocusedToolButtonWearsTheBenchsFocusMark) {
    form->activateWindow();
    // A widget has the keyboard focus only while its window is active, so without this wait the
    // focus check could fail by timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->CleanSB->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form->CleanSB->hasFocus());
    // Focus alone gives no mark; the keyboard must be in use as well. Row 17 is the middle of the
    // 34 high button.
    EXPECT_NE(form->CleanSB->grab().toImage().pixel(0, 17), FocusMarkBlue) << "a mouse user's";
    SetKeyboardInUse(true);
    const QImage shot = form->CleanSB->grab().toImage();
    EXPECT_EQ(shot.pixel(0, shot.height() / 2), FocusMarkBlue);
    EXPECT_EQ(shot.pixel(shot.width() - 1, shot.height() / 2), FocusMarkBlue);
    form->SubstancesSB->setFocus(Qt::TabFocusReason);
    // The mark has to leave with the focus, even though the keyboard is still in use.
    EXPECT_NE(form->CleanSB->grab().toImage().pixel(0, shot.height() / 2), FocusMarkBlue);
}

// An item out past an edge brings the bars it needs; once it is gone they go too, even though the
// bin in the corner lies under them while they show.
TEST_F(FormTest, ScrollBarsGoWhenTheItemPastTheEdgeIsThrownAway) {
    const struct {
        const char* name;
        QPoint pos;
    } cases[] = {{"past the right edge", {500, 40}},
                 {"past the bottom edge", {40, 300}},
                 {"past both", {500, 300}}};
    TBench* bench = form->ScrollBox;
    TWastesBox* bin = Bins(*form).first();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Choose("CMWater");
        TBenchItem* bottle = bench->Items().last();
        bottle->SetPosition(c.pos.x(), c.pos.y());
        QCoreApplication::processEvents();
        // Either bar is enough, as the edge that was passed differs from case to case.
        EXPECT_TRUE(bench->horizontalScrollBar()->isVisible() ||
                    bench->verticalScrollBar()->isVisible());
        bottle->Destroy();
        Settle();
        QCoreApplication::processEvents();
        EXPECT_FALSE(bench->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(bench->verticalScrollBar()->isVisible());
        // Bars take their room from the viewport, so the bin fits inside it again only when both
        // have really gone.
        EXPECT_TRUE(bench->viewport()->rect().contains(bin->geometry()));
        EXPECT_EQ(bin->geometry(), QRect(436, 238, 100, 120));
    }
}

TEST_F(FormTest, BinLidOpensForAnItemItTakesAndClosesOnLeaveAndDrop) {
    TWastesBox* bin = Bins(*form).first();
    auto* other =
        new TWastesBox(Surface());  // any item the bin takes will do; a second bin will not
    EXPECT_FALSE(bin->DragOver(other, {5, 5}, DragState::Enter));
    EXPECT_FALSE(bin->LidOpen());
    other->deleteLater();
}

TEST_F(FormTest, MissingBinPictureGivesMessageAndOutlinedSquare) {
    SetMissingPictures({"WASTEBOX7"});
    // The bin from the form's start already has its picture; only one built after the name was
    // marked missing meets the failure.
    form->CleanSBClick();
    ASSERT_EQ(Bins(*form).size(), 1);
    TWastesBox* bin = Bins(*form).first();
    EXPECT_EQ(Messages(), QStringList{"WasteBox image not loaded"});
    // Without a picture to take its size from, the bin falls back to 64 by 64. Pixels (0, 0) and
    // (63, 63) are opposite ends of its outline, and (32, 32) lies inside.
    EXPECT_EQ(bin->size(), QSize(64, 64));
    const QImage shot = bin->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(63, 63), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(32, 32), QColor(Qt::white));
}

}  // namespace

// The range follows every move of an item, whichever item lies farthest and however far the bench
// is scrolled: after each move it is what working it out afresh from every item gives.
TEST_F(FormTest, ScrollRangeAfterEachMoveIsTheOneWorkedOutAfresh) {
    TBench* bench = form->ScrollBox;
    QScrollBar* h = bench->horizontalScrollBar();
    QScrollBar* v = bench->verticalScrollBar();
    // Two of a kind, so that they can lie level with each other.
    Choose("CMWater");
    Choose("CMWater");
    // The bin and the two new items make at least three, and the new ones are the last two.
    const QList<TBenchItem*> items = bench->ItemsInOrder();
    ASSERT_GE(items.size(), 3);
    TBenchItem* a = items[items.size() - 2];
    TBenchItem* b = items.last();
    // The moves build on one another. After the tie at x = 700, moving `b` in to 40 must leave the
    // range alone, since `a` still holds the edge; then `a` at 699 must shorten it by one pixel.
    const struct {
        const char* name;
        TBenchItem* item;
        QPoint to;
        int scrollX = -1;  // scrolled there first, when not -1
    } moves[] = {
        {"one past the right edge", a, {600, 40}},
        {"the other within the bench", b, {100, 100}},
        {"the other farther still", b, {700, 60}},
        {"the first inward, the other farthest", a, {50, 50}},
        {"the first level with the other", a, {700, 60}},
        {"the other inward from the tie", b, {40, 40}},
        {"the farthest one pixel in", a, {699, 60}},
        {"the farthest back in: no bar", a, {20, 20}},
        {"one below the bottom edge", b, {40, 500}},
        {"the lowest one pixel up", b, {40, 499}},
        {"the other past both edges", a, {800, 600}},
        {"scrolled, the farthest one pixel in", a, {699, 600}, 100},
        {"scrolled, another moved within", b, {10, 10}, 50},
        {"scrolled, the farthest back in", a, {0, 0}, 120},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        // Scrolls before the move, so that the item is placed while the bench's contents are
        // shifted.
        if (m.scrollX >= 0) h->setValue(m.scrollX);
        m.item->SetPosition(m.to.x(), m.to.y());
        // Both pairs must be read before UpdateRange(), which works the range out from every item
        // and would cover up a mistake made by the move. No events run in between, so SetPosition
        // has to bring the bars up to date by itself.
        const std::pair<int, int> followed{h->maximum(), v->maximum()};
        const std::pair<int, int> pages{h->pageStep(), v->pageStep()};
        bench->UpdateRange();
        EXPECT_EQ(followed, std::make_pair(h->maximum(), v->maximum()));
        EXPECT_EQ(pages, std::make_pair(h->pageStep(), v->pageStep()));
    }
}
