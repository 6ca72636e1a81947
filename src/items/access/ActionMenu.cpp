// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActionMenu.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTimer>
#include <algorithm>

#include "Bench.h"
#include "BenchItem.h"
#include "DragManager.h"

namespace {

// The items in the order they were made, the bin last: it is always there, and Enter on an
// opened menu should not throw away what was meant to be poured.
QList<TBenchItem*> TargetsInOrder(const TBenchItem* anyItem) {
    TBench* bench = BenchOf(anyItem);
    QList<TBenchItem*> items = bench ? bench->ItemsInOrder() : QList<TBenchItem*>();
    std::stable_partition(items.begin(), items.end(), [](const TBenchItem* item) {
        return KindOf(item) != ItemKind::WasteBin;
    });
    return items;
}

// A vessel's reading can go into the notebook from its menu as well as by Ctrl+R.
void AddRecordEntry(QMenu* menu, TBenchItem* source) {
    if (!IsVessel(KindOf(source))) return;
    menu->addSeparator();
    QAction* record =
        menu->addAction(QCoreApplication::translate("ActionMenu", "Καταγραφή στο τετράδιο"));
    record->setObjectName("RecordAction");
    QObject::connect(record, &QAction::triggered, source,
                     [source] { source->Model().Record(source->Id()); });
}

}  // namespace

bool BeginKeyDrag(TBenchItem* source) {
    DragManager& drags = DragManager::Instance();
    if (drags.IsDragging()) return false;  // the mouse is dragging something
    source->MouseDown(Qt::RightButton, QPoint(0, 0));
    return drags.IsSource(source);
}

QList<DropChoice> DropChoices(TBenchItem* source) {
    QList<DropChoice> choices;
    if (!DragManager::Instance().IsSource(source)) return choices;
    for (TBenchItem* target : TargetsInOrder(source)) {
        if (target == source || !target->isVisible()) continue;
        // The bench model's answer, which a release over the target would get.
        const DropAction kind = DropActionOf(source, target);
        if (kind == DropAction::Refuse) continue;
        choices.append({target, kind, ActionText(kind, target)});
    }
    return choices;
}

void DropByKeys(TBenchItem* source, TBenchItem* target) {
    if (DragManager::Instance().IsSource(source)) DragManager::Instance().DropOn(target);
}

QMenu* OpenActionMenu(TBenchItem* source) {
    const bool dragging = BeginKeyDrag(source);
    const QList<DropChoice> choices = DropChoices(source);
    auto* menu = new QMenu(source);
    menu->setAccessibleName(
        QCoreApplication::translate("ActionMenu", "Ενέργειες: %1").arg(NameOf(source)));
    for (const DropChoice& choice : choices) {
        QAction* action = menu->addAction(choice.text);
        QObject::connect(action, &QAction::triggered, source,
                         [source, target = choice.target] { DropByKeys(source, target); });
    }
    if (choices.isEmpty()) {
        menu->addAction(
                QCoreApplication::translate("ActionMenu", "Κανένα αντικείμενο δεν το δέχεται τώρα"))
            ->setEnabled(false);
    }
    AddRecordEntry(menu, source);
    // A menu closed without a choice is a right click that went nowhere. The choice itself comes
    // after the menu has hidden, so the drag is ended a turn of the event loop later.
    QObject::connect(menu, &QMenu::aboutToHide, menu, [menu, source = QPointer(source), dragging] {
        QTimer::singleShot(0, menu, [menu, source, dragging] {
            if (dragging && source) DropByKeys(source, nullptr);
            menu->deleteLater();
        });
    });
    menu->popup(source->mapToGlobal(source->rect().center()));
    // The first entry is active, so a screen reader names it and Enter takes it.
    if (!choices.isEmpty()) menu->setActiveAction(menu->actions().first());
    return menu;
}

bool ThrowAwayByKeys(TBenchItem* item) {
    if (!BeginKeyDrag(item)) return false;
    const QList<DropChoice> choices = DropChoices(item);
    const auto bin = std::find_if(choices.begin(), choices.end(), [](const DropChoice& c) {
        return c.kind == DropAction::ThrowAway;
    });
    DropByKeys(item, bin != choices.end() ? bin->target.data() : nullptr);
    return bin != choices.end();
}
