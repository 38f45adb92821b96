#pragma once

#include <QList>
#include <QRect>
#include <QString>

typedef struct _AtspiAccessible AtspiAccessible;
typedef struct _AtspiEventListener AtspiEventListener;

// One object of another program's accessible tree, read through AT-SPI as a
// screen reader reads it. Every read asks the program anew: nothing cached
// stands in for what it shows now. An object that is gone reads as empty.
class Accessible
{
public:
    Accessible() = default;
    // Takes over the reference.
    explicit Accessible(AtspiAccessible *object);
    Accessible(const Accessible &other);
    Accessible &operator=(const Accessible &other);
    ~Accessible();

    bool valid() const { return m_object != nullptr; }
    QString name() const;
    QString description() const;
    QString roleName() const;
    // A role by which a user works something: a button, a box to tick, a
    // field, a list, a table, a menu item and the like.
    bool isControl() const;
    bool isComboBox() const;
    bool isDialog() const;
    bool focused() const;
    QList<Accessible> children() const;
    Accessible parent() const;
    // The objects that label it (its label, for a field with one).
    QList<Accessible> labelledBy() const;
    // Where it shows, in screen coordinates.
    QRect screenRect() const;

    // The first object below this one with the name, by role if given
    // (as roleName() says it).
    Accessible find(const QString &name, const QString &roleName = {}) const;

    // The top-level object of the program with the process id on the
    // accessibility bus (a program on it is a child of the desktop), once
    // it is there; its objects are read without a cache.
    static Accessible application(qint64 processId);

private:
    AtspiAccessible *m_object = nullptr;
};

// The object that last took the focus in any program: a menu's item as
// the keyboard moves onto it, which is how a screen reader learns of a
// popup menu (Qt lists no popup among a program's windows).
class FocusWatch
{
public:
    FocusWatch();
    ~FocusWatch();
    FocusWatch(const FocusWatch &) = delete;
    FocusWatch &operator=(const FocusWatch &) = delete;

    bool listening() const { return m_listening; }
    Accessible focused() const { return m_focused; }

private:
    AtspiEventListener *m_listener = nullptr;
    bool m_listening = false;
    Accessible m_focused;
};

// Connects this process to the accessibility bus at the address, once.
bool connectToAccessibilityBus(const QString &address);
