// SPDX-License-Identifier: GPL-3.0-or-later
// The last two compositions of a pouring item, by what they were drawn from. While an item pours,
// its stream flips between two frames at every step and its rows change only every few steps, so
// most steps would draw one of the last two pictures again; taking the kept one instead costs
// nothing (images share their pixels until written).
#pragma once

#include <QImage>
#include <array>
#include <optional>

template <class Key>
class CompositionCache {
public:
    struct Entry {
        Key key;
        int frameBefore = 0;  // the stream frame the drawing started from
        qint64 picture = 0;   // cache key of the picture laid over it
        QImage image;
        int frameAfter = 0;  // the stream frame the drawing left
    };

    const Entry* Find(const Key& key, int frameBefore, const QImage& picture) const {
        for (const std::optional<Entry>& entry : entries_) {
            if (entry && entry->key == key && entry->frameBefore == frameBefore &&
                entry->picture == picture.cacheKey())
                return &*entry;
        }
        return nullptr;
    }

    void Store(const Key& key, int frameBefore, const QImage& picture, const QImage& image,
               int frameAfter) {
        entries_[next_] = Entry{key, frameBefore, picture.cacheKey(), image, frameAfter};
        next_ = 1 - next_;
    }

    // A kept drawing other than the one `shown`, given up by the cache: its pixels shared with
    // nothing else now, the next drawing can be made over it in place, and the next Store takes
    // its place. The older one when both would do; empty when there is none.
    std::optional<Entry> TakeOtherThan(const QImage& shown) {
        for (int i : {next_, 1 - next_}) {
            std::optional<Entry>& entry = entries_[i];
            if (entry && entry->image.cacheKey() != shown.cacheKey()) {
                std::optional<Entry> taken = std::move(entry);
                entry.reset();
                next_ = i;
                return taken;
            }
        }
        return std::nullopt;
    }

    // Lets the kept pictures go, when the pour is over.
    void Clear() { entries_ = {}; }

private:
    std::array<std::optional<Entry>, 2> entries_;
    int next_ = 0;
};

// Readies a buffer that is about to be painted from white: while it still shares its pixels with
// a kept drawing, a new one of its size spares copying pixels that are painted over at once.
inline void UnshareForFreshDrawing(QImage& buffer) {
    if (buffer.isNull() || buffer.isDetached()) return;
    QImage fresh(buffer.size(), buffer.format());
    fresh.setDevicePixelRatio(buffer.devicePixelRatio());
    buffer = std::move(fresh);
}
