#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/page_kind.h"

namespace zarn {

class NameTable;

enum class PageKindId {
    Acceleration,
    Angles,
    Area,
    Computer,
    Length,
    Speed,
    Temperature,
    Volume,
    Mass,
    Power,
    Energy,
    Density,
    Force,
    Pressure,
    Astronomical,
    Illuminance,
    Luminance,
    Torque,
    DynamicViscosity,
    KinematicViscosity,
    Frequency,
    MassFlow,
    MoleFlow,
    VolumeFlow,
};
inline constexpr int kPageKindCount = 24;

struct Subtype {
    std::u16string_view label;  // the tab label
    PageKindId kind;
};

struct Category {
    std::u16string_view name;
    std::span<const Subtype> subtypes;  // in tab order
};

// The 20 categories in their stored order (the order the index enumerates them).
std::span<const Category> Categories();

// The category whose name equals `name` exactly, with case; null when none does.
const Category* FindCategory(std::u16string_view name);

// The class name by which the category map knows a page kind ("CAccelerationPage").
std::string_view PageKindName(PageKindId kind);

std::unique_ptr<PageKind> CreatePageKind(PageKindId kind, const NameTable& names);

// True when `names` holds every key that the page kind's tables look up.
bool HasKeysOf(PageKindId kind, const NameTable& names);

// One page kind per tab of the category, in tab order; none for an unknown name.
std::vector<std::unique_ptr<PageKind>> CreatePageKinds(std::u16string_view category, const NameTable& names);

}  // namespace zarn
