/*
 * Builds a modal dialog that lists the system's time zones under a filter field and hands back the
 * one selected. The filter's text decides which rows are hidden and, when the selected row no
 * longer fits, which row is selected next. The arrow and page keys typed in the filter are passed
 * to the list, so the focus can stay in the field. The answer comes from the data stored with the
 * selected row, not from its visible text, because the first row's text is translated.
 */
#include "app/ZoneDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimeZone>
#include <QVBoxLayout>

namespace {

// Looks texts up under the fixed context "TZoneDialog", which the translation files must use too;
// a free function has no tr() of its own.
QString Translated(const char *source, const char *comment = nullptr)
{
    return QCoreApplication::translate("TZoneDialog", source, comment);
}

// "new york" finds America/New_York: the names write their blanks as underscores.
bool Matches(const QString &name, const QString &typed)
{
    QString plain = name;
    plain.replace(u'_', u' ');
    const QString wanted = typed.trimmed();
    // An empty or blank filter matches every name. Both spellings are tried, so "new york" and
    // "new_york" each find America/New_York.
    return wanted.isEmpty() || plain.contains(wanted, Qt::CaseInsensitive) ||
           name.contains(wanted, Qt::CaseInsensitive);
}

// Up, Down, Page Up and Page Down in the filter move in the list, so that typing and choosing
// need no Tab between them.
class ListKeys : public QObject
{
public:
    ListKeys(QListWidget *list, QObject *parent) : QObject(parent), list_(list) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                key == Qt::Key_PageDown) {
                // The list handles the key itself, and returning true keeps the filter field from
                // acting on it as well.
                QCoreApplication::sendEvent(list_, event);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget *list_;
};

} // namespace

std::optional<std::string> AskZone(QWidget *parent, const std::string &current)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ZoneDialog"));
    dialog.setWindowTitle(Translated("Time zone"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(Translated("&Find:"), &dialog);
    auto *filter = new QLineEdit(&dialog);
    filter->setObjectName(QStringLiteral("ZoneFilter"));
    filter->setAccessibleName(Translated("Find a time zone"));
    filter->setClearButtonEnabled(true);
    label->setBuddy(filter);
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("Zones"));
    list->setAccessibleName(Translated("Time zones"));
    auto *local = new QListWidgetItem(Translated("Local time", "a countdown that follows the "
                                                               "machine's own time zone"),
                                      list);
    // A row's data is what the caller gets; this one's is empty, whatever the language of its
    // text.
    local->setData(Qt::UserRole, QString());
    const QString wanted = QString::fromStdString(current);
    // Stays on local time when the current name is empty or is not among the system's zones.
    QListWidgetItem *chosen = local;
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
        auto *item = new QListWidgetItem(QString::fromLatin1(id), list);
        item->setData(Qt::UserRole, item->text());
        if (item->text() == wanted)
            chosen = item;
    }
    list->setCurrentItem(chosen);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(label);
    layout->addWidget(filter);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // The dialog owns the key filter, which therefore lives as long as the list it points to.
    filter->installEventFilter(new ListKeys(list, &dialog));

    QObject::connect(filter, &QLineEdit::textChanged, &dialog, [list](const QString &typed) {
        QListWidgetItem *first = nullptr;
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            // Local time stays in view whatever is typed: the way back is never filtered away.
            const bool shown = row == 0 || Matches(item->text(), typed);
            item->setHidden(!shown);
            if (shown && row > 0 && !first)
                first = item;
        }
        // A selected zone that still matches is kept. Otherwise the first match takes over, also
        // from "Local time" once something is typed: "tokyo" moves the selection on to a zone such
        // as Asia/Tokyo, so OK takes it without another key. With no match the selection falls
        // back to "Local time".
        if (QListWidgetItem *current = list->currentItem();
            !current || current->isHidden() || (!typed.isEmpty() && current == list->item(0)))
            list->setCurrentItem(first ? first : list->item(0));
        list->scrollToItem(list->currentItem());
    });
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.resize(dialog.sizeHint().width(), 360);
    filter->setFocus(Qt::OtherFocusReason);
    list->scrollToItem(chosen, QAbstractItemView::PositionAtCenter);
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return std::nullopt;
    return list->currentItem()->data(Qt::UserRole).toString().toStdString();
}
