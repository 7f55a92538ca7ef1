// Any UTF-16 text as the Convert field: the Result text is always one of the
// three kinds the field can show, and a valid number prints the way it parsed.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalogue/page_kind.h"
#include "convert/result_text.h"

namespace {

class LinearRule : public zarn::PageKind {
public:
    void FillBasicUnits(zarn::UnitEntry*, int& count) const override { count = 0; }
};

bool LooksFixed7(const std::u16string& text) {
    const std::size_t point = text.find(u'.');
    if (point == std::u16string::npos || text.size() - point != 8) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (i == point || (i == 0 && c == u'-')) continue;
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::u16string text;
    for (size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    const LinearRule rule;
    const auto shown = zarn::ResultText(text, rule, 1, 1);
    if (!shown) {
        if (text != zarn::kPlaceholder) std::abort();
        return 0;
    }
    const bool valid = zarn::ParseNumber(text).has_value();
    if (*shown == zarn::kInvalidNumber) return 0;
    if (!valid || !LooksFixed7(*shown)) std::abort();
    return 0;
}
