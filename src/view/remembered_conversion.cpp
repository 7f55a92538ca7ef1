#include "view/remembered_conversion.h"

#include "platform/settings_store.h"

namespace zarn {

namespace {

const QString kKeyPath = QStringLiteral("SOFTWARE\\QX_ZARN");
const QString kCategory = QStringLiteral("category");
const QString kSubtype = QStringLiteral("subtype");
const QString kFrom = QStringLiteral("from");
const QString kTo = QStringLiteral("to");

}  // namespace

RememberedConversion::RememberedConversion(platform::SettingsStore& store) : m_store(store) {}

void RememberedConversion::Save(const Conversion& conversion) {
    // A store that cannot be written leaves the remembered conversion as it was.
    m_store.WriteStrings(kKeyPath, {{kCategory, conversion.category},
                                    {kSubtype, conversion.subtype},
                                    {kFrom, conversion.fromUnit},
                                    {kTo, conversion.toUnit}});
}

Conversion RememberedConversion::Load() const {
    // One read, so that the four values come from the same save.
    const std::vector<std::optional<QString>> texts =
        m_store.ReadStrings(kKeyPath, {kCategory, kSubtype, kFrom, kTo});
    const auto text = [&](std::size_t i) { return texts[i].value_or(QString()); };
    return {text(0), text(1), text(2), text(3)};
}

void RememberedConversion::Clear() { m_store.RemoveValues(kKeyPath, {kCategory, kSubtype, kFrom, kTo}); }

}  // namespace zarn
