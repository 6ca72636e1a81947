// SPDX-License-Identifier: GPL-3.0-or-later
// The four reagent commands of the materials menu: each places a new, filled container 1 px
// inside the visible corner of the bench, with its material record.
#include <QScrollBar>

#include "Bench.h"
#include "KemraForm.h"
#include "ReagentContainer.h"
#include "TestSupport.h"

namespace {

class ReagentMenuTest : public BenchTest {
protected:
    TReagentContainer* Newest() const {
        const auto items = Surface()->findChildren<TReagentContainer*>(Qt::FindDirectChildrenOnly);
        return items.isEmpty() ? nullptr : items.last();
    }
};

TEST_F(ReagentMenuTest, EachCommandPlacesItsContainerWithItsMaterial) {
    const struct {
        const char* command;
        const char* className;
        Real amount;
    } cases[] = {
        {"CMWater", "TWaterBottle", 250},
        {"CMAlcohol", "TEthanolBottle", 250},
        {"CMSugar", "TSugarBox", 60},
        {"CMSalt", "TNaClBox", 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Choose(c.command);
        TReagentContainer* item = Newest();
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->metaObject()->className(), c.className);
        EXPECT_EQ(item->pos(), QPoint(1, 1));
        EXPECT_EQ(item->Color, 0xFFFFFFu);
        EXPECT_EQ(item->Amount(), c.amount);
        // The first drawing already uses the material's white: the middle of the contents is
        // white wherever the picture lets it show, never the black of an unfilled record.
        const int y = item->height() - 10;
        for (int x = 15; x < item->width() - 15; ++x) {
            if (qAlpha(item->Image->pixel(x, y)) == 0) {
                EXPECT_EQ(item->Buffer->pixel(x, y) | 0xFF000000u, qRgb(255, 255, 255)) << x;
            }
        }
    }
}

TEST_F(ReagentMenuTest, RepeatedCommandsStackNewItemsOnTop) {
    Choose("CMSalt");
    TReagentContainer* first = Newest();
    Choose("CMSalt");
    TReagentContainer* second = Newest();
    ASSERT_NE(first, second);
    EXPECT_EQ(first->pos(), second->pos());
    EXPECT_EQ(Surface()->childAt(QPoint(20, 20)), second);
}

TEST_F(ReagentMenuTest, OnAScrolledBenchTheNewItemLandsInsideTheVisibleCorner) {
    Choose("CMWater");
    TReagentContainer* far = Newest();
    far->SetPosition(900, 700);
    QScrollBar* h = form->ScrollBox->horizontalScrollBar();
    QScrollBar* v = form->ScrollBox->verticalScrollBar();
    ASSERT_GT(h->maximum(), 0);
    ASSERT_GT(v->maximum(), 0);
    h->setValue(200);
    v->setValue(150);
    ASSERT_EQ(far->pos(), QPoint(700, 550));

    Choose("CMSugar");
    TReagentContainer* box = Newest();
    EXPECT_EQ(box->pos(), QPoint(1, 1));
    EXPECT_TRUE(box->isVisible());
    // Back to the origin, the box lies where the scrolled corner was.
    h->setValue(0);
    v->setValue(0);
    EXPECT_EQ(box->pos(), QPoint(201, 151));
    EXPECT_EQ(far->pos(), QPoint(900, 700));
}

}  // namespace
