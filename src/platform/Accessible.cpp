/*
 * Gives screen readers a fuller account of chosen widgets than Qt's own interfaces do, and lists
 * the application's windows with open popups among them. The Expose functions record in a shared
 * registry how an object is to be read; Qt then asks the factory for an interface, and the factory
 * picks a class by that record. Buttons and links go back to the registry when queried, while a
 * table takes its naming function at construction and hands it to its cells. TellCurrentCell,
 * ToggleChanged and Announce send news of changes while accessibility is active.
 */
#include "platform/Accessible.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QWindow>

namespace {

// What the program told of one object. checked serves a Toggle, key a Toggle or a Key, cellName
// the Cells, address and follow a Link. The Expose functions fill the fields by position, so a new
// field belongs at the end or every such list must change with it.
struct Exposed
{
    enum Kind { Toggle, Key, Dialog, Cells, Link, Announcement } kind;
    std::function<bool()> checked;
    QString key;
    std::function<QString(const QModelIndex &)> cellName = {};
    QString address = {};
    std::function<void()> follow = {};
};

// Built at first use and shared by the factory and the interfaces. The pointers are keys; Register
// has an entry removed when its object is destroyed.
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
            // The state is asked for at every query and stored nowhere here, so it cannot lag
            // behind the program's; a toggle given no function reads as unchecked.
            state.checked = exposed.checked && exposed.checked();
        }
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *button = static_cast<const QAbstractButton *>(object());
        // A name set on the button wins; without one its text is given just as it stands.
        if (t == QAccessible::Name && button->accessibleName().isEmpty())
            return button->text();
        return QAccessibleWidget::text(t);
    }

    // Press is the one action offered, for toggles as well. It goes through click(), so a screen
    // reader's press sets off the same signals as a mouse click.
    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        auto *button = static_cast<QAbstractButton *>(object());
        if (action == pressAction() && button->isEnabled())
            button->click();
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        // The key belongs to the press action alone; another action name gets an empty list.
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
    // Count, index and child each build the list anew, so an index holds only until a window
    // opens, closes or, for a popup, changes visibility. child() checks its range for that reason.
    int childCount() const override { return int(Roots().size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Compared by object, since the list holds the objects behind the windows' root interfaces
        // and not the interfaces themselves.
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
    // The windows a reader may enter, in Qt's order. Desktop and tooltip windows are left out, and
    // a popup counts only while visible, so a closed drop-down is not offered as a child.
    static QObjectList Roots()
    {
        QObjectList roots;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            const Qt::WindowType type = window->type();
            if (type == Qt::Desktop || type == Qt::ToolTip ||
                ((type == Qt::Popup) && !window->isVisible()))
                continue;
            // A root without an object is passed over: child() and indexOfChild() both work
            // through the object.
            if (QAccessibleInterface *root = window->accessibleRoot(); root && root->object())
                roots << root->object();
        }
        return roots;
    }
};

// One cell of a table whose cells are named by the program (the calendar's days, by their full
// date): Qt's own cells read only what the cell shows ("2").
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // Holds a row and a column, not a QModelIndex, which could go stale when the model changes;
    // the index is made afresh for each question.
    CellAccessible(QTableView *view, int row, int column,
                   std::function<QString(const QModelIndex &)> name)
        : view_(view), row_(row), column_(column), name_(std::move(name))
    {}

    // A reader may keep a cell after the view is gone or its model has shrunk. The QPointer then
    // reads as null or the bounds fail, and the questions that need an index answer with nothing.
    bool isValid() const override
    {
        return view_ && view_->model() && row_ < view_->model()->rowCount() &&
               column_ < view_->model()->columnCount();
    }
    // A cell has no QObject behind it, so Qt cannot find it through the factory; the table
    // registers it by id instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const QModelIndex index = Index();
        if (t == QAccessible::Name) {
            // The program's name comes first; where it gives none, or an empty one, the cell's
            // displayed text is read.
            const QString named = name_ ? name_(index) : QString();
            return named.isEmpty() ? index.data(Qt::DisplayRole).toString() : named;
        }
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect answers in viewport coordinates, so the viewport does the mapping; mapping
        // from the view itself would be off by any frame or header shown.
        const QRect cell = view_->visualRect(Index());
        return QRect(view_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const QModelIndex index = Index();
        state.selectable = (index.flags() & Qt::ItemIsSelectable) != 0;
        state.selected = isSelected();
        state.focusable = true;
        // The current cell has the focus only while the view has it; otherwise a calendar left
        // behind would still claim a focused day.
        state.focused = view_->hasFocus() && view_->currentIndex() == index;
        state.invisible = !view_->isVisible();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a void pointer, so the cast must come first: the table-cell base lies at
        // another address than the start of the object, and a plain this would be read as the
        // wrong type.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface *>(this)
                   : nullptr;
    }

    bool isSelected() const override
    {
        return isValid() && view_->selectionModel() && view_->selectionModel()->isSelected(Index());
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // Needs a live view and model; its callers in this class check isValid() first.
    QModelIndex Index() const { return view_->model()->index(row_, column_); }

    QPointer<QTableView> view_;
    int row_, column_;
    std::function<QString(const QModelIndex &)> name_;
};

