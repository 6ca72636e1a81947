// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleItems.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include "ActionMenu.h"
#include "BenchItem.h"
#include "BenchKeys.h"
#include "Instruments.h"
#include "ItemDescriptions.h"
#include "ItemNames.h"

namespace {

// Answers accessibility queries by asking the item afresh each time, so no copy of its name, state
// or reading can go stale. QAccessibleWidget covers what isn't overridden, and the value interface
// is offered for instruments only.
class TAccessibleItem final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TAccessibleItem(TBenchItem* item) : QAccessibleWidget(item, QAccessible::Graphic) {}

    // The unchecked cast relies on ItemFactory, which builds this class for a TBenchItem and
    // nothing else.
    TBenchItem* Item() const { return static_cast<TBenchItem*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return TitleOf(Item());
            case QAccessible::Description:
                return DescriptionOf(Item());
            case QAccessible::Value:
                return ReadingOf(Item());
            case QAccessible::Help:
                return QCoreApplication::translate("AccessibleItems",
                                                   "Βέλη: μετακίνηση. Enter: κλικ. Shift+F10: "
                                                   "ενέργειες. Delete: στα απορρίμματα.");
            default:
                return QAccessibleWidget::text(t);
        }
    }

    // Where the item shows on the screen (a stirring rod's widget covers its whole swing).
    QRect rect() const override {
        // ShownPart goes through the item's zoom to widget pixels first. Mapping to the screen
        // then only shifts the corner, so the size carries over.
        const QRect shown = Item()->Zoom().ToPixels(Item()->ShownPart());
        return QRect(Item()->mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // A balance is presented as something that can be switched on and off; other items keep
        // the widget's plain state.
        if (auto* balance = qobject_cast<const TBalance*>(Item())) {
            s.checkable = true;
            s.checked = balance->SwitchedOn();
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The explicit cast matters: with two base classes, the value interface lies at its own
        // address within the object, and a void pointer to the wrong base would be misread by the
        // caller.
        if (type == QAccessible::ValueInterface && IsInstrument())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The reading as a number; the text above carries its unit.
    QVariant currentValue() const override {
        // A balance that is off reports 0.0, whatever Reading holds.
        if (auto* balance = qobject_cast<const TBalance*>(Item()))
            return balance->SwitchedOn() ? QVariant(double(balance->Reading)) : QVariant(0.0);
        if (auto* meter = qobject_cast<const TPycnometer*>(Item())) return double(meter->State().reading);
        return QVariant();
    }
    void setCurrentValue(const QVariant&) override {}  // readings are measured, not set
    // An invalid variant means that no upper limit is stated.
    QVariant maximumValue() const override { return QVariant(); }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return QVariant(); }

    QStringList actionNames() const override {
        // Focus is listed here but carried out by the base class, through the last branch of
        // doAction.
        return {pressAction(), showMenuAction(), setFocusAction()};
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            ClickByKeys(Item());
        } else if (name == showMenuAction()) {
            OpenActionMenu(Item());
        } else {
            QAccessibleWidget::doAction(name);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        // These must match the keys named in the Help text above.
        if (name == pressAction()) return {QStringLiteral("Return")};
        if (name == showMenuAction()) return {QStringLiteral("Shift+F10")};
        return {};
    }

private:
    bool IsInstrument() const {
        return qobject_cast<const TBalance*>(Item()) || qobject_cast<const TPycnometer*>(Item());
    }
};

// Null for any other object leaves it to Qt's remaining factories.
QAccessibleInterface* ItemFactory(const QString&, QObject* object) {
    if (auto* item = qobject_cast<TBenchItem*>(object)) return new TAccessibleItem(item);
    return nullptr;
}

}  // namespace

void InstallAccessibleItems() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Qt calls the factory when an object's interface is first wanted, so no item has to be
    // visited here.
    QAccessible::installFactory(ItemFactory);
}
