// SPDX-License-Identifier: GPL-3.0-or-later
// The widget class that shows each kind of bench item.
#include "Bench.h"
#include "Cylinder100ml.h"
#include "Glass250ml.h"
#include "Instruments.h"
#include "ReagentContainer.h"
#include "WastesBox.h"

namespace {

TBenchItem* Filled(TReagentContainer* container) {
    container->Fill();
    return container;
}

}  // namespace

TBenchItem* CreateItemView(QWidget* surface, ItemKind kind) {
    switch (kind) {
        case ItemKind::Beaker:
            return new TGlass250ml(surface);
        case ItemKind::Cylinder:
            return new TCylinder100ml(surface);
        case ItemKind::Balance:
            return new TBalance(surface);
        case ItemKind::Meter:
            return new TPycnometer(surface);
        case ItemKind::Rod:
            return new TRod(surface);
        case ItemKind::WaterBottle:
            return Filled(new TWaterBottle(surface));
        case ItemKind::EthanolBottle:
            return Filled(new TEthanolBottle(surface));
        case ItemKind::SaltBox:
            return Filled(new TNaClBox(surface));
        case ItemKind::SugarBox:
            return Filled(new TSugarBox(surface));
        case ItemKind::WasteBin:
            break;
    }
    return new TWastesBox(surface);
}