// The table of those cells, numbered as Qt numbers them in its focus and selection events: row by
// row, with a place for each header before the cells (numbered without them, the focus went to the
// cell a week and a day on, or past the last). Those places hold no cell.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    TableAccessible(QTableView *view, std::function<QString(const QModelIndex &)> name)
        : QAccessibleWidget(view, QAccessible::Table), name_(std::move(name))
    {}
    // The cells were registered with Qt under ids, and dropping the ids alone would leave them in
    // its cache, so they are deleted with their table.
    ~TableAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    // With 6 rows, 7 columns and both headers this is (6 + 1) * (7 + 1) = 56 places, 14 of them
    // belonging to headers.
    int childCount() const override { return (Rows() + TopHeader()) * Width(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // In that grid of width 8, index 9 gives row 9 / 8 - 1 = 0 and column 9 % 8 - 1 = 0, the
        // first cell. A header's place gives -1 for row or column, which cellAt refuses. A width
        // of 0 makes childCount 0, so the check above also guards the division.
        return cellAt(index / Width() - TopHeader(), index % Width() - SideHeader());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The inverse of child(): row 2, column 3 gives (2 + 1) * 8 + 3 + 1 = 28, and 28 leads
        // back to the same cell. The two must change together. A null child or an interface of
        // another class gives -1.
        const auto *cell = dynamic_cast<const CellAccessible *>(child);
        return cell
                   ? (cell->rowIndex() + TopHeader()) * Width() + cell->columnIndex() + SideHeader()
                   : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // indexAt expects viewport coordinates while readers ask in screen coordinates; a point
        // over no cell gives null.
        const QModelIndex index = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex index = View()->currentIndex();
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Cast before the return turns it into a void pointer, as in the cell; other types go to
        // the base class.
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // Makes a cell when first asked for it and returns the same one after that, so its id stays
    // the same for the reader. Outside the grid the answer is null.
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= Rows() || column >= Columns())
            return nullptr;
        // Row 1, column 2 of seven gives key 9. Keys are distinct as long as the column count
        // stays the same.
        const int key = row * Columns() + column;
        if (const auto found = cells_.constFind(key); found != cells_.cend())
            return QAccessible::accessibleInterface(*found);
        // Registering hands the cell to Qt's cache; the table keeps the id, which the destructor
        // needs to delete it.
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(
            new CellAccessible(View(), row, column, name_));
        cells_.insert(key, id);
        return QAccessible::accessibleInterface(id);
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        if (View()->selectionModel())
            for (const QModelIndex &index : View()->selectionModel()->selectedIndexes())
                cells << cellAt(index.row(), index.column());
        return cells;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return Columns(); }
    int rowCount() const override { return Rows(); }
    // Selection is told cell by cell: whole rows and columns are reported as unselected, and
    // requests to select them are declined.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    // The cast holds because the constructor takes nothing but a QTableView.
    QTableView *View() const { return static_cast<QTableView *>(widget()); }
    int Rows() const { return View()->model() ? View()->model()->rowCount() : 0; }
    int Columns() const { return View()->model() ? View()->model()->columnCount() : 0; }
    // Qt keeps a place for each header the view has, shown or not (the calendar hides both).
    int TopHeader() const { return View()->horizontalHeader() ? 1 : 0; }
    int SideHeader() const { return View()->verticalHeader() ? 1 : 0; }
    // Places in one row, the side header's included; childCount, child and indexOfChild all reckon
    // with it.
    int Width() const { return Columns() + SideHeader(); }

    std::function<QString(const QModelIndex &)> name_;
    // Cell ids by row * Columns() + column. Mutable because the const cellAt fills it on demand.
    mutable QHash<int, QAccessible::Id> cells_;
};

// A label that opens an address: read as a link, the address its description, following it its
// one action (as a click). It takes no focus: the window's tab order stays as it is.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(QWidget *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return Registry().value(object()).address;
        // A name set on the widget wins. Without one a QLabel gives its text, and a widget of
        // another kind is left to Qt.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                return label->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // A copy, not a reference into the registry: follow may destroy the label, which removes
        // its entry, and the function must outlive its own call.
        const Exposed exposed = Registry().value(object());
        if (action == pressAction() && exposed.follow && widget()->isEnabled())
            exposed.follow();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// What the program says to a screen reader at a moment of its own: a notification, which a
// screen reader presents as it is shown, whichever window has the focus.
class AnnouncementAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncementAccessible(QWidget *said)
        : QAccessibleWidget(said, QAccessible::Notification)
    {}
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
    // The query creates an interface if none exists yet, through the factory or from Qt itself.
    // What is tested below is therefore whatever Qt will go on using for the object.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(object);
    // An interface of these classes is kept, so repeated calls cost little and the ids readers
    // hold stay valid. A new class that Factory returns must be added here, or its interface would
    // be thrown away and remade at each call.
    if (!made || dynamic_cast<ButtonAccessible *>(made) || dynamic_cast<DialogAccessible *>(made) ||
        dynamic_cast<ApplicationAccessible *>(made) || dynamic_cast<TableAccessible *>(made) ||
        dynamic_cast<LinkAccessible *>(made) || dynamic_cast<AnnouncementAccessible *>(made))
        return;
    // Deleting by id also clears Qt's cache; the next query then has to ask the factory again.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::queryAccessibleInterface(object);
}

