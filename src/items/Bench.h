// The white bench: a scroll box whose items keep the coordinates of its visible area. Scrolling
// moves the items themselves, so Left 1 always means 1 px inside the visible corner; the scroll
// bars appear when items lie beyond the right or bottom edge.
#pragma once

#include <QAbstractScrollArea>

class TBenchItem;

class TBench : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TBench(QWidget* parent);

    // The surface the items live on (their parent).
    QWidget* Surface() const { return viewport(); }
    // Width and height of the visible area.
    int ClientWidth() const { return viewport()->width(); }
    int ClientHeight() const { return viewport()->height(); }
    QList<TBenchItem*> Items() const;

    // Recomputes the scroll range from where the items lie.
    void UpdateRange();

protected:
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool updating_ = false;
};
