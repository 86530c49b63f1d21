#include "platform/Accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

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

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    const auto found = Registry().constFind(object);
    if (found == Registry().cend() || !object->isWidgetType())
        return nullptr;
    if (found->kind == Exposed::Dialog)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return new ButtonAccessible(button);
    return nullptr;
}

void Register(QObject *object, Exposed exposed)
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
    Registry().insert(object, std::move(exposed));
    QObject::connect(object, &QObject::destroyed, [object] { Registry().remove(object); });
    // An interface made for the object before it was registered (setting its name makes one
    // where a screen reader listens) would answer for it from Qt's cache: it is made again.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(object)) {
        if (!dynamic_cast<ButtonAccessible *>(made) && made->role() != QAccessible::Dialog) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
            QAccessible::queryAccessibleInterface(object);
        }
    }
}

} // namespace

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