// Qt passes a class name, which is ignored because the answer rests on the object's own record.
// Null means no answer from here, and Qt goes on to its other sources.
QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (object == qApp)
        return new ApplicationAccessible;
    const auto found = Registry().constFind(object);
    // The casts below take the object for a QWidget, so anything else is turned away first.
    if (found == Registry().cend() || !object->isWidgetType())
        return nullptr;
    if (found->kind == Exposed::Dialog)
        return new DialogAccessible(static_cast<QWidget *>(object));
    if (found->kind == Exposed::Link)
        return new LinkAccessible(static_cast<QWidget *>(object));
    if (found->kind == Exposed::Announcement)
        return new AnnouncementAccessible(static_cast<QWidget *>(object));
    // Cells recorded for something other than a QTableView fall through to the button test.
    if (found->kind == Exposed::Cells)
        if (auto *view = qobject_cast<QTableView *>(object))
            return new TableAccessible(view, found->cellName);
    // Toggles and plain keys share one class; its state() tells them apart by kind.
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return new ButtonAccessible(button);
    return nullptr;
}

// The order matters: the factory must be installed and the record stored before MakeAgain, whose
// query leads Qt back to Factory to look that record up. Registering an object again replaces its
// record.
void Register(QObject *object, Exposed exposed)
{
    ExposeDropDowns();
    Registry().insert(object, std::move(exposed));
    // Without this a new object at the same address would inherit the old record. The lambda uses
    // the pointer as a key and does not follow it; a second removal after a repeated registration
    // does nothing.
    QObject::connect(object, &QObject::destroyed, [object] { Registry().remove(object); });
    MakeAgain(object);
}

} // namespace

void ExposeDropDowns()
{
    // The static's initializer runs once, so the factory is installed a single time however many
    // objects are registered.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
    // Outside the initializer, so the application's interface is checked at each call, even one Qt
    // made before the factory was there.
    MakeAgain(qApp);
}

void ExposeToggle(QAbstractButton *button, std::function<bool()> checked, const QString &key)
{
    Register(button, {Exposed::Toggle, std::move(checked), key});
}

void ExposeKey(QAbstractButton *button, const QString &key)
{
    // The empty checked function is not consulted for this kind: the button is not reported as
    // checkable.
    Register(button, {Exposed::Key, {}, key});
}

void ExposeAsDialog(QWidget *window)
{
    Register(window, {Exposed::Dialog, {}, {}});
}

void ExposeCellNames(QTableView *view, std::function<QString(const QModelIndex &)> name)
{
    Register(view, {Exposed::Cells, {}, {}, std::move(name)});
}

void ExposeLink(QWidget *label, const QString &address, std::function<void()> follow)
{
    Register(label, {Exposed::Link, {}, {}, {}, address, std::move(follow)});
}

// Tells the reader that the focus moved to the view's current cell. Call it after the current
// index has changed, since the cell is read from the view here.
void TellCurrentCell(QTableView *view)
{
    if (!QAccessible::isActive() || !view->hasFocus() || !view->currentIndex().isValid())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
    if (!cells)
        return;
    const QModelIndex current = view->currentIndex();
    // cellAt gives null outside the grid, indexOfChild turns that into -1, and no event is sent.
    const int child = table->indexOfChild(cells->cellAt(current.row(), current.column()));
    if (child < 0)
        return;
    // The event names the view and a child number because a cell has no object of its own to name;
    // the number must therefore match the table's child().
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

// The event says that the checked flag changed, not what it is now; a listener learns that from
// state(). Call this once the toggle's checked function already gives the new value.
void ToggleChanged(QAbstractButton *button)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

void Announce(QWidget *window, const QString &text)
{
    if (!QAccessible::isActive())
        return;
    const QString name = QStringLiteral("tallimarAnnouncement");
    // One hidden child per window is reused for its announcements, found by its object name among
    // direct children, so a child window's own one is not taken.
    auto *said = window->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    if (!said) {
        // Of no size, taking no input: nothing of the window's look or keys changes.
        said = new QWidget(window);
        said->setObjectName(name);
        said->setGeometry(0, 0, 0, 0);
        said->setFocusPolicy(Qt::NoFocus);
        said->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Registered before the text is set, so that the widget is already read as a notification
        // when its name changes and it is shown.
        Register(said, {Exposed::Announcement, {}, {}});
    }
    // Showing a widget already shown does nothing, so it is hidden first; otherwise a second
    // announcement would pass unnoticed. The text is set in between, ready when the widget
    // appears.
    said->hide();
    said->setAccessibleName(text);
    said->show(); // shown: the screen reader presents it
}
