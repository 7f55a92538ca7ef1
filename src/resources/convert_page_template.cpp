#include "resources/convert_page_template.h"

namespace zarn::resources {

namespace {

using platform::ControlClass;
using platform::ControlTemplate;
using platform::kNoControlId;
namespace style = platform::style;

constexpr unsigned kListStyles = style::kBorder | style::kVerticalScroll | style::kTabStop;
constexpr unsigned kEditStyles = style::kWantReturn | style::kAutoHorizontalScroll | style::kTabStop;

// What a screen reader announces for the fields and lists.
constexpr std::u16string_view kConvertName = u"Convert";
constexpr std::u16string_view kResultName = u"Result";
constexpr std::u16string_view kFromName = u"From";
constexpr std::u16string_view kToName = u"To";
constexpr std::u16string_view kConversionName = u"Conversion";

// Rows: Convert, Result, the conversion in words, From, To; the labels in
// column 0, the fields and lists in column 1.
constexpr ControlTemplate kControls[] = {
    {IDC_FROM_LIST, "IDC_FROM_LIST", ControlClass::ListBox, u"", {3, 1},
     kListStyles, kFromName, kNoControlId},
    {IDC_TO_LIST, "IDC_TO_LIST", ControlClass::ListBox, u"", {4, 1}, kListStyles, kToName, kNoControlId},
    {IDC_RESULT, "IDC_RESULT", ControlClass::Edit, u"", {1, 1}, kEditStyles | style::kReadOnly, kResultName,
     kNoControlId},
    {IDC_CONVERT, "IDC_CONVERT", ControlClass::Edit, u"", {0, 1}, kEditStyles, kConvertName, kNoControlId},
    {IDC_CONVERT_LABEL, "IDC_CONVERT_LABEL", ControlClass::Static, u"Convert:", {0, 0}, 0, u"",
     IDC_CONVERT},
    {IDC_RESULT_LABEL, "IDC_RESULT_LABEL", ControlClass::Static, u"Result:", {1, 0}, 0, u"",
     IDC_RESULT},
    {IDC_CONVERSION, "IDC_CONVERSION", ControlClass::Static, u"", {2, 1}, style::kSelectable,
     kConversionName, kNoControlId},
    {kNoControlId, "", ControlClass::Static, u"From", {3, 0}, 0, kFromName, IDC_FROM_LIST},
    {kNoControlId, "", ControlClass::Static, u"To", {4, 0}, 0, kToName, IDC_TO_LIST},
};

// The two lists share the extra height; the fields and lists take the extra width.
constexpr int kGrowingRows[] = {3, 4};

constexpr platform::DialogTemplate kConvertPage = {kControls, kGrowingRows, 1};

}  // namespace

const platform::DialogTemplate& ConvertPageTemplate() { return kConvertPage; }

}  // namespace zarn::resources
