#include "app/about_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/program_icons.h"
#include "resources/about_template.h"
#include "resources/main_frame_resources.h"
#include "zarn_version.h"

namespace zarn {

using resources::kAboutBox;

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("IDD_ABOUTBOX"));
    setWindowTitle(kAboutBox.caption.toString());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setAccessibleName(kAboutBox.iconName.toString());
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    icon->setPixmap(LoadIcon(resources::kProgramIcon).pixmap(side, side));
    icon->setAlignment(Qt::AlignTop);

    auto* text = new QLabel(kAboutBox.aboutText.toString().arg(QLatin1String(kVersion)), this);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* ok = new QPushButton(kAboutBox.okText.toString(), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0);
    layout->addWidget(text, 0, 1);
    layout->addWidget(ok, 1, 0, 1, 2, Qt::AlignHCenter);
    // As small as its contents allow, and no larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace zarn
