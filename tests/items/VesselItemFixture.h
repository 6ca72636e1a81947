// SPDX-License-Identifier: GPL-3.0-or-later
// What the vessel item tests share: vessels and other items put straight on the bench, and
// contents set directly.
#pragma once

#include <QPoint>

#include "AlterContents.h"
#include "Cylinder100ml.h"
#include "Glass250ml.h"
#include "KemraForm.h"
#include "TestSupport.h"

enum class Kind { Beaker, Cylinder };

inline const char* Name(Kind kind) {
    return kind == Kind::Beaker ? "beaker" : "cylinder";
}

inline TVessel* MakeVessel(QWidget* bench, Kind kind, QPoint at = {200, 150}) {
    TVessel* v = kind == Kind::Beaker ? static_cast<TVessel*>(new TGlass250ml(bench))
                                      : new TCylinder100ml(bench);
    v->SetPosition(at.x(), at.y());
    return v;
}

template <class Item>
Item* PutOn(QWidget* bench, QPoint at = {10, 10}) {
    auto* item = new Item(bench);
    item->SetPosition(at.x(), at.y());
    return item;
}

// Contents standing in a vessel, consistent by its kind's rules.
inline TVessel* Holding(TVessel* v, ContentCode code, Real liquid, Real solid = 0) {
    v->Contents.Fill(code, liquid, 0, solid, solid);
    return v;
}

inline void Ticks(TVessel* v, int n) {
    for (int i = 0; i < n; ++i) v->PourTick();
}

class VesselItemTest : public BenchTest {
protected:
    TVessel* Make(Kind kind, QPoint at = {200, 150}) { return MakeVessel(Surface(), kind, at); }
    template <class Item>
    Item* Put(QPoint at = {10, 10}) {
        return PutOn<Item>(Surface(), at);
    }
};
