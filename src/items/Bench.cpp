#include "Bench.h"

#include <QChildEvent>
#include <QScrollBar>

#include "BenchItem.h"

TBench::TBench(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->installEventFilter(this);
}

QList<TBenchItem*> TBench::Items() const {
    return viewport()->findChildren<TBenchItem*>(Qt::FindDirectChildrenOnly);
}

void TBench::UpdateRange() {
    if (updating_) return;
    updating_ = true;
    // As a classic scroll box: the range reaches the far edge of the farthest item, measured
    // from the scrolled-away origin; items beyond the left or top edge are not scrolled to.
    const int sx = horizontalScrollBar()->value();
    const int sy = verticalScrollBar()->value();
    int right = 0, bottom = 0;
    for (const TBenchItem* item : Items()) {
        if (!item->isVisibleTo(viewport())) continue;
        right = std::max(right, item->x() + item->width() + sx);
        bottom = std::max(bottom, item->y() + item->height() + sy);
    }
    // A bar is needed only where the items reach past the area the bench has without bars.
    // Judged by the area the bars leave, the bin in the corner would keep both bars alive once
    // either had appeared.
    const QSize full = maximumViewportSize();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    bool across = right > full.width(), down = bottom > full.height();
    if (across && !down) down = bottom > full.height() - barHeight;
    if (down && !across) across = right > full.width() - barWidth;
    const int width = full.width() - (down ? barWidth : 0);
    const int height = full.height() - (across ? barHeight : 0);
    horizontalScrollBar()->setPageStep(width);
    verticalScrollBar()->setPageStep(height);
    horizontalScrollBar()->setSingleStep(8);
    verticalScrollBar()->setSingleStep(8);
    horizontalScrollBar()->setRange(0, across ? right - width : 0);
    verticalScrollBar()->setRange(0, down ? bottom - height : 0);
    updating_ = false;
}

void TBench::scrollContentsBy(int dx, int dy) {
    const bool was = updating_;
    updating_ = true;  // the items' move events must not recompute the range meanwhile
    viewport()->scroll(dx, dy);
    updating_ = was;
}

bool TBench::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport()) {
        if (event->type() == QEvent::ChildAdded) {
            auto* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) child->installEventFilter(this);
            UpdateRange();
        } else if (event->type() == QEvent::ChildRemoved) {
            UpdateRange();
        }
    } else {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                UpdateRange();
                break;
            default:
                break;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void TBench::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateRange();
}
