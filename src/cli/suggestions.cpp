#include "cli/suggestions.h"

#include <algorithm>
#include <tuple>

#include "convert/unit_list.h"

namespace zarn::cli {

namespace {

std::u16string Folded(std::u16string_view text) {
    std::u16string folded(text);
    for (char16_t& c : folded) c = FoldCase(c);
    return folded;
}

// Insertions, deletions, substitutions and swaps of two neighbours each count one.
std::size_t EditDistance(std::u16string_view a, std::u16string_view b) {
    const std::size_t width = b.size() + 1;
    std::vector<std::size_t> d((a.size() + 1) * width);
    const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * width + j]; };
    for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
    for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    return at(a.size(), b.size());
}

// The distance to the whole entry or to the nearest of its words.
std::size_t Distance(std::u16string_view typed, std::u16string_view entry) {
    std::size_t best = EditDistance(typed, entry);
    for (std::size_t start = 0; start < entry.size();) {
        const std::size_t space = std::min(entry.find(u' ', start), entry.size());
        if (space > start) best = std::min(best, EditDistance(typed, entry.substr(start, space - start)));
        start = space + 1;
    }
    return best;
}

}  // namespace

std::vector<std::u16string> SuggestNames(std::u16string_view typed,
                                         std::span<const std::u16string> vocabulary, std::size_t limit) {
    const std::u16string wanted = Folded(typed);
    if (wanted.empty()) return {};
    const std::size_t furthest = std::max<std::size_t>(1, wanted.size() / 3);

    // (group, distance, length, entry): containing entries form group 0.
    using Ranked = std::tuple<int, std::size_t, std::size_t, std::u16string_view>;
    std::vector<Ranked> ranked;
    for (const std::u16string& entry : vocabulary) {
        const std::u16string folded = Folded(entry);
        if (folded.find(wanted) != std::u16string::npos) {
            ranked.emplace_back(0, 0, entry.size(), entry);
        } else if (const std::size_t distance = Distance(wanted, folded); distance <= furthest) {
            ranked.emplace_back(1, distance, entry.size(), entry);
        }
    }
    std::sort(ranked.begin(), ranked.end());
    // Of the entries found by distance only the nearest count: farther ones are noise.
    const auto nearest =
        std::find_if(ranked.begin(), ranked.end(), [](const Ranked& r) { return std::get<0>(r) == 1; });
    std::vector<std::u16string> names;
    for (const auto& [group, distance, length, entry] : ranked) {
        if (names.size() == limit || (group == 1 && distance > std::get<1>(*nearest))) break;
        names.emplace_back(entry);
    }
    return names;
}

}  // namespace zarn::cli
