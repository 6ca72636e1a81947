// SPDX-License-Identifier: GPL-3.0-or-later
// The waste bin: an idle item dropped on it disappears. Its lid opens while an item it would take
// is dragged over it.
#pragma once

#include "BenchItem.h"

class TWastesBox : public TBenchItem {
    Q_OBJECT
public:
    explicit TWastesBox(QWidget* bench);

    bool DragOver(TBenchItem* source, QPoint pos, DragState state) override;
    void DragDrop(TBenchItem* source, QPoint pos) override;
    void EndDrag(TBenchItem*) override {}  // the bin is never dragged

    bool LidOpen() const { return lidOpen_; }

protected:
    void Paint(QPainter& painter) override;

private:
    // Whether the bin takes this item now, by the bench model's rule.
    bool Takes(const TBenchItem* source) const;
    void ShowLid(bool open);
    bool lidOpen_ = false;
};
