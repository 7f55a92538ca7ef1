#include "catalogue/category_map.h"

#include <array>

#include "catalogue/tables/tables.h"

namespace zarn {

namespace {

using K = PageKindId;

constexpr Subtype kAcceleration[] = {{u"Acceleration", K::Acceleration}};
constexpr Subtype kAngles[] = {{u"Angles", K::Angles}};
constexpr Subtype kArea[] = {{u"Area", K::Area}};
constexpr Subtype kComputer[] = {{u"Computer", K::Computer}};
constexpr Subtype kLength[] = {{u"Length", K::Length}};
constexpr Subtype kSpeed[] = {{u"Speed", K::Speed}};
constexpr Subtype kTemperature[] = {{u"Temperature", K::Temperature}};
constexpr Subtype kVolume[] = {{u"Volume", K::Volume}};
constexpr Subtype kMass[] = {{u"Mass", K::Mass}};
constexpr Subtype kPower[] = {{u"Power", K::Power}};
constexpr Subtype kEnergy[] = {{u"Energy", K::Energy}};
constexpr Subtype kDensity[] = {{u"Density", K::Density}};
constexpr Subtype kForce[] = {{u"Force", K::Force}};
constexpr Subtype kPressure[] = {{u"Pressure", K::Pressure}};
constexpr Subtype kAstronomical[] = {{u"Astronomical", K::Astronomical}};
constexpr Subtype kLight[] = {{u"Illuminance", K::Illuminance}, {u"Luminance", K::Luminance}};
constexpr Subtype kTorque[] = {{u"Torque", K::Torque}};
constexpr Subtype kViscosity[] = {{u"Dynamic", K::DynamicViscosity}, {u"Kinematic", K::KinematicViscosity}};
constexpr Subtype kFrequency[] = {{u"Frequency", K::Frequency}};
constexpr Subtype kFlowRate[] = {{u"Mass", K::MassFlow}, {u"Mole", K::MoleFlow}, {u"Volume", K::VolumeFlow}};

constexpr Category kCategories[] = {
    {u"Acceleration", kAcceleration},
    {u"Angeles", kAngles},
    {u"Area", kArea},
    {u"Computer", kComputer},
    {u"Length", kLength},
    {u"Speed", kSpeed},
    {u"Temperature", kTemperature},
    {u"Volume", kVolume},
    {u"Mass", kMass},
    {u"Power", kPower},
    {u"Energy", kEnergy},
    {u"Density", kDensity},
    {u"Force", kForce},
    {u"Pressure", kPressure},
    {u"Astronomical", kAstronomical},
    {u"Light", kLight},
    {u"Torque", kTorque},
    {u"Viscosity", kViscosity},
    {u"Frequency", kFrequency},
    {u"Flow Rate", kFlowRate},
};

struct KindTables {
    std::string_view className;
    const UnitTable* basic;
    const UnitTable* advanced;
};

// Indexed by PageKindId.
const std::array<KindTables, kPageKindCount> kKindTables = {{
    {"CAccelerationPage", &tables::kAcceleration, nullptr},
    {"CAnglesPage", &tables::kAngles, nullptr},
    {"CAreaPage", &tables::kArea, nullptr},
    {"CComputerPage", &tables::kComputer, nullptr},
    {"CLengthPage", &tables::kLengthBasic, &tables::kLengthAdvanced},
    {"CSpeedPage", &tables::kSpeedBasic, &tables::kSpeedAdvanced},
    {"CTemperaturePage", &tables::kTemperature, nullptr},
    {"CVolumePage", &tables::kVolume, nullptr},
    {"CMassPage", &tables::kMassBasic, &tables::kMassAdvanced},
    {"CPowerPage", &tables::kPower, nullptr},
    {"CEnergyPage", &tables::kEnergy, nullptr},
    {"CDensityPage", &tables::kDensity, nullptr},
    {"CForcePage", &tables::kForce, nullptr},
    {"CPressurePage", &tables::kPressure, nullptr},
    {"CAstronomicalPage", &tables::kAstronomical, nullptr},
    {"CIlluminancePage", &tables::kIlluminance, nullptr},
    {"CLuminancePage", &tables::kLuminance, nullptr},
    {"CTorquePage", &tables::kTorque, nullptr},
    {"CDynamicViscosityPage", &tables::kDynamicViscosity, nullptr},
    {"CKinematicViscosityPage", &tables::kKinematicViscosity, nullptr},
    {"CFrequencyPage", &tables::kFrequency, nullptr},
    {"CMassFlowPage", &tables::kMassFlow, nullptr},
    {"CMoleFlowPage", &tables::kMoleFlow, nullptr},
    {"CVolumeFlowPage", &tables::kVolumeFlow, nullptr},
}};

}  // namespace

std::span<const Category> Categories() { return kCategories; }

const Category* FindCategory(std::u16string_view name) {
    for (const Category& category : kCategories)
        if (category.name == name) return &category;
    return nullptr;
}

std::string_view PageKindName(PageKindId kind) {
    return kKindTables[static_cast<std::size_t>(kind)].className;
}

std::unique_ptr<PageKind> CreatePageKind(PageKindId kind, const NameTable& names) {
    const KindTables& t = kKindTables[static_cast<std::size_t>(kind)];
    if (kind == PageKindId::Temperature)
        return std::make_unique<TemperaturePageKind>(*t.basic, t.advanced, names);
    return std::make_unique<TablePageKind>(*t.basic, t.advanced, names);
}

bool HasKeysOf(PageKindId kind, const NameTable& names) {
    const KindTables& t = kKindTables[static_cast<std::size_t>(kind)];
    return t.basic->HasKeysIn(names) && (!t.advanced || t.advanced->HasKeysIn(names));
}

std::vector<std::unique_ptr<PageKind>> CreatePageKinds(std::u16string_view category, const NameTable& names) {
    std::vector<std::unique_ptr<PageKind>> kinds;
    if (const Category* found = FindCategory(category))
        for (const Subtype& subtype : found->subtypes) kinds.push_back(CreatePageKind(subtype.kind, names));
    return kinds;
}

}  // namespace zarn
