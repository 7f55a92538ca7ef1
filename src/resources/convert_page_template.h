#pragma once

#include "platform/dialog_template.h"

namespace zarn::resources {


inline constexpr int IDC_CONVERT_LABEL = 1005;
inline constexpr int IDC_FROM_LIST = 1010;
inline constexpr int IDC_TO_LIST = 1011;
inline constexpr int IDC_RESULT = 1012;
inline constexpr int IDC_CONVERT = 1013;
inline constexpr int IDC_RESULT_LABEL = 1016;
// The Result in words, under the Result field.
inline constexpr int IDC_CONVERSION = 1020;

// The conversion page: a borderless child dialog with the Convert and Result
// fields on top, the conversion in words under them, and the From and To lists
// below, each control beside its label.
const platform::DialogTemplate& ConvertPageTemplate();

}  // namespace zarn::resources
