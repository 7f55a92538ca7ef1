#include "app/about_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/program_icons.h"
#include "platform/dialog_units.h"
#include "resources/about_template.h"
#include "resources/main_frame_resources.h"
#include "zarn_version.h"

namespace zarn {

using resources::kAboutBox;

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("IDD_ABOUTBOX"));
    setWindowTitle(kAboutBox.caption.toString());
    const QFont font(kAboutBox.fontName.toString(), kAboutBox.fontPointSize);
    setFont(font);
    const platform::DialogUnits units(font);
    setFixedSize(units.ToPixels({0, 0, kAboutBox.width, kAboutBox.height}).size());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setAccessibleName(kAboutBox.iconName.toString());
    const QRect iconArea = units.ToPixels(kAboutBox.icon);
    icon->setGeometry(iconArea);
    const int side = std::min(iconArea.width(), iconArea.height());
    icon->setPixmap(LoadIcon(resources::kProgramIcon).pixmap(side, side));

    auto* text = new QLabel(kAboutBox.aboutText.toString().arg(QLatin1String(kVersion)), this);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setGeometry(units.ToPixels(kAboutBox.text));

    auto* ok = new QPushButton(kAboutBox.okText.toString(), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setDefault(true);
    ok->setGeometry(units.ToPixels(kAboutBox.okButton));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace zarn
