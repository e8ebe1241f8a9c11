#include "ReadingOrder.h"

#include <algorithm>
#include <climits>

namespace widgets {

namespace {

// How far neighbours of one grid may overlap and still count as apart.
constexpr int allowance = 3;

// Items cut where no item crosses, along one axis, and the narrowest gap
// between the parts (negative where neighbours overlap).
struct Cut {
    std::vector<std::vector<int>> parts;
    int narrowestGap = INT_MAX;
};

// bands: cut into bands one above the other; else into columns side by side.
Cut cut(const std::vector<QRect>& rects, const std::vector<int>& items, bool bands) {
    auto start = [&](int i) { return bands ? rects[i].top() : rects[i].left(); };
    auto end = [&](int i) {
        return bands ? rects[i].top() + rects[i].height() : rects[i].left() + rects[i].width();
    };
    std::vector<int> sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](int a, int b) { return start(a) < start(b); });
    Cut result;
    int reach = INT_MIN;
    for (int i : sorted) {
        if (result.parts.empty()) {
            result.parts.emplace_back();
        } else if (const int gap = start(i) - reach; gap >= -allowance) {
            result.narrowestGap = std::min(result.narrowestGap, gap);
            result.parts.emplace_back();
        }
        result.parts.back().push_back(i);
        reach = std::max(reach, end(i));
    }
    return result;
}

void order(const std::vector<QRect>& rects, const std::vector<int>& items, std::vector<int>& out) {
    if (items.size() <= 1) {
        out.insert(out.end(), items.begin(), items.end());
        return;
    }
    const Cut bands = cut(rects, items, true);
    const Cut columns = cut(rects, items, false);
    const Cut* chosen = nullptr;
    if (bands.parts.size() > 1 && (columns.parts.size() <= 1 || bands.narrowestGap >= 0 ||
                                   bands.narrowestGap >= columns.narrowestGap))
        chosen = &bands;
    else if (columns.parts.size() > 1)
        chosen = &columns;
    if (!chosen) {
        // Nothing cuts them apart: by their top, then their left.
        std::vector<int> sorted = items;
        std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
            const QRect& ra = rects[a];
            const QRect& rb = rects[b];
            return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
        });
        out.insert(out.end(), sorted.begin(), sorted.end());
        return;
    }
    for (const std::vector<int>& part : chosen->parts)
        order(rects, part, out);
}

} // namespace

std::vector<int> readingOrder(const std::vector<QRect>& rects) {
    std::vector<int> items(rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i)
        items[i] = static_cast<int>(i);
    std::vector<int> out;
    order(rects, items, out);
    return out;
}

} // namespace widgets
