#include "dialogs/dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect centredWithin(const QRect &owner, const QSize &size, const QRect &area)
{
    QRect frame({}, size);
    frame.moveCenter(owner.center());
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - size.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - size.height()));
    frame.moveTopLeft({left, top});
    return frame;
}

void placeOver(QWidget &dialog, const QWidget &owner)
{
    const QRect ownerFrame = owner.frameGeometry();
    const QScreen *screen = QGuiApplication::screenAt(ownerFrame.center());
    if (!screen)
        screen = owner.screen();
    // Before it shows the dialog has no frame yet; the owner's, where it has
    // one, is as good a guess as any.
    const QSize frameMargins = (ownerFrame.size() - owner.size()).expandedTo({});
    // A dialog given no size takes its layout's as it shows.
    const QSize size = dialog.testAttribute(Qt::WA_Resized) ? dialog.size() : dialog.sizeHint();
    dialog.move(centredWithin(ownerFrame, size + frameMargins, screen->availableGeometry()).topLeft());
}
