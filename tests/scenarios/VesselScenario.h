// SPDX-License-Identifier: GPL-3.0-or-later
// A bench on which the user places vessels, containers and instruments from the menu, moves
// them with the left button and engages them with the right; pour ticks are driven by hand.
#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QPoint>
#include <QToolTip>

#include "Bench.h"
#include "Cylinder100ml.h"
#include "Glass250ml.h"
#include "Instruments.h"
#include "KemraForm.h"
#include "ReagentContainer.h"
#include "TestSupport.h"

class VesselScenario : public BenchTest {
protected:
    // Chooses the menu command and moves the new item to `at` with a left-button drag.
    template <class Item>
    Item* Create(const char* command, QPoint at) {
        const QList<Item*> before = Surface()->findChildren<Item*>();
        Choose(command);
        Item* item = nullptr;
        for (Item* candidate : Surface()->findChildren<Item*>())
            if (!before.contains(candidate)) item = candidate;
        if (item) MoveTo(item, at);
        return item;
    }

    void MoveTo(TBenchItem* item, QPoint at) {
        const QPoint grab(2, 2);
        LeftPress(item, grab);
        // The meter and the rod jump home at the press; move from wherever it stands then.
        LeftMove(item, grab + at - item->pos());
        LeftRelease(item, grab);
    }

    // The receiver's timer ticks until the pour ends; returns the number of ticks.
    static int PourToEnd(TVessel* v, int limit = 5000) {
        int ticks = 0;
        while (v->PourPartner() && ticks < limit) {
            v->PourTick();
            ++ticks;
        }
        return ticks;
    }
    static void Ticks(TVessel* v, int n) {
        for (int i = 0; i < n; ++i) v->PourTick();
    }
    // Pours for n ticks, then ends the pour with a left click on the receiver.
    void PourFor(TBenchItem* source, TVessel* target, int n) {
        RightDragOnto(source, target);
        Ticks(target, n);
        LeftClick(target);
    }

    // The tooltip the item shows when the pointer rests on it; empty for none.
    static QString Tooltip(QWidget* item) {
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), item->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(item, &help);
        return help.isAccepted() ? QToolTip::text() : QString();
    }
};
