#include "platform/Accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace {

struct Exposed
{
    enum Kind { Toggle, Key, Dialog } kind;
    std::function<bool()> checked;
    QString key;
};

QHash<const QObject *, Exposed> &Registry()
{
    static QHash<const QObject *, Exposed> registry;
    return registry;
}

// A push button with its key, and for a toggle its checked state.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const Exposed &exposed = Registry().value(object());
        if (exposed.kind == Exposed::Toggle) {
            state.checkable = true;
            state.checked = exposed.checked && exposed.checked();
        }
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *button = static_cast<const QAbstractButton *>(object());
        if (t == QAccessible::Name && button->accessibleName().isEmpty())
            return button->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        auto *button = static_cast<QAbstractButton *>(object());
        if (action == pressAction() && button->isEnabled())
            button->click();
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action != pressAction())
            return {};
        return {Registry().value(object()).key};
    }
};

// The application's accessible: its windows, a drop-down among them while it is down (Qt's own
// leaves out every popup, so a screen reader never found the calendar in the tree).
class ApplicationAccessible : public QAccessibleObject
{
public:
    ApplicationAccessible() : QAccessibleObject(qApp) {}

    QWindow *window() const override { return nullptr; }
    int childCount() const override { return int(Roots().size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(Roots().indexOf(child->object())) : -1;
    }
    QAccessibleInterface *child(int index) const override
    {
        const QObjectList roots = Roots();
        return index >= 0 && index < roots.size()
                   ? QAccessible::queryAccessibleInterface(roots[index])
                   : nullptr;
    }
    QAccessibleInterface *parent() const override { return nullptr; }
    QAccessibleInterface *focusChild() const override
    {
        QWindow *focused = QGuiApplication::focusWindow();
        return focused ? focused->accessibleRoot() : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QGuiApplication::applicationName();
        if (t == QAccessible::Description)
            return QGuiApplication::applicationFilePath();
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }

private:
    static QObjectList Roots()
    {
        QObjectList roots;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            const Qt::WindowType type = window->type();
            if (type == Qt::Desktop || type == Qt::ToolTip ||
                ((type == Qt::Popup) && !window->isVisible()))
                continue;
            if (QAccessibleInterface *root = window->accessibleRoot(); root && root->object())
                roots << root->object();
        }
        return roots;
    }
};

// A window read as a dialog.
class DialogAccessible : public QAccessibleWidget
{
public:
    explicit DialogAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Dialog) {}
};

// An interface Qt made for the object before this factory answered for it (setting a name makes
// one where a screen reader listens) would answer from Qt's cache: it is made again.
void MakeAgain(QObject *object)
{
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(object);
    if (!made || dynamic_cast<ButtonAccessible *>(made) || dynamic_cast<DialogAccessible *>(made) ||
        dynamic_cast<ApplicationAccessible *>(made))
        return;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::queryAccessibleInterface(object);
}

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (object == qApp)
        return new ApplicationAccessible;
    const auto found = Registry().constFind(object);
    if (found == Registry().cend() || !object->isWidgetType())
        return nullptr;
    if (found->kind == Exposed::Dialog)
        return new DialogAccessible(static_cast<QWidget *>(object));
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return new ButtonAccessible(button);
    return nullptr;
}

void Register(QObject *object, Exposed exposed)
{
    ExposeDropDowns();
    Registry().insert(object, std::move(exposed));
    QObject::connect(object, &QObject::destroyed, [object] { Registry().remove(object); });
    MakeAgain(object);
}

} // namespace

void ExposeDropDowns()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
    MakeAgain(qApp);
}

void ExposeToggle(QAbstractButton *button, std::function<bool()> checked, const QString &key)
{
    Register(button, {Exposed::Toggle, std::move(checked), key});
}

void ExposeKey(QAbstractButton *button, const QString &key)
{
    Register(button, {Exposed::Key, {}, key});
}

void ExposeAsDialog(QWidget *window)
{
    Register(window, {Exposed::Dialog, {}, {}});
}

void ToggleChanged(QAbstractButton *button)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

void Alert(QWidget *window)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(window, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}
