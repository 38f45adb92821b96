// AT-SPI's headers first: GLib's use "signals" as a name, which Qt's
// headers make a keyword.
#include <atspi/atspi.h>

#include "desktop/accessible_tree.h"

#include <QTest>

#include <utility>

namespace {

// Frees the string it is given, so it fits only calls whose result the caller owns. A null result
// becomes an empty string.
QString takeText(gchar *text)
{
    const QString result = QString::fromUtf8(text ? text : "");
    g_free(text);
    return result;
}

// A null object gives ATSPI_ROLE_INVALID, which matches none of the roles asked about below, so an
// empty Accessible answers false to each role question.
AtspiRole roleOf(AtspiAccessible *object)
{
    return object ? atspi_accessible_get_role(object, nullptr) : ATSPI_ROLE_INVALID;
}

bool hasState(AtspiAccessible *object, AtspiStateType state)
{
    if (!object)
        return false;
    // The state set comes with a reference of its own, released below once the one state has been
    // looked up.
    AtspiStateSet *states = atspi_accessible_get_state_set(object);
    const bool has = states && atspi_state_set_contains(states, state);
    if (states)
        g_object_unref(states);
    return has;
}

} // namespace

Accessible::Accessible(AtspiAccessible *object)
    : m_object(object)
{
}

// Each copy holds its own reference, as each destructor releases one. g_object_ref does not take
// null, hence the test.
Accessible::Accessible(const Accessible &other)
    : m_object(other.m_object ? static_cast<AtspiAccessible *>(g_object_ref(other.m_object)) : nullptr)
{
}

Accessible &Accessible::operator=(const Accessible &other)
{
    // The new reference is taken before the old one goes, so assigning an object to itself cannot
    // free it midway. After the swap, copy's destructor releases the old object.
    Accessible copy(other);
    std::swap(m_object, copy.m_object);
    return *this;
}

Accessible::~Accessible()
{
    if (m_object)
        g_object_unref(m_object);
}

QString Accessible::name() const
{
    // The null in place of a GError drops the reason for a failure; the caller then sees only an
    // empty string.
    return m_object ? takeText(atspi_accessible_get_name(m_object, nullptr)) : QString();
}

QString Accessible::description() const
{
    return m_object ? takeText(atspi_accessible_get_description(m_object, nullptr)) : QString();
}

QString Accessible::roleName() const
{
    return m_object ? takeText(atspi_accessible_get_role_name(m_object, nullptr)) : QString();
}

bool Accessible::isControl() const
{
    // A list or table counts as one control; its items and cells have other roles and fall to the
    // default.
    switch (roleOf(m_object)) {
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
    case ATSPI_ROLE_CHECK_BOX:
    case ATSPI_ROLE_RADIO_BUTTON:
    case ATSPI_ROLE_COMBO_BOX:
    case ATSPI_ROLE_SPIN_BUTTON:
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
    case ATSPI_ROLE_LIST:
    case ATSPI_ROLE_LIST_BOX:
    case ATSPI_ROLE_TABLE:
    case ATSPI_ROLE_TREE_TABLE:
    case ATSPI_ROLE_SLIDER:
    case ATSPI_ROLE_MENU:
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
        return true;
    default:
        return false;
    }
}

bool Accessible::isComboBox() const
{
    return roleOf(m_object) == ATSPI_ROLE_COMBO_BOX;
}

bool Accessible::isDialog() const
{
    return roleOf(m_object) == ATSPI_ROLE_DIALOG;
}

bool Accessible::focused() const
{
    return hasState(m_object, ATSPI_STATE_FOCUSED);
}

QList<Accessible> Accessible::children() const
{
    QList<Accessible> children;
    // A count of zero or less skips the loop, so a failed call gives an empty list.
    const gint count = m_object ? atspi_accessible_get_child_count(m_object, nullptr) : 0;
    for (gint i = 0; i < count; ++i) {
        // A child that vanishes after the count was read comes back null and is left out, so the
        // list can be shorter than count. The reference returned passes to the Accessible.
        if (AtspiAccessible *child = atspi_accessible_get_child_at_index(m_object, i, nullptr))
            children.append(Accessible(child));
    }
    return children;
}

Accessible Accessible::parent() const
{
    return Accessible(m_object ? atspi_accessible_get_parent(m_object, nullptr) : nullptr);
}

