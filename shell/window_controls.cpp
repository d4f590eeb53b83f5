/*
 * Turns one row of the controls table into a push button, check box or radio button on `parent`,
 * set at the row's rectangle with its face, accessible name and tooltip. An Edit menu row makes no
 * widget.
 */
#include "shell/window_controls.h"

#include "shell/qt_text.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace velmora::shell {

QAbstractButton* makeControlButton(const WindowControl& row, QWidget* parent)
{
    const QString face = toQString(row.face);
    QAbstractButton* button = nullptr;
    switch (row.place.kind) {
    case ControlKind::PushButton: button = new QPushButton(face, parent); break;
    case ControlKind::CheckBox: button = new QCheckBox(face, parent); break;
    case ControlKind::RadioButton: button = new QRadioButton(face, parent); break;
    // Menu items return here, so the steps below run only on a created button.
    case ControlKind::EditMenuItem: return nullptr;
    }
    button->setGeometry(row.place.x, row.place.y, row.place.width, row.place.height);
    button->setAccessibleName(toQString(row.accessibleName));
    button->setToolTip(toQString(row.toolTip));
    return button;
}

}  // namespace velmora::shell
