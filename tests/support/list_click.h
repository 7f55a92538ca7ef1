#pragma once

#include <QString>

#include "platform/list_box.h"

namespace zarn::test {

// Clicks the one entry with exactly this text, as a user would.
void ClickEntry(platform::ListBox& list, const QString& text);

}  // namespace zarn::test