QList<Accessible> Accessible::labelledBy() const
{
    QList<Accessible> labels;
    GArray *relations = m_object ? atspi_accessible_get_relation_set(m_object, nullptr) : nullptr;
    if (!relations)
        return labels;
    for (guint i = 0; i < relations->len; ++i) {
        AtspiRelation *relation = g_array_index(relations, AtspiRelation *, i);
        // An object can have several relations, and one relation several targets; the targets of
        // each LABELLED_BY relation go into one list.
        if (atspi_relation_get_relation_type(relation) == ATSPI_RELATION_LABELLED_BY) {
            for (gint t = 0; t < atspi_relation_get_n_targets(relation); ++t)
                labels.append(Accessible(atspi_relation_get_target(relation, t)));
        }
        // Done for relations of every type, as each element holds a reference that g_array_free
        // does not release.
        g_object_unref(relation);
    }
    g_array_free(relations, TRUE);
    return labels;
}

QRect Accessible::screenRect() const
{
    if (!m_object)
        return {};
    AtspiComponent *component = atspi_accessible_get_component_iface(m_object);
    if (!component)
        return {};
    AtspiRect *extents = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr);
    // The component is a reference of its own beside m_object's, and is no longer needed once the
    // extents are read.
    g_object_unref(component);
    if (!extents)
        return {};
    const QRect rect(extents->x, extents->y, extents->width, extents->height);
    g_free(extents);
    return rect;
}

Accessible Accessible::find(const QString &name, const QString &roleName) const
{
    // Searches depth first: a child is tested before what lies below it, and its whole subtree
    // before the next sibling. With children A and B, a match inside A wins over B itself. The
    // starting object is not tested.
    for (const Accessible &child : children()) {
        if (child.name() == name && (roleName.isEmpty() || child.roleName() == roleName))
            return child;
        if (Accessible below = child.find(name, roleName); below.valid())
            return below;
    }
    return {};
}

Accessible Accessible::application(qint64 processId)
{
    // Kept outside the polled function, so that a program found in one round stays found while
    // later rounds wait for its children. If time runs out, the result is invalid or a program
    // that still lists none.
    Accessible found;
    // A program built with the sanitizers takes a while to start.
    (void)QTest::qWaitFor(
        [&] {
            AtspiAccessible *desktop = atspi_get_desktop(0);
            // Its list of programs as the registry has it now.
            atspi_accessible_set_cache_mask(desktop, ATSPI_CACHE_NONE);
            const gint count = atspi_accessible_get_child_count(desktop, nullptr);
            // Stops at the first match, and skips the search altogether in the rounds after it.
            for (gint i = 0; i < count && !found.valid(); ++i) {
                AtspiAccessible *program = atspi_accessible_get_child_at_index(desktop, i, nullptr);
                // The process id comes from the bus, without asking the program.
                if (program && atspi_accessible_get_process_id(program, nullptr) == guint(processId)) {
                    atspi_accessible_set_cache_mask(program, ATSPI_CACHE_NONE);
                    // Hands the reference over to found; programs that do not match are released
                    // below instead.
                    found = Accessible(program);
                } else if (program) {
                    g_object_unref(program);
                }
            }
            g_object_unref(desktop);
            // Listed once its window is.
            return found.valid() && !found.children().isEmpty();
        },
        20000);
    return found;
}

FocusWatch::FocusWatch()
{
    // The callback gets this as a bare pointer, so the watch has to stay at its address while
    // registered.
    m_listener = atspi_event_listener_new(
        [](AtspiEvent *event, void *watch) {
            // detail1 is nonzero when the state is gained and zero when it is lost. Losses are
            // skipped, so m_focused keeps the last object that took the focus. The extra reference
            // outlives the event, which is freed next.
            if (event->detail1 && event->source)
                static_cast<FocusWatch *>(watch)->m_focused =
                    Accessible(static_cast<AtspiAccessible *>(g_object_ref(event->source)));
            g_boxed_free(ATSPI_TYPE_EVENT, event);
        },
        this, nullptr);
    m_listening = atspi_event_listener_register(m_listener, "object:state-changed:focused", nullptr);
}

FocusWatch::~FocusWatch()
{
    // Deregistering names the same event string as registering did, and comes before the members
    // go, so that no later event writes to a destroyed watch.
    atspi_event_listener_deregister(m_listener, "object:state-changed:focused", nullptr);
    g_object_unref(m_listener);
}

bool connectToAccessibilityBus(const QString &address)
{
    // libatspi looks here before the X display's root window and the
    // session bus, and keeps its first connection for the process.
    qputenv("AT_SPI_BUS_ADDRESS", address.toUtf8());
    // Runs at the first call only, after the address is in the environment. A later call with
    // another address still returns the first result. atspi_init gives 0 on success and 1 when
    // already initialised, and both count as connected.
    static const bool connected = atspi_init() >= 0;
    return connected;
}
