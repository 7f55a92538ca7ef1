#include "platform/input_panel.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <deque>

namespace zarn::platform {

namespace {

constexpr std::size_t kRecordsKept = 32;

std::deque<InputPanelRecord>& Records() {
    static std::deque<InputPanelRecord> records;
    return records;
}

}  // namespace

void RequestInputPanel(QWidget* window, InputPanelRequest request) {
    auto& records = Records();
    records.push_back({request, window});
    if (records.size() > kRecordsKept) records.pop_front();

    QInputMethod* inputMethod = QGuiApplication::inputMethod();
    if (request == InputPanelRequest::Up)
        inputMethod->show();
    else
        inputMethod->hide();
}

std::vector<InputPanelRecord> InputPanelRequests() { return {Records().begin(), Records().end()}; }

void ClearInputPanelRequests() { Records().clear(); }

}  // namespace zarn::platform
