/*
 * The role travels as a dynamic property on the widget, and one factory, installed once per
 * process, reads it back when Qt asks for an interface.
 */
#include "app/accessible_roles.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr const char *kRoleProperty = "accessibleRole";

// Asked once for each class of the object's, the object's own first.
QAccessibleInterface *interfaceWithRole(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    // Null leaves the object to Qt's other factories, so a widget without the property keeps its
    // usual interface.
    return role.isValid() ? new QAccessibleWidget(widget, role.value<QAccessible::Role>()) : nullptr;
}

} // namespace

void setAccessibleRole(QWidget &widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceWithRole);
        return true;
    }();
    (void)installed;
    widget.setProperty(kRoleProperty, QVariant::fromValue(role));
}
