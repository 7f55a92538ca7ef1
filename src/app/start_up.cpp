#include "app/start_up.h"

#include "catalogue/name_table.h"
#include "platform/message_box.h"
#include "platform/qt_strings.h"
#include "resources/main_frame_resources.h"

namespace zarn {

bool LoadNameFile(const std::filesystem::path& folder) {
    // A relative folder would be looked for in the current folder.
    if (folder.is_absolute() && NameTable::Instance().Load(folder / kNameFileName)) return true;
    platform::ShowStopMessage(nullptr, platform::ToQString(kNameFileMissingMessage),
                              resources::kNameFileMissingCaption.toString());
    return false;
}

}  // namespace zarn
