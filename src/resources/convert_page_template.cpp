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

constexpr ControlTemplate kControls[] = {
    {IDC_FROM_LIST, "IDC_FROM_LIST", ControlClass::ListBox, u"", {9, 19, 125, 53}, kListStyles, kFromName, kNoControlId},
    {IDC_TO_LIST, "IDC_TO_LIST", ControlClass::ListBox, u"", {9, 72, 125, 53}, kListStyles, kToName, kNoControlId},
    {IDC_RESULT, "IDC_RESULT", ControlClass::Edit, u"", {33, 13, 90, 12}, kEditStyles | style::kReadOnly,
     kResultName, kNoControlId},
    {IDC_CONVERT, "IDC_CONVERT", ControlClass::Edit, u"", {33, 0, 90, 12}, kEditStyles, kConvertName, kNoControlId},
    {IDC_CONVERT_LABEL, "IDC_CONVERT_LABEL", ControlClass::Static, u"Convert:", {2, 3, 29, 8}, 0, u"",
     IDC_CONVERT},
    {IDC_RESULT_LABEL, "IDC_RESULT_LABEL", ControlClass::Static, u"Result:", {2, 17, 24, 8}, 0, u"",
     IDC_RESULT},
    // The letters stand one above the other; read aloud they are one word.
    {kNoControlId, "", ControlClass::Static, u"F\nr\no\nm", {0, 19, 10, 41}, style::kCenter, kFromName,
     IDC_FROM_LIST},
    {kNoControlId, "", ControlClass::Static, u"T\no", {0, 72, 10, 26}, style::kCenter, kToName, IDC_TO_LIST},
};

constexpr platform::DialogTemplate kConvertPage = {u"System", 10, 136, 125, kControls};

}  // namespace

const platform::DialogTemplate& ConvertPageTemplate() { return kConvertPage; }

}  // namespace zarn::resources
